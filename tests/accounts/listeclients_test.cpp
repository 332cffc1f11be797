/*
 * Drives the client list window as a user would and checks numbering, sorting, the edit lock, what
 * is stored for cleared fields, and deleting, re-creating and failing saves. The helpers find
 * widgets by object name through controle. They click and type with QTest events so the window's
 * own signal handling runs. Data is set up and read back with SQL on the same database the window
 * uses. The list's rows are read from its model as "nom[numero]" texts.
 */
#include "accounts/comptesclients.h"
#include "controles.h"
#include "controls/xpcmdbutton.h"
#include "messageboxes.h"
#include "testfolders.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListeClientsTest : public testing::Test {
protected:
    void SetUp() override {
        fenetre.Load();
        fenetre.show();
    }
    QVariant valeur(const QString& sql) {
        QSqlQuery requete(contexte.BaseDonnees);
        // Returns a null QVariant when the query fails, when it has no row, and when the column is
        // NULL; tests that use isNull rely on the query itself succeeding.
        return requete.exec(sql) && requete.next() ? requete.value(0) : QVariant();
    }
    void client(int numero, const QString& nom) {
        QSqlQuery requete(contexte.BaseDonnees);
        requete.prepare(
            QStringLiteral("INSERT INTO CLIENTS (numero, nom, telephone) VALUES (?, ?, ?)"));
        requete.addBindValue(numero);
        requete.addBindValue(nom);
        requete.addBindValue(QStringLiteral("01 02 03 04 05"));
        // The ASSERT leaves only this helper on failure; the calling test keeps running.
        ASSERT_TRUE(requete.exec());
    }
    void cliquer(const char* nom) {
        // Some buttons are xpcmdbutton and get a real mouse click; this branch relies on controle
        // giving null when the named widget is not of that type, so that plain QPushButtons fall
        // through to click().
        if (auto* bouton = controle<xpcmdbutton>(fenetre, nom))
            QTest::mouseClick(bouton, Qt::LeftButton);
        else
            controle<QPushButton>(fenetre, nom)->click();
    }
    void choisirLigne(int ligne) {
        QListView* liste = listclient();
        // Clicking the centre of the row's rectangle selects it through the view's own mouse
        // handling, the same way a user's click does.
        const QRect zone = liste->visualRect(liste->model()->index(ligne, 0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zone.center());
    }
    void taper(const char* nom, const QString& texte) {
        auto* champ = controle<QLineEdit>(fenetre, nom);
        champ->setFocus();
        // Selecting everything first makes the typed text replace the old value; for an empty
        // text, Delete on the selection clears the field through a key event, which counts as an
        // edit.
        champ->selectAll();
        if (texte.isEmpty())
            QTest::keyClick(champ, Qt::Key_Delete);
        else
            QTest::keyClicks(champ, texte);
    }
    QStringList lignes() {
        QStringList resultat;
        const QAbstractItemModel* modele = listclient()->model();
        for (int i = 0; i < modele->rowCount(); ++i)
            resultat.append(modele->index(i, 0).data().toString());
        return resultat;
    }
    QListView* listclient() { return controle<QListView>(fenetre, "Listclient"); }
    int ligneChoisie() { return listclient()->currentIndex().row(); }
    QString numeroAffiche() { return controle<QLabel>(fenetre, "clientnumero")->text(); }
    bool fichesVisibles() { return controle<QTabWidget>(fenetre, "SSTab1")->isVisible(); }
    bool listeUtilisable() { return controle<QFrame>(fenetre, "fondclients")->isEnabled(); }
    // The tests that pass 1, 2 or 5 then show that client, so the argument picks the client to
    // show after the rebuild.
    void rafraichir() { fenetre.RafraichirListeClients(0); }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ComptesClients fenetre{contexte};
};

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST_F(ListeClientsTest, AjouterNumbersAfterTheHighestClient) {
    EXPECT_FALSE(fichesVisibles());
    // On an empty table the first new client gets number 0 and the second gets 1.
    cliquer("AjouterClient");
    EXPECT_EQ(lignes(), QStringList{QStringLiteral("Nouveau Client[0]")});
    EXPECT_EQ(numeroAffiche(), QStringLiteral("0"));
    EXPECT_TRUE(fichesVisibles());
    cliquer("AjouterClient");
    EXPECT_EQ(numeroAffiche(), QStringLiteral("1"));

    // This also removes the two clients just added, so only 3, 12 and 7 remain.
    QSqlQuery(contexte.BaseDonnees).exec(QStringLiteral("DELETE FROM CLIENTS"));
    client(3, QStringLiteral("C"));
    client(12, QStringLiteral("B"));
    client(7, QStringLiteral("A"));
    cliquer("AjouterClient");
    // The new number is the highest one plus one: max(3, 12, 7) + 1 = 13, not the row count plus
    // one (4) nor the last one inserted plus one (8).
    EXPECT_EQ(numeroAffiche(), QStringLiteral("13"));
    EXPECT_EQ(lignes().last(), QStringLiteral("Nouveau Client[13]"));
    // In the default order the new client follows 3, 7 and 12, so it lands on row 3 and is
    // selected there.
    EXPECT_EQ(ligneChoisie(), 3);
}

TEST_F(ListeClientsTest, SortedByNameANewClientIsShownWhereverItLands) {
    client(1, s("Zoé"));
    client(2, s("petit"));
    client(3, s("Éric"));
    // Index 0 of "trier" sorts by name with case and accents ignored, so "Éric" comes before
    // "petit", which comes before "Zoé".
    controle<QComboBox>(fenetre, "trier")->setCurrentIndex(0);
    EXPECT_EQ(lignes(), (QStringList{s("Éric[3]"), s("petit[2]"), s("Zoé[1]")}));
    // Client 3 is renamed "Pa" outside the window; after the rebuild "Nouveau Client" sorts before
    // "Pa", "petit" and "Zoé" and must still be selected, on row 0.
    QSqlQuery(contexte.BaseDonnees)
        .exec(QStringLiteral("UPDATE CLIENTS SET nom = 'Pa' WHERE numero = 3"));
    cliquer("AjouterClient");
    EXPECT_EQ(lignes().first(), QStringLiteral("Nouveau Client[4]"));
    EXPECT_EQ(ligneChoisie(), 0);
    EXPECT_EQ(numeroAffiche(), QStringLiteral("4"));
    EXPECT_TRUE(fichesVisibles());
}

TEST_F(ListeClientsTest, EditingLocksTheListUntilSavedOrCancelled) {
    client(1, QStringLiteral("DUPONT"));
    rafraichir();
    choisirLigne(0);
    ASSERT_EQ(numeroAffiche(), QStringLiteral("1"));
    EXPECT_TRUE(listeUtilisable());

    // Any edit to a field disables the "fondclients" frame that holds the list, until the edit is
    // saved or cancelled.
    taper("clientfax", QStringLiteral("09"));
    EXPECT_FALSE(listeUtilisable());
    cliquer("clientannuler");
    EXPECT_TRUE(listeUtilisable());
    // Cancelling reloads the stored record, so the fax field is empty again and the same client
    // stays shown.
    EXPECT_EQ(controle<QLineEdit>(fenetre, "clientfax")->text(), QString());
    EXPECT_EQ(numeroAffiche(), QStringLiteral("1"));

    // Changing the address text counts as an edit and locks the list too.
    controle<QPlainTextEdit>(fenetre, "clientadresse")->setPlainText(s("1 rue Haute\n75000 Paris"));
    EXPECT_FALSE(listeUtilisable());
    taper("clientnom", s("DUPONT d'Aubrac"));
    cliquer("ClientModifier");
    EXPECT_TRUE(listeUtilisable());
    EXPECT_EQ(lignes(), QStringList{s("DUPONT d'Aubrac[1]")});
    // Line breaks are stored as "\r\n" and shown again as "\n".
    EXPECT_EQ(valeur(QStringLiteral("SELECT adresse FROM CLIENTS")),
              s("1 rue Haute\r\n75000 Paris"));
    EXPECT_EQ(controle<QPlainTextEdit>(fenetre, "clientadresse")->toPlainText(),
              s("1 rue Haute\n75000 Paris"));
}

// A cleared telephone is saved as NULL, but a cleared name is saved as an empty text, so the row
// reads "[1]".
TEST_F(ListeClientsTest, ClearedFieldsStoreNullButAClearedNameStaysText) {
    client(1, QStringLiteral("DUPONT"));
    fenetre.RafraichirListeClients(1);
    taper("clienttelephone", QString());
    taper("clientnom", QString());
    cliquer("ClientModifier");
    EXPECT_TRUE(valeur(QStringLiteral("SELECT telephone FROM CLIENTS")).isNull());
    const QVariant nom = valeur(QStringLiteral("SELECT nom FROM CLIENTS"));
    EXPECT_FALSE(nom.isNull());
    EXPECT_EQ(nom.toString(), QString());
    // typeof is SQLite's function; "text" shows the name column holds an empty string, not NULL.
    EXPECT_EQ(valeur(QStringLiteral("SELECT typeof(nom) FROM CLIENTS")), QStringLiteral("text"));
    EXPECT_EQ(lignes(), QStringList{QStringLiteral("[1]")});
    EXPECT_EQ(numeroAffiche(), QStringLiteral("1"));
}

// Deleting the client leaves its OPERATIONS row in place. Re-creating number 5 asks for the number
// once, with the prompt "Nouveau ". It shows no message and adds "Nouveau Client[5]" without
// selecting it.
TEST_F(ListeClientsTest, DeletedClientIsRecreatedWithItsTicketsStillThere) {
    client(5, QStringLiteral("DURAND"));
    QSqlQuery(contexte.BaseDonnees)
        .exec(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix) "
                             "VALUES (5, '2005-03-15 10:23:45', -25)"));
    fenetre.RafraichirListeClients(5);
    cliquer("Supprimer");
    EXPECT_TRUE(lignes().isEmpty());
    EXPECT_FALSE(fichesVisibles());
    EXPECT_EQ(valeur(QStringLiteral("SELECT count(*) FROM OPERATIONS WHERE numeroreservation = 5")),
              1);

    MessageBoxes boites;
    boites.answerInputs({QStringLiteral("5")});
    cliquer("RecreerClient");
    EXPECT_EQ(boites.prompts(), QStringList{QStringLiteral("Nouveau ")});
    EXPECT_TRUE(boites.texts().isEmpty());
    EXPECT_EQ(lignes(), QStringList{QStringLiteral("Nouveau Client[5]")});
    EXPECT_EQ(ligneChoisie(), -1);
    choisirLigne(0);
    EXPECT_EQ(numeroAffiche(), QStringLiteral("5"));
}

// The four answers are used one per click. "abc" is refused as not a number and "5" as already
// used, each with a message that quotes it. The null and the empty answers bring no message, and
// no client is added.
TEST_F(ListeClientsTest, RecreerRefusesBadOrUsedNumbersAndCancelChangesNothing) {
    client(5, QStringLiteral("DURAND"));
    rafraichir();
    MessageBoxes boites;
    boites.answerInputs(
        {QStringLiteral("abc"), QStringLiteral("5"), QString(), QStringLiteral("")});
    for (int i = 0; i < 4; ++i)
        cliquer("RecreerClient");
    ASSERT_EQ(boites.texts().size(), 2);
    EXPECT_TRUE(boites.texts()[0].contains(QStringLiteral("abc")));
    EXPECT_TRUE(boites.texts()[1].contains(QStringLiteral("5")));
    EXPECT_EQ(valeur(QStringLiteral("SELECT count(*) FROM CLIENTS")), 1);
}

// The names hold "[" and an apostrophe, which also surround the number in the row text; clicking
// each row must still load the matching client.
TEST_F(ListeClientsTest, NamesWithBracketsAndQuotesSelectTheRightClient) {
    client(5, QStringLiteral("A[B"));
    client(6, QStringLiteral("L'Épicerie"));
    controle<QComboBox>(fenetre, "trier")->setCurrentIndex(0);
    EXPECT_EQ(lignes(), (QStringList{QStringLiteral("A[B[5]"), QStringLiteral("L'Épicerie[6]")}));
    choisirLigne(0);
    EXPECT_EQ(numeroAffiche(), QStringLiteral("5"));
    EXPECT_EQ(controle<QLineEdit>(fenetre, "clientnom")->text(), QStringLiteral("A[B"));
    choisirLigne(1);
    EXPECT_EQ(numeroAffiche(), QStringLiteral("6"));
}

// Client 1 moves from row 0 to row 1 when the sort changes, and it stays the current and displayed
// client.
TEST_F(ListeClientsTest, ChangingTheSortKeepsTheClientShown) {
    client(1, QStringLiteral("ZED"));
    client(2, QStringLiteral("ALPHA"));
    fenetre.RafraichirListeClients(1);
    controle<QComboBox>(fenetre, "trier")->setCurrentIndex(0);
    EXPECT_EQ(lignes(), (QStringList{QStringLiteral("ALPHA[2]"), QStringLiteral("ZED[1]")}));
    EXPECT_EQ(ligneChoisie(), 1);
    EXPECT_EQ(numeroAffiche(), QStringLiteral("1"));
}

TEST_F(ListeClientsTest, ARefusedSaveOrDeleteIsToldAndTheListRebuilt) {
    client(1, QStringLiteral("DUPONT"));
    fenetre.RafraichirListeClients(1);
    // The client is removed behind the window's back, so saving its edited record is refused.
    QSqlQuery(contexte.BaseDonnees).exec(QStringLiteral("DELETE FROM CLIENTS"));
    MessageBoxes boites;
    taper("clientnom", QStringLiteral("MARTIN"));
    cliquer("ClientModifier");
    ASSERT_EQ(boites.texts().size(), 1);
    EXPECT_TRUE(boites.texts()[0].startsWith(s("La fiche du client n'a pas pu être enregistrée")));
    EXPECT_TRUE(lignes().isEmpty());
    EXPECT_TRUE(listeUtilisable());

    client(2, QStringLiteral("DURAND"));
    fenetre.RafraichirListeClients(2);
    // With the database closed, the delete fails, a message is shown and the list is rebuilt
    // empty.
    contexte.fermerBaseDonnees();
    cliquer("Supprimer");
    ASSERT_EQ(boites.texts().size(), 2);
    EXPECT_TRUE(boites.texts()[1].startsWith(s("Le client n'a pas pu être supprimé")));
    EXPECT_TRUE(lignes().isEmpty());
}
