/*
 * Checks the main client window's menus: each action's label, which menu holds it and in what
 * order, and what triggering it opens or reports. SetUp loads and shows a fresh window over a test
 * program folder for every test. TearDown closes any about window still open, then runs the
 * pending deferred deletions so objects queued with deleteLater are destroyed while the fixture
 * still exists. The three members must stay in this order, since members are built in declaration
 * order and each one is built from the one before it.
 */
#include "about/intro.h"
#include "about/zonetexte.h"
#include "accounts/fenetreclotures.h"
#include "accounts/ficheclients.h"
#include "exports/fenetrefec.h"
#include "messageboxes.h"
#include "testfolders.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class FicheMenusTest : public testing::Test {
protected:
    void SetUp() override {
        fenetre.Load();
        fenetre.show();
    }
    void TearDown() override {
        // The about window is a child of the main window, so findChild finds it; QPointer goes
        // null if the window is deleted, so close is only called on a live window.
        if (QPointer<intro> ouverte = fenetre.findChild<intro*>())
            ouverte->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looks the window up by its object name, so the about window must keep the name "intro";
    // returns null while none is open.
    intro* introOuverte() const { return fenetre.findChild<intro*>(QStringLiteral("intro")); }

    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ficheclients fenetre{contexte};
};

} // namespace

TEST_F(FicheMenusTest, TheItemsSitInTheirMenus) {
    const ControlesFicheClients& c = fenetre.controles();
    EXPECT_EQ(c.menus_outils_20->text(), QStringLiteral("&Mettre à jour"));
    EXPECT_EQ(c.menus_aide_50->text(), QStringLiteral("&A Propos"));
    EXPECT_EQ(c.verifierJournal->text(), QStringLiteral("&Vérifier le journal"));
    EXPECT_EQ(c.clotures->text(), QStringLiteral("&Clôtures…"));
    EXPECT_EQ(c.archiver->text(), QStringLiteral("&Archiver une période…"));
    EXPECT_EQ(c.exportFec->text(), QStringLiteral("&Exporter les écritures (FEC)…"));
    EXPECT_EQ(c.coordonneesBoutique->text(), QStringLiteral("Coordonnées de la &boutique…"));
    EXPECT_EQ(c.tracabilite->text(), QStringLiteral("&Registre de traçabilité…"));
    EXPECT_EQ(c.peripheriques->text(), QStringLiteral("&Périphériques de caisse…"));
    // QList equality checks count and order, so adding, moving or separating an item in "Outils"
    // fails here; a separator is also an entry in QMenu::actions().
    EXPECT_EQ(
        fenetre.findChild<QMenu*>(QStringLiteral("Outils"))->actions(),
        (QList<QAction*>{c.menus_outils_20, c.verifierJournal, c.clotures, c.archiver, c.exportFec,
                         c.coordonneesBoutique, c.tracabilite, c.peripheriques}));
    EXPECT_EQ(fenetre.findChild<QMenu*>(QStringLiteral("Aide"))->actions(),
              QList<QAction*>{c.menus_aide_50});
}

TEST_F(FicheMenusTest, AProposOpensTheAboutWindowWithTheVersionData) {
    EXPECT_EQ(introOuverte(), nullptr);
    fenetre.controles().menus_aide_50->trigger();
    intro* about = introOuverte();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->isWindow());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("PX-BOUCHERIE"));
    EXPECT_TRUE(about->infos().texte().startsWith(QStringLiteral("Logiciels : ")));
    // Opening the window from "&A Propos" starts no update check, unlike "&Mettre à jour" below.
    EXPECT_FALSE(about->verificationEnCours());

    // A second "&A Propos" shows the same window again.
    fenetre.controles().menus_aide_50->trigger();
    // The second trigger reuses the open window instead of building another one.
    EXPECT_EQ(fenetre.findChildren<intro*>().size(), 1);
}

// With no update server set, the check says so in the about window at once.
TEST_F(FicheMenusTest, MettreAJourOpensTheAboutWindowAndChecks) {
    fenetre.controles().menus_outils_20->trigger();
    intro* about = introOuverte();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    const QString journal = about->infos().texte();
    EXPECT_TRUE(journal.startsWith(QStringLiteral("Logiciels : ")));
    EXPECT_TRUE(journal.contains(QStringLiteral("Vérification Mise à jour...")));
    // On failure the whole log is printed to show what the check wrote.
    EXPECT_TRUE(journal.contains(QStringLiteral(" : Echec !"))) << journal.toStdString();
}

// The journal of the shop just opened checks sound; a price changed behind the program's
// back is named.
TEST_F(FicheMenusTest, VerifierLeJournalSaysWhetherItIsSound) {
    {
        // The braces end this capture before the database is changed, so the second check starts
        // with an empty list of texts.
        MessageBoxes boites;
        fenetre.controles().verifierJournal->trigger();
        ASSERT_EQ(boites.texts().size(), 1);
        EXPECT_TRUE(boites.texts().first().startsWith(QStringLiteral("Journal intègre")))
            << boites.texts().first().toStdString();
    }
    // The payment is written straight to the database, outside the program, so it has no journal
    // entry and the check names its table and row.
    QSqlQuery(contexte.BaseDonnees)
        .exec(QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, montant) VALUES (1, 5)"));
    MessageBoxes boites;
    fenetre.controles().verifierJournal->trigger();
    ASSERT_EQ(boites.texts().size(), 1);
    EXPECT_EQ(boites.texts().first(),
              QStringLiteral("PAIEMENTS, ligne 1 : elle n'a pas d'entrée au journal."));
}

TEST_F(FicheMenusTest, ExportFecOpensTheExportDialogOverTheMainWindow) {
    fenetre.controles().exportFec->trigger();
    const auto* dialogue = fenetre.findChild<FenetreFec*>(QStringLiteral("FenetreFec"));
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->isVisible());
}

TEST_F(FicheMenusTest, CloturesOpensTheClosingsWindowOverTheMainWindow) {
    fenetre.controles().clotures->trigger();
    const auto* clotures = fenetre.findChild<FenetreClotures*>(QStringLiteral("Clotures"));
    ASSERT_NE(clotures, nullptr);
    EXPECT_TRUE(clotures->isVisible());
    // A freshly opened shop has no closings yet, so the list is empty.
    EXPECT_EQ(clotures->controles().liste->count(), 0);
}
