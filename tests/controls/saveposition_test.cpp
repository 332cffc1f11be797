/*
 * Tests SavePosition, which keeps a window's placement in an INI section. Once attached, a
 * one-second timer polls the window. The first poll after opening only restores the stored place,
 * undoing any early move. Later polls write the place in twips as x|y|width|height, the window
 * state as PositionsTaille and visibility as OUI or NON. Stored places off every screen or beyond
 * an int's range are ignored. The tests step polls by calling Timer1Timer directly and read the
 * file back through ParametreINI.
 */
#include "controls/saveposition.h"
#include "core/parametreini.h"
#include "testfolders.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString fichier = QStringLiteral("fenetres.ini");
const QString section = QStringLiteral("fiche");

// The window's frame corner and inside size, as the placement is kept.
QRect place(const QWidget& fenetre) {
    return {fenetre.pos(), fenetre.size()};
}

class SavePositionTest : public testing::Test {
protected:
    // Reads a key of the test section, giving "absent" when it was never stored, so an unwritten
    // key is told apart from any written value.
    QString lire(const char* cle) const {
        return ParametreINI(section, QLatin1String(cle), QStringLiteral("absent"), fichier, Lire,
                            dossiers.programme());
    }
    void ecrire(const char* cle, const QString& valeur) const {
        ParametreINI(section, QLatin1String(cle), valeur, fichier, Ecrire, dossiers.programme());
    }

    // A window at its design place, shown, with its placement memory started.
    std::unique_ptr<QWidget> ouvrir(SavePosition** memoire) {
        auto fenetre = std::make_unique<QWidget>();
        fenetre->move(100, 80);
        fenetre->resize(300, 200);
        SavePosition* composant =
            SavePosition::attacher(*fenetre, fichier, section, dossiers.programme());
        // attacher gives the component it creates the name SavePosition1 here.
        EXPECT_EQ(composant->objectName(), QStringLiteral("SavePosition1"));
        fenetre->show();
        // The tests wait for the window to be exposed so that the polls read the shown placement.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        *memoire = composant;
        return fenetre;
    }

    TestFolders dossiers;
};

} // namespace

TEST_F(SavePositionTest, FirstOpeningStaysInPlaceAndTheSecondPollWritesThePlacement) {
    SavePosition* memoire = nullptr;
    auto fenetre = ouvrir(&memoire);
    // attacher starts Timer1 at 1000 ms, and with nothing stored the window keeps its design place
    // 100,80.
    EXPECT_EQ(memoire->Timer1().interval(), 1000);
    EXPECT_TRUE(memoire->Timer1().isActive());
    EXPECT_EQ(fenetre->pos(), QPoint(100, 80));
    memoire->Timer1Timer();
    // The first poll writes nothing, so a placement is only recorded from the second poll on.
    EXPECT_EQ(lire("Positions"), QStringLiteral("absent"));
    EXPECT_EQ(lire("Visible"), QStringLiteral("absent"));
    memoire->Timer1Timer();
    // At 15 twips per pixel, the design place 100,80 with size 300 x 200 becomes
    // 1500|1200|4500|3000. State 0 is a normal window.
    EXPECT_EQ(lire("Positions"), QStringLiteral("1500|1200|4500|3000"));
    EXPECT_EQ(lire("PositionsTaille"), QStringLiteral("0"));
    EXPECT_EQ(lire("Visible"), QStringLiteral("OUI"));
}

TEST_F(SavePositionTest, StoredPlacementIsRestoredAndAMoveInTheFirstSecondUndone) {
    // Read at 15 twips per pixel this gives 200,150 and 400 x 300. The comma decimal in the width
    // is accepted and still yields 400.
    ecrire("Positions", QStringLiteral("3000|2250|6000,5|4500"));
    ecrire("PositionsTaille", QStringLiteral("0"));
    SavePosition* memoire = nullptr;
    auto fenetre = ouvrir(&memoire);
    EXPECT_EQ(fenetre->size(), QSize(400, 300));
    EXPECT_EQ(fenetre->pos(), QPoint(200, 150));
    // A move made before the first poll is undone by that poll.
    fenetre->move(10, 10);
    memoire->Timer1Timer();
    EXPECT_EQ(fenetre->pos(), QPoint(200, 150));
    // The place read back is recorded: the next poll finds nothing to write but visibility.
    ecrire("Positions", QStringLiteral("marque"));
    memoire->Timer1Timer();
    EXPECT_EQ(lire("Positions"), QStringLiteral("marque"));
    EXPECT_EQ(lire("Visible"), QStringLiteral("OUI"));
    fenetre->move(250, 160);
    memoire->Timer1Timer();
    // Positions is written again only once the place really changes: 250,160 becomes 3750|2400,
    // and the size stays 6000|4500.
    EXPECT_EQ(lire("Positions"), QStringLiteral("3750|2400|6000|4500"));
}

TEST_F(SavePositionTest, MaximisedWindowRewritesItsStateAndKeepsItsNormalPlace) {
    SavePosition* memoire = nullptr;
    {
        auto fenetre = ouvrir(&memoire);
        memoire->Timer1Timer();
        memoire->Timer1Timer();
        // The short wait lets the maximise take effect before the poll reads the state.
        fenetre->showMaximized();
        QTest::qWait(50);
        memoire->Timer1Timer();
        // A maximised window stores state 2, while Positions keeps its last normal place.
        EXPECT_EQ(lire("PositionsTaille"), QStringLiteral("2"));
        EXPECT_EQ(lire("Positions"), QStringLiteral("1500|1200|4500|3000"));
        ecrire("PositionsTaille", QStringLiteral("effacé"));
        // The state is written again although the window did not change, which overwrites the
        // altered value.
        memoire->Timer1Timer();
        EXPECT_EQ(lire("PositionsTaille"), QStringLiteral("2"));
    }
    auto fenetre = std::make_unique<QWidget>();
    fenetre->move(5, 5);
    fenetre->resize(50, 50);
    // The component is built and initialised by hand. init applies the stored state and place at
    // once, so the 5,5 window of 50 x 50 comes up maximised.
    auto* composant = new SavePosition(*fenetre, dossiers.programme());
    composant->init(*fenetre, fichier, section);
    EXPECT_TRUE(fenetre->windowState() & Qt::WindowMaximized);
    fenetre->setWindowState(Qt::WindowNoState);
    // Leaving the maximised state shows the normal place read from the file.
    EXPECT_EQ(place(*fenetre), QRect(100, 80, 300, 200));
}

TEST_F(SavePositionTest, HidingAndShowingAreWrittenAtTheNextPoll) {
    SavePosition* memoire = nullptr;
    auto fenetre = ouvrir(&memoire);
    memoire->Timer1Timer();
    memoire->Timer1Timer();
    fenetre->hide();
    // Hiding is seen at the next poll and written as NON, and showing is written back as OUI.
    memoire->Timer1Timer();
    EXPECT_EQ(lire("Visible"), QStringLiteral("NON"));
    fenetre->show();
    memoire->Timer1Timer();
    EXPECT_EQ(lire("Visible"), QStringLiteral("OUI"));
}

TEST_F(SavePositionTest, PlacementOffEveryScreenIsIgnoredAndReplaced) {
    // Each stored value lies off every screen, has no size, or holds numbers beyond an int's
    // range.
    for (const QString& stockee :
         {QStringLiteral("300000|300000|4500|3000"), QStringLiteral("-90000|1200|4500|3000"),
          QStringLiteral("1500|1200|0|0"), QStringLiteral("1500|1200|4500|1e300"),
          QStringLiteral("2000000000|2000000000|2000000000|2000000000"),
          QStringLiteral("1500|-9e99|4500|3000")}) {
        ecrire("Positions", stockee);
        SavePosition* memoire = nullptr;
        auto fenetre = ouvrir(&memoire);
        // The bad place is ignored on opening and at the first poll. The second poll replaces it
        // with the design place.
        EXPECT_EQ(place(*fenetre), QRect(100, 80, 300, 200)) << stockee.toStdString();
        memoire->Timer1Timer();
        EXPECT_EQ(place(*fenetre), QRect(100, 80, 300, 200)) << stockee.toStdString();
        memoire->Timer1Timer();
        EXPECT_EQ(lire("Positions"), QStringLiteral("1500|1200|4500|3000"));
    }
}

// A state beyond what a whole number holds counts as absent: the window keeps its own.
TEST_F(SavePositionTest, StateOutOfRangeIsIgnored) {
    ecrire("PositionsTaille", QStringLiteral("1e300"));
    SavePosition* memoire = nullptr;
    auto fenetre = ouvrir(&memoire);
    EXPECT_EQ(fenetre->windowState(), Qt::WindowNoState);
}

TEST_F(SavePositionTest, InitWithAnEmptyFileNameKeepsTheFile) {
    QWidget fenetre;
    fenetre.setObjectName(QStringLiteral("ficheclients"));
    SavePosition memoire(fenetre, dossiers.programme());
    // Without init, the component falls back to the folder's default INI path and the section
    // default.
    EXPECT_EQ(memoire.FichierINI, dossiers.programme().defaultIniPath());
    EXPECT_EQ(memoire.Section, QStringLiteral("default"));
    memoire.FichierINI = fichier;
    // An empty file name keeps the file already set, but an empty section is taken as it is.
    memoire.init(fenetre, QString(), QString());
    EXPECT_EQ(memoire.FichierINI, fichier);
    EXPECT_EQ(memoire.Section, QString());
}

TEST_F(SavePositionTest, ComponentLeftAloneStartsWhenItsWindowIsShown) {
    ecrire("Positions", QStringLiteral("3000|2250|6000|4500"));
    QWidget fenetre;
    fenetre.move(100, 80);
    fenetre.resize(300, 200);
    SavePosition memoire(fenetre, dossiers.programme());
    memoire.FichierINI = fichier;
    memoire.Section = section;
    // Built without attacher or init, the component waits: its timer starts only when the window
    // is shown, and showing applies the stored place 200,150.
    EXPECT_FALSE(memoire.Timer1().isActive());
    fenetre.show();
    EXPECT_TRUE(memoire.Timer1().isActive());
    EXPECT_EQ(fenetre.pos(), QPoint(200, 150));
}
