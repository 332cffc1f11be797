#include "ficheclients.h"
#include "messageboxes.h"
#include "parametreini.h"
#include "testfolders.h"
#include "xpcmdbutton.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class FicheClientsTest : public testing::Test {
protected:
    void demarrer() {
        fenetre.Load();
        fenetre.show();
    }
    void ecrireParametre(const char* section, const char* cle, const QString& valeur) {
        ParametreINI(QLatin1String(section), QLatin1String(cle), valeur,
                     QStringLiteral("plixor_boucherie.ini"), Ecrire, dossiers.programme());
    }
    QString lireParametre(const char* section, const char* cle) {
        return ParametreINI(QLatin1String(section), QLatin1String(cle), QString(),
                            QStringLiteral("plixor_boucherie.ini"), Lire, dossiers.programme());
    }
    QStringList captions(const char* nom) {
        QStringList resultat;
        auto* tabs = fenetre.controle<QTabWidget>(nom);
        for (int i = 0; i < tabs->count(); ++i)
            resultat.append(tabs->tabText(i));
        return resultat;
    }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ficheclients fenetre{contexte};
};

} // namespace

TEST_F(FicheClientsTest, TheWindowIsBuiltAsDesigned) {
    demarrer();
    EXPECT_EQ(fenetre.objectName(), QStringLiteral("ficheclients"));
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("PLIXOR Boucherie"));
    EXPECT_EQ(captions("SSTab1"),
              (QStringList{QStringLiteral("Tickets en cours"), QStringLiteral("Fiche Client"),
                           QStringLiteral("Factures")}));
    EXPECT_EQ(captions("SSTab2"),
              (QStringList{QStringLiteral("Visue Ticket"), QStringLiteral("Facture")}));
    EXPECT_EQ(captions("SSTab3"),
              (QStringList{QStringLiteral("Toutes les factures"), QStringLiteral("Paiements"),
                           QStringLiteral("Factures payées")}));
    EXPECT_EQ(fenetre.controle<QTabWidget>("SSTab1")->currentIndex(), 2);
    EXPECT_EQ(fenetre.controle<QTabWidget>("SSTab2")->currentIndex(), 1);
    EXPECT_EQ(fenetre.controle<QTabWidget>("SSTab3")->currentIndex(), 0);
    EXPECT_FALSE(fenetre.controle<QTabWidget>("SSTab1")->isVisible());

    const struct {
        const char *nom, *caption;
    } boutons[] = {
        {"AjouterClient", "Ajouter"},
        {"Ajouterventes", "Ajouter Ventes"},
        {"modifierticket", "Modifier "},
        {"AfficherTicket", "Afficher >"},
        {"FactureToutAjouter", ">> Tout Ajouter >>"},
        {"FactureAjouter", "> Ajouter >"},
        {"FactureEnlever", "< Enlever <"},
        {"FactureToutEnelver", "<< Tout enlever <<"},
        {"Facturation", "FACTURER"},
        {"reimprimer", "Réimprimer Facture"},
        {"annulerfacture", "Annuler la facture"},
        {"reimprimerfacturepayee", "Réimprimer la Facture"},
    };
    for (const auto& b : boutons) {
        auto* bouton = fenetre.controle<xpcmdbutton>(b.nom);
        ASSERT_NE(bouton, nullptr) << b.nom;
        EXPECT_EQ(bouton->Caption(), QString::fromUtf8(b.caption));
    }
    for (const char* nom : {"Listclient", "listetickets", "Afacturer", "factureenattente",
                            "facturespayees", "FacturePasPayees", "reglements"})
        EXPECT_NE(fenetre.controle<QListView>(nom), nullptr) << nom;
    EXPECT_EQ(fenetre.controle<QLabel>("Label9")->text(),
              QStringLiteral("Factures en attente de paiement"));
    EXPECT_EQ(fenetre.controle<QLabel>("Label8")->text(),
              QStringLiteral("En attente de mise en Facture"));
    auto* trier = fenetre.controle<QComboBox>("trier");
    ASSERT_EQ(trier->count(), 2);
    EXPECT_EQ(trier->itemText(0), QStringLiteral("Tri par nom"));
    EXPECT_EQ(trier->currentText(), QStringLiteral("Tri par numéro"));
}

TEST_F(FicheClientsTest, MenusAndTheirIndexedItems) {
    const QList<QAction*> menus = fenetre.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Fichier"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Outils"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Aide"));
    EXPECT_TRUE(menus[0]->menu()->actions().isEmpty());
    EXPECT_EQ(fenetre.findChild<QAction*>(QStringLiteral("menus_outils(20)"))->text(),
              QStringLiteral("&Mettre à jour"));
    EXPECT_EQ(fenetre.findChild<QAction*>(QStringLiteral("menus_aide(50)"))->text(),
              QStringLiteral("&A Propos"));
}

TEST_F(FicheClientsTest, FirstStartSplitsAtTheDesignAndRemembersIt) {
    MessageBoxes messages;
    demarrer();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(contexte.baseOuverte());
    EXPECT_EQ(fenetre.controle<QFrame>("fondclients")->width(), 232);
    EXPECT_EQ(fenetre.controle<QFrame>("fondinfos")->x(), 239);
    EXPECT_EQ(lireParametre("barres", "clients"), QStringLiteral("3480"));
    auto* liste = fenetre.controle<QListView>("Listclient");
    EXPECT_EQ(liste->width(), 232 - 2 * liste->x());
}

TEST_F(FicheClientsTest, TheRememberedSplitIsRestoredAndDamagedOnesIgnored) {
    ecrireParametre("barres", "clients", QStringLiteral(" 4500"));
    demarrer();
    EXPECT_EQ(fenetre.controle<QFrame>("fondclients")->width(), 300);

    ecrireParametre("barres", "clients", QStringLiteral("abc"));
    ContexteApplication autreContexte(dossiers.programme());
    ficheclients autre(autreContexte);
    autre.Load();
    autre.show();
    EXPECT_EQ(autre.controle<QFrame>("fondclients")->width(), 232);
}

TEST_F(FicheClientsTest, AWrongDatabasePathGivesOneMessageAndTheWindowStillOpens) {
    const QString faux = dossiers.path(QStringLiteral("absent/boutique.mdb"));
    ecrireParametre("system", "database", faux);
    MessageBoxes messages;
    demarrer();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(
        messages.texts()[0].startsWith(QStringLiteral("Erreur Ouverte Base de données : ")));
    EXPECT_GT(messages.texts()[0].size(), 34);
    EXPECT_FALSE(contexte.baseOuverte());
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_FALSE(QFile::exists(faux));
}

TEST_F(FicheClientsTest, ClosingTheWindowClosesTheDatabase) {
    demarrer();
    ASSERT_TRUE(contexte.baseOuverte());
    fenetre.close();
    EXPECT_FALSE(contexte.baseOuverte());
}
