/*
 * Tests the main window's construction and start. It checks the object names, titles, tab captions
 * and starting tabs, the buttons, lists, menus and sort box, and the typed pointers in
 * controles(). At start it checks that the split is read from or stored to the settings file, and
 * that a wrong database path gives one message. Closing the window closes the database. The
 * fixture's `demarrer` runs Load and then shows the window.
 */
#include "accounts/ficheclients.h"
#include "controles.h"
#include "controls/barreseparatrice.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"
#include "core/parametreini.h"
#include "messageboxes.h"
#include "testfolders.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The members are declared in build order: `contexte` is built from the folders and `fenetre` from
// `contexte`.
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
        auto* tabs = controle<QTabWidget>(fenetre, nom);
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
    // These are the starting tabs. SSTab1 stays hidden even after the window is shown.
    EXPECT_EQ(controle<QTabWidget>(fenetre, "SSTab1")->currentIndex(), 2);
    EXPECT_EQ(controle<QTabWidget>(fenetre, "SSTab2")->currentIndex(), 1);
    EXPECT_EQ(controle<QTabWidget>(fenetre, "SSTab3")->currentIndex(), 0);
    EXPECT_FALSE(controle<QTabWidget>(fenetre, "SSTab1")->isVisible());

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
    // Captions are compared exactly, trailing space included.
    for (const auto& b : boutons) {
        auto* bouton = controle<xpcmdbutton>(fenetre, b.nom);
        ASSERT_NE(bouton, nullptr) << b.nom;
        EXPECT_EQ(bouton->Caption(), QString::fromUtf8(b.caption));
    }
    for (const char* nom : {"Listclient", "listetickets", "Afacturer", "factureenattente",
                            "facturespayees", "FacturePasPayees", "reglements"})
        EXPECT_NE(controle<QListView>(fenetre, nom), nullptr) << nom;
    EXPECT_EQ(controle<QLabel>(fenetre, "Label9")->text(),
              QStringLiteral("Factures en attente de paiement"));
    EXPECT_EQ(controle<QLabel>(fenetre, "Label8")->text(),
              QStringLiteral("En attente de mise en Facture"));
    // The combo box has two entries, and the second one, sort by number, starts selected.
    auto* trier = controle<QComboBox>(fenetre, "trier");
    ASSERT_EQ(trier->count(), 2);
    EXPECT_EQ(trier->itemText(0), QStringLiteral("Tri par nom"));
    EXPECT_EQ(trier->currentText(), QStringLiteral("Tri par numéro"));
}

// Handlers reach the controls through the builders' typed pointers: each one is set, and
// to the control that bears its designed name.
TEST_F(FicheClientsTest, TheTypedControlsAreTheNamedOnes) {
    const ControlesFicheClients& c = fenetre.controles();
    const std::pair<const QObject*, const char*> controles[] = {
        {c.fondclients, "fondclients"},
        {c.trier, "trier"},
        {c.AjouterClient, "AjouterClient"},
        {c.Listclient, "Listclient"},
        {c.BarreSeparatrice1, "BarreSeparatrice1"},
        {c.fondinfos, "fondinfos"},
        {c.SSTab1, "SSTab1"},
        {c.listetickets, "listetickets"},
        {c.Ajouterventes, "Ajouterventes"},
        {c.SSTab2, "SSTab2"},
        {c.AfficherTicket, "AfficherTicket"},
        {c.modifierticket, "modifierticket"},
        {c.Ticketcaisse, "Ticketcaisse"},
        {c.FactureToutAjouter, "FactureToutAjouter"},
        {c.FactureAjouter, "FactureAjouter"},
        {c.FactureEnlever, "FactureEnlever"},
        {c.FactureToutEnelver, "FactureToutEnelver"},
        {c.Afacturer, "Afacturer"},
        {c.Facturation, "Facturation"},
        {c.clientnumero, "clientnumero"},
        {c.clientnom, "clientnom"},
        {c.clientadresse, "clientadresse"},
        {c.clienttelephone, "clienttelephone"},
        {c.clientfax, "clientfax"},
        {c.clientemail, "clientemail"},
        {c.ClientModifier, "ClientModifier"},
        {c.clientannuler, "clientannuler"},
        {c.Supprimer, "Supprimer"},
        {c.RecreerClient, "RecreerClient"},
        {c.SSTab3, "SSTab3"},
        {c.factureenattente, "factureenattente"},
        {c.reimprimer, "reimprimer"},
        {c.annulerfacture, "annulerfacture"},
        {c.FacturePasPayees, "FacturePasPayees"},
        {c.PAYER_montant, "PAYER_montant"},
        {c.PAYER_Date, "PAYER_Date"},
        {c.PAYER_typepaiement, "PAYER_typepaiement"},
        {c.PAYER_ajouter, "PAYER_ajouter"},
        {c.reglements, "reglements"},
        {c.PAYER_sommefacture, "PAYER_sommefacture"},
        {c.PAYER_sommepaiement, "PAYER_sommepaiement"},
        {c.factures_selectionnees, "factures_selectionnees"},
        {c.reglements_selectionnes, "reglements_selectionnes"},
        {c.PAYER_difference, "PAYER_difference"},
        {c.PAYER_valider, "PAYER_valider"},
        {c.facturespayees, "facturespayees"},
        {c.reimprimerfacturepayee, "reimprimerfacturepayee"},
        {c.menus_outils_20, "menus_outils(20)"},
        {c.menus_aide_50, "menus_aide(50)"},
        {c.MiseAJour, "MiseAJour"},
    };
    // Each typed pointer must be set and be the same object that findChild returns for its
    // designed name.
    for (const auto& [pointeur, nom] : controles) {
        ASSERT_NE(pointeur, nullptr) << nom;
        EXPECT_EQ(pointeur, fenetre.findChild<QObject*>(QLatin1String(nom))) << nom;
    }
}

TEST_F(FicheClientsTest, MenusAndTheirIndexedItems) {
    const QList<QAction*> menus = fenetre.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Fichier"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Outils"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Aide"));
    // The Fichier menu has no items.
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
    // The 232-pixel split puts the info pane at 232 + 7 = 239, and the split is stored as 3480
    // twips.
    EXPECT_EQ(controle<QFrame>(fenetre, "fondclients")->width(), 232);
    EXPECT_EQ(controle<QFrame>(fenetre, "fondinfos")->x(), 239);
    EXPECT_EQ(lireParametre("barres", "clients"), QStringLiteral("3480"));
    auto* liste = controle<QListView>(fenetre, "Listclient");
    EXPECT_EQ(liste->width(), 232 - 2 * liste->x());
}

TEST_F(FicheClientsTest, TheRememberedSplitIsRestored) {
    // The leading space is accepted. 4500 twips is 300 pixels at 96 dpi.
    ecrireParametre("barres", "clients", QStringLiteral(" 4500"));
    demarrer();
    EXPECT_EQ(controle<QFrame>(fenetre, "fondclients")->width(), 300);
}

TEST_F(FicheClientsTest, AWrongDatabasePathGivesOneMessageAndTheWindowStillOpens) {
    // The database is set to a path inside a folder that does not exist.
    const QString faux = dossiers.path(QStringLiteral("absent/boutique.mdb"));
    ecrireParametre("system", "database", faux);
    MessageBoxes messages;
    demarrer();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(
        messages.texts()[0].startsWith(QStringLiteral("Erreur Ouverte Base de données : ")));
    // The prefix is 33 characters, so a size above 34 means a detail follows it.
    EXPECT_GT(messages.texts()[0].size(), 34);
    EXPECT_FALSE(contexte.baseOuverte());
    EXPECT_TRUE(fenetre.isVisible());
    // A failed open does not create the database file.
    EXPECT_FALSE(QFile::exists(faux));
}

TEST_F(FicheClientsTest, ClosingTheWindowClosesTheDatabase) {
    demarrer();
    ASSERT_TRUE(contexte.baseOuverte());
    fenetre.close();
    EXPECT_FALSE(contexte.baseOuverte());
}
