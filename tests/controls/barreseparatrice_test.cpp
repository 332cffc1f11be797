/*
 * Tests the splitter bar between two panes of a container. Controle_GAUCHEDROITE attaches the
 * panes with a left width in twips, lays them out and emits Changed. REFRESHING lays them out
 * again from the remembered twips position, held within the container, and a left-button drag
 * moves that position. A 100 ms timer flashes the bar black and grey when the mouse moves over it.
 * The _avecMEMOIRE variant stores the position in an INI file, so a second bar starts where the
 * first was left.
 */
#include "controls/barreseparatrice.h"
#include "controls/librairiegraphique.h"
#include "core/parametreini.h"
#include "testfolders.h"

#include <QFrame>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString fichierReglages = QStringLiteral("plixor_boucherie.ini");

// A container with two panes and the bar between them, shown.
class BarreTest : public testing::Test {
protected:
    void SetUp() override {
        conteneur.resize(600, 300);
        gauche.setGeometry(8, 8, 150, 200);
        droite.setGeometry(170, 8, 400, 200);
        conteneur.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&conteneur));
    }

    // Pixel and twip conversions use the bar's own ratio, so the expected geometry follows
    // whatever display runs the tests.
    double twipsParPixel() const { return Librairie_Graphique::CalculerTwipsParPixel(barre); }
    int twips(int pixels) const { return qRound(pixels * twipsParPixel()); }
    int largeurBarre() const { return qRound(50 / twipsParPixel()); }
    void attacherA(int largeurPixels) {
        barre.Controle_GAUCHEDROITE(&gauche, &droite, twips(largeurPixels), &conteneur);
    }
    // The panes and the bar laid out for a left pane `p` pixels wide.
    void verifierRegle(int p) const {
        // The left pane runs from x = 0 for p pixels and the bar starts one pixel after it at its
        // 50-twip width. The right pane runs from p + 7 to the container's right edge, never with
        // a negative width, and all three take the full container height.
        EXPECT_EQ(gauche.geometry(), QRect(0, 0, p, conteneur.height()));
        EXPECT_EQ(barre.geometry(), QRect(p + 1, 0, largeurBarre(), conteneur.height()));
        EXPECT_EQ(droite.geometry(),
                  QRect(p + 7, 0, std::max(0, conteneur.width() - p - 7), conteneur.height()));
    }
    // Presses at height de and moves by a - de pixels horizontally; the vertical coordinate
    // changes too, but only the horizontal move counts.
    void glisser(int de, int a, Qt::MouseButton bouton = Qt::LeftButton) {
        QTest::mousePress(&barre, bouton, {}, QPoint(1, de));
        QTest::mouseMove(&barre, QPoint(1 + a - de, 20));
        QTest::mouseRelease(&barre, bouton, {}, QPoint(1 + a - de, 20));
    }

    TestFolders dossiers;
    QWidget conteneur;
    QFrame gauche{&conteneur};
    QFrame droite{&conteneur};
    BarreSeparatrice barre{&conteneur};
};

} // namespace

TEST_F(BarreTest, AttachingLaysThePanesOutByThePixelRule) {
    QSignalSpy changes(&barre, &BarreSeparatrice::Changed);
    // The bar reports itself busy until panes are attached, and the first attachment emits Changed
    // exactly once.
    EXPECT_TRUE(barre.occupee());
    attacherA(200);
    verifierRegle(200);
    EXPECT_EQ(barre.PositionReelle(), twips(200));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(barre.occupee());
    EXPECT_EQ(barre.couleur().rgb(), BarreSeparatrice::Gris);
    EXPECT_EQ(barre.cursor().shape(), Qt::SizeHorCursor);
}

// Without panes, REFRESHING and a click neither emit Changed nor move any widget.
TEST_F(BarreTest, RefreshingBeforeThePanesAreAttachedDoesNothing) {
    QSignalSpy changes(&barre, &BarreSeparatrice::Changed);
    const QRect avant = gauche.geometry();
    barre.REFRESHING();
    QTest::mousePress(&barre, Qt::LeftButton, {}, QPoint(1, 10));
    QTest::mouseRelease(&barre, Qt::LeftButton, {}, QPoint(1, 10));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(gauche.geometry(), avant);
}

TEST_F(BarreTest, DraggingFortyPixelsRightGrowsTheLeftPaneOnce) {
    attacherA(200);
    QSignalSpy changes(&barre, &BarreSeparatrice::Changed);
    // Moving from 10 to 50 is 40 pixels. The left pane grows to 240 and the remembered position
    // becomes twips(200) + twips(40), with one Changed for the whole drag.
    glisser(10, 50);
    EXPECT_EQ(changes.count(), 1);
    verifierRegle(240);
    EXPECT_EQ(barre.PositionReelle(), twips(200) + twips(40));
}

TEST_F(BarreTest, TheRightButtonDoesNothing) {
    attacherA(200);
    QSignalSpy changes(&barre, &BarreSeparatrice::Changed);
    glisser(10, 50, Qt::RightButton);
    EXPECT_EQ(changes.count(), 0);
    verifierRegle(200);
}

// The layout follows the container's new height while the left width stays at 200 pixels.
TEST_F(BarreTest, ResizingTheContainerLaysOutAgainOverItsFullHeight) {
    attacherA(200);
    conteneur.resize(700, 420);
    barre.REFRESHING();
    verifierRegle(200);
}

// A handler that calls REFRESHING while Changed is being emitted sees the bar busy, and its call
// does not emit again, so Changed comes only once.
TEST_F(BarreTest, AChangedHandlerThatRefreshesDoesNotLayOutAgain) {
    attacherA(200);
    int changes = 0;
    bool occupeeDansLeGestionnaire = false;
    QObject::connect(&barre, &BarreSeparatrice::Changed, &conteneur, [&] {
        ++changes;
        occupeeDansLeGestionnaire = barre.occupee();
        barre.REFRESHING();
    });
    barre.REFRESHING();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(occupeeDansLeGestionnaire);
    EXPECT_FALSE(barre.occupee());
}

TEST_F(BarreTest, FlashingShowsBlackAndGreyAndEndsGrey) {
    attacherA(200);
    auto* minuterie = barre.findChild<QTimer*>(QStringLiteral("clignotement"));
    ASSERT_NE(minuterie, nullptr);
    EXPECT_EQ(minuterie->interval(), 100);
    EXPECT_FALSE(minuterie->isActive());
    QTest::mouseMove(&barre, QPoint(1, 30));
    EXPECT_TRUE(minuterie->isActive());
    QList<QRgb> vues;
    // Timeouts are invoked directly so each tick's colour can be read in turn. Black and grey
    // alternate twice, then the fifth tick leaves the bar grey and stops the timer.
    for (int tick = 0; tick < 5; ++tick) {
        QMetaObject::invokeMethod(minuterie, "timeout");
        vues.append(barre.couleur().rgb());
    }
    EXPECT_EQ(vues, (QList<QRgb>{0xFF000000, BarreSeparatrice::Gris, 0xFF000000,
                                 BarreSeparatrice::Gris, BarreSeparatrice::Gris}));
    EXPECT_FALSE(minuterie->isActive());
}

TEST_F(BarreTest, FlashingStopsGreyOnItsOwnTimer) {
    attacherA(200);
    auto* minuterie = barre.findChild<QTimer*>(QStringLiteral("clignotement"));
    QTest::mouseMove(&barre, QPoint(2, 60));
    bool noireVue = false;
    // The real timer runs here; the loop waits at most 40 × 50 ms = 2 s for it to stop, noting
    // whether black was seen on the way.
    for (int attente = 0; attente < 40 && minuterie->isActive(); ++attente) {
        QTest::qWait(50);
        noireVue = noireVue || barre.couleur().rgb() == 0xFF000000;
    }
    EXPECT_TRUE(noireVue);
    EXPECT_FALSE(minuterie->isActive());
    EXPECT_EQ(barre.couleur().rgb(), BarreSeparatrice::Gris);
}

// In a 300-pixel container, a 600-pixel request is laid out at 300 - 1 - bar width so the bar
// stays visible. The 600 pixels asked for are still kept in twips and are used once the container
// is widened to 900.
TEST_F(BarreTest, ANarrowContainerKeepsTheBarInViewAndTheWidthAskedFor) {
    conteneur.resize(300, 300);
    attacherA(600);
    const int p = 300 - 1 - largeurBarre();
    verifierRegle(p);
    EXPECT_EQ(barre.PositionReelle(), twips(600));
    conteneur.resize(900, 300);
    barre.REFRESHING();
    verifierRegle(600);
}

TEST_F(BarreTest, TheBarCannotBeDraggedOutOfItsContainer) {
    attacherA(200);
    // A drag of +890 pixels stops at 600 - 1 - bar width, -910 stops at 0, and +50 from 0 lands at
    // 50.
    glisser(10, 900);
    verifierRegle(600 - 1 - largeurBarre());
    glisser(10, -900);
    verifierRegle(0);
    glisser(10, 60);
    verifierRegle(50);
}

// Before anything is stored, the bar follows the left pane's initial 150-pixel width, and a drag
// then saves twips(190) in the INI file. A second bar whose pane is only 80 wide starts from that
// 190, with the bar at x = 191.
TEST_F(BarreTest, ThePositionIsRememberedAcrossStarts) {
    const auto attacherAvecMemoire = [&](BarreSeparatrice& barre, QWidget& g, QWidget& d,
                                         QWidget& parent) {
        barre.Controle_GAUCHEDROITE_avecMEMOIRE(&g, &d, &parent, QStringLiteral("barres"),
                                                QStringLiteral("clients"), fichierReglages);
    };
    attacherAvecMemoire(barre, gauche, droite, conteneur);
    verifierRegle(150);
    glisser(10, 50);
    verifierRegle(190);
    EXPECT_EQ(ParametreINI(QStringLiteral("barres"), QStringLiteral("clients"), QString(),
                           fichierReglages, Lire),
              QString::number(twips(190)));

    QWidget autre;
    autre.resize(600, 300);
    QFrame g(&autre);
    QFrame d(&autre);
    g.resize(80, 100);
    BarreSeparatrice seconde(&autre);
    attacherAvecMemoire(seconde, g, d, autre);
    EXPECT_EQ(g.geometry(), QRect(0, 0, 190, 300));
    EXPECT_EQ(seconde.x(), 191);
}

TEST_F(BarreTest, ADamagedStoredPositionLeavesTheBarAtTheLeftAndDraggable) {
    // Non-numeric, negative, overflowing and huge stored values must all leave the bar inside the
    // container. A 30-pixel drag must still work, ending one pixel after the left pane.
    for (const QString& abime : {QStringLiteral("abc"), QStringLiteral("-500"),
                                 QStringLiteral("1e300"), QStringLiteral("99999999999")}) {
        SCOPED_TRACE(abime.toStdString());
        ParametreINI(QStringLiteral("barres"), QStringLiteral("clients"), abime, fichierReglages,
                     Ecrire);
        BarreSeparatrice seconde(&conteneur);
        seconde.Controle_GAUCHEDROITE_avecMEMOIRE(&gauche, &droite, &conteneur,
                                                  QStringLiteral("barres"),
                                                  QStringLiteral("clients"), fichierReglages);
        EXPECT_GE(seconde.x(), 1);
        EXPECT_LE(seconde.x() + seconde.width(), conteneur.width());
        QTest::mousePress(&seconde, Qt::LeftButton, {}, QPoint(1, 10));
        QTest::mouseMove(&seconde, QPoint(31, 20));
        QTest::mouseRelease(&seconde, Qt::LeftButton, {}, QPoint(31, 20));
        EXPECT_EQ(seconde.x(), gauche.width() + 1);
    }
}

// Stored text is read as whole twips: leading spaces are accepted, non-numeric text is 0, and
// out-of-range values clamp to INT_MAX or INT_MIN.
TEST(BarreSeparatrice, PositionsReadFromSettingsAreWholeTwipsWithinRange) {
    EXPECT_EQ(BarreSeparatrice::positionDepuisTexte(QStringLiteral(" 3480")), 3480);
    EXPECT_EQ(BarreSeparatrice::positionDepuisTexte(QStringLiteral("abc")), 0);
    EXPECT_EQ(BarreSeparatrice::positionDepuisTexte(QStringLiteral("1e300")), INT_MAX);
    EXPECT_EQ(BarreSeparatrice::positionDepuisTexte(QStringLiteral("-1e300")), INT_MIN);
}
