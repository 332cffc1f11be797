/*
 * Tests TicketDeCaisse, a receipt tape. Texts appended with AjoutTexte are drawn into a strip
 * widget named Ruban, as bands under a 10-pixel head, between two 9-pixel zones named haut and
 * bas. The repositionnement timer follows the strip, placing its bottom 9 pixels above the tape's
 * bottom. Holding a zone runs the Scrolleur timer, which moves the strip a fixed step per tick.
 * The strip's drawing is backed by a TapeSurface of tiles, only a bounded number of which stay
 * unpacked.
 */
#include "controls/tapestrip.h"
#include "controls/ticketdecaisse.h"

#include <QFrame>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace {

class TicketDeCaisseTest : public testing::Test {
protected:
    TicketDeCaisseTest() {
        tape.resize(320, 240);
        // h is the tape font's line height, and each one-line text takes a band of h + 4 pixels.
        h = tape.fontMetrics().height();
    }

    // Parts are found by object name, so renaming them breaks these lookups.
    QTimer* timer(const char* nom) { return tape.findChild<QTimer*>(QLatin1String(nom)); }
    QFrame* zone(const char* nom) { return tape.findChild<QFrame*>(QLatin1String(nom)); }
    QWidget* ruban() { return tape.findChild<QWidget*>(QStringLiteral("Ruban")); }
    QRect inkOf(const QRect& zone);

    TicketDeCaisse tape;
    int h = 0;
};

bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

} // namespace

// Bounding box, in strip pixels, of the dark pixels the strip shows inside `zone`.
QRect TicketDeCaisseTest::inkOf(const QRect& zone) {
    const QImage image = ruban()->grab(zone).toImage();
    // An empty QRect united with each dark pixel grows into their bounding box. With no dark pixel
    // it stays invalid, which the tests read as no ink.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Grab coordinates start at the zone's corner, so the box is moved back into strip
    // coordinates.
    return ink.translated(zone.topLeft());
}

TEST_F(TicketDeCaisseTest, StartsAtRestWithItsPartsNamedAndPlaced) {
    tape.show();
    EXPECT_EQ(tape.palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_FALSE(timer("Scrolleur")->isActive());
    EXPECT_FALSE(timer("repositionnement")->isActive());
    EXPECT_EQ(timer("Scrolleur")->interval(), 100);
    // At rest the strip is 300 wide at x 10, and both zones span the full width at the top and the
    // bottom.
    EXPECT_EQ(ruban()->geometry(), QRect(10, 184, 300, 9));
    EXPECT_EQ(zone("haut")->geometry(), QRect(0, 0, 320, 9));
    EXPECT_EQ(zone("bas")->geometry(), QRect(0, 231, 320, 9));
}

TEST_F(TicketDeCaisseTest, TextsStackInBandsUnderATenPixelHead) {
    const int counts[] = {0, 1, 3};
    for (int n : counts) {
        // init clears the strip between rounds, so each count starts from the bare 10-pixel head.
        tape.init();
        for (int k = 0; k < n; ++k)
            tape.AjoutTexte(QStringLiteral("MMMM = -25"));
        EXPECT_EQ(ruban()->height(), 10 + n * (h + 4)) << n;
        tape.repositionnementTick();
        // A follow tick puts the strip's bottom 9 pixels above the tape's bottom; with three texts
        // its top is 240 - (10 + 3(h + 4)) - 9.
        EXPECT_EQ(ruban()->y(), 240 - ruban()->height() - 9) << n;
        EXPECT_TRUE(timer("repositionnement")->isActive());
    }
    // The head holds no ink, and each band's text starts 4 to 6 pixels from the strip's left edge.
    EXPECT_FALSE(inkOf(QRect(0, 0, 300, 10)).isValid());
    for (int k = 0; k < 3; ++k) {
        const QRect ink = inkOf(QRect(0, 10 + k * (h + 4), 300, h + 4));
        ASSERT_TRUE(ink.isValid()) << k;
        EXPECT_GE(ink.left(), 4);
        EXPECT_LE(ink.left(), 6);
    }
}

TEST_F(TicketDeCaisseTest, LineBreaksDrawFurtherLinesAtTheLeftEdge) {
    tape.init();
    tape.AjoutTexte(QStringLiteral("MM\r\nMM"));
    EXPECT_EQ(ruban()->height(), 10 + 2 * h + 4);
    const int line = QFontMetrics(QFont(QStringLiteral("Liberation Mono"), 8)).lineSpacing();
    EXPECT_GE(inkOf(QRect(0, 10, 300, line)).left(), 4);
    // The first line is indented like any text, but a following line starts less than 3 pixels
    // from the edge.
    EXPECT_LT(inkOf(QRect(0, 10 + line + 1, 300, line)).left(), 3);
    // CR LF, CR and LF each end a line.
    const std::pair<const char*, int> lignes[] = {
        {"a\rb\nc", 3}, {"\r\n\r\n", 3}, {"\n\r", 3}, {"a", 1}};
    for (const auto& [texte, n] : lignes) {
        tape.init();
        tape.AjoutTexte(QString::fromLatin1(texte));
        EXPECT_EQ(ruban()->height(), 10 + n * h + 4) << texte;
    }
}

TEST_F(TicketDeCaisseTest, LongTextIsCutNotWrapped) {
    tape.init();
    tape.AjoutTexte(QString(200, QLatin1Char('M')));
    EXPECT_EQ(ruban()->height(), 10 + h + 4);
    // Two hundred Ms overrun 300 pixels, yet the height stays one line and the ink runs to the
    // strip's right end.
    EXPECT_GE(inkOf(QRect(0, 10, 300, h)).right(), 295);
}

TEST_F(TicketDeCaisseTest, InitErasesAndShrinks) {
    tape.init();
    tape.AjoutTexte(QStringLiteral("Entrecôte"));
    tape.init();
    EXPECT_EQ(ruban()->height(), 10);
    // An empty text adds no ink.
    tape.AjoutTexte(QStringLiteral(""));
    EXPECT_FALSE(inkOf(ruban()->rect()).isValid());
}

TEST_F(TicketDeCaisseTest, HoldingAZoneScrollsWithoutLimitAndReleaseLeavesTheStrip) {
    tape.init();
    for (int k = 0; k < 40; ++k)
        tape.AjoutTexte(QStringLiteral("ligne %1").arg(k));
    tape.repositionnementTick();
    const int followed = ruban()->y();
    struct Case {
        const char* zone;
        int pas;
    };
    for (const Case& c : {Case{"haut", -15}, Case{"bas", 15}}) {
        const int start = ruban()->y();
        // A right-button press in a zone sets the step, -15 for haut and 15 for bas, and the
        // follow timer stops while scrolling.
        QTest::mousePress(zone(c.zone), Qt::RightButton, {}, QPoint(5, 4));
        EXPECT_EQ(tape.pas(), c.pas);
        EXPECT_TRUE(timer("Scrolleur")->isActive());
        EXPECT_FALSE(timer("repositionnement")->isActive());
        for (int tick = 0; tick < 10; ++tick)
            tape.scrolleurTick();
        // Each tick moves the strip by minus the step, so ten ticks in haut move it 150 pixels
        // down.
        EXPECT_EQ(ruban()->y(), start - 10 * c.pas) << c.zone;
        QTest::mouseRelease(zone(c.zone), Qt::RightButton, {}, QPoint(5, 4));
        // Releasing stops scrolling without restarting the follow timer, so the strip stays where
        // it was left.
        EXPECT_FALSE(timer("Scrolleur")->isActive());
        EXPECT_FALSE(timer("repositionnement")->isActive());
    }
    // Scrolling has no limit: a hundred more ticks at step 15 push the whole strip above the tape.
    for (int tick = 0; tick < 100; ++tick)
        tape.scrolleurTick();
    EXPECT_LT(ruban()->y() + ruban()->height(), 0);
    tape.AjoutTexte(QStringLiteral("nouvelle"));
    // The next follow tick ignores the scroll and places the taller strip one band, h + 4, higher
    // than before.
    tape.repositionnementTick();
    EXPECT_EQ(ruban()->y(), followed - h - 4);
}

TEST_F(TicketDeCaisseTest, FollowsOnRealTimerTicks) {
    tape.init();
    tape.AjoutTexte(QStringLiteral("Steak"));
    const int expected = 240 - (10 + h + 4) - 9;
    // Only the real timer moves the strip here, and the wait allows up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ruban()->y() == expected; }, 5000));
}

TEST_F(TicketDeCaisseTest, ResizeMovesZonesAndWidthButNotTheStripsHeightOrPlace) {
    tape.init();
    tape.AjoutTexte(QStringLiteral("Steak"));
    tape.repositionnementTick();
    const int top = ruban()->y();
    tape.show();
    tape.resize(400, 300);
    // A resize refits the zones and the strip's width, 400 - 20, but keeps its top and height
    // until the next follow tick.
    EXPECT_EQ(ruban()->geometry(), QRect(10, top, 380, 10 + h + 4));
    EXPECT_EQ(zone("haut")->geometry(), QRect(0, 0, 400, 9));
    EXPECT_EQ(zone("bas")->geometry(), QRect(0, 291, 400, 9));
    tape.repositionnementTick();
    EXPECT_EQ(ruban()->y(), 300 - (10 + h + 4) - 9);
}

// Kept on purpose although it looks like a fault: the follow timer's in-place test leaves
// out the lower zone, so once a resize happens to land the strip there, the timer ticks
// once a second for the rest of the tape's life. The tape has always followed so.
TEST_F(TicketDeCaisseTest, InPlaceTestSlowsTheFollowTimerForGood) {
    tape.init();
    tape.AjoutTexte(QStringLiteral("Steak"));
    tape.repositionnementTick();
    const int top = ruban()->y();
    tape.resize(320, 231); // the in-place test leaves out the 9 pixels of bas
    // With top = 240 - H - 9 the strip's bottom sits at 231, the new tape height, so the in-place
    // test accepts it.
    tape.repositionnementTick();
    EXPECT_EQ(ruban()->y(), top);
    EXPECT_EQ(timer("repositionnement")->interval(), 1000);
    tape.init();
    tape.AjoutTexte(QStringLiteral("Rôti"));
    // Neither init nor a new text brings the one-second interval back down.
    EXPECT_EQ(timer("repositionnement")->interval(), 1000);
}

TEST_F(TicketDeCaisseTest, TenThousandTextsKeepASmallSurface) {
    tape.init();
    for (int k = 0; k < 10000; ++k)
        tape.AjoutTexte(QStringLiteral("Entrecôte 1,5 kg x 25,9 = -38,85 %1").arg(k));
    const TapeSurface& surface = tape.ruban()->surface();
    // Ten thousand bands sit under the head. The tile bound and the 32 MiB cap show that old tiles
    // are kept packed rather than as plain pixels.
    EXPECT_EQ(surface.height(), 10 + 10000 * (h + 4));
    EXPECT_LE(surface.unpackedTileCount(), TapeSurface::UnpackedTiles);
    EXPECT_LT(surface.packedBytes(), 32 * 1024 * 1024);
    // An early text, on a tile packed long ago, still shows.
    EXPECT_TRUE(inkOf(QRect(0, 10 + 10 * (h + 4), 300, h)).isValid());
}

// Packing a tile takes milliseconds: a paint leaves it to the event loop's next turn, so a
// product press on a long ticket never waits for it.
TEST_F(TicketDeCaisseTest, OldTilesArePackedAfterThePaintNotDuringIt) {
    tape.init();
    for (int k = 0; k < 60; ++k)
        tape.AjoutTexte(QStringLiteral("Entrecôte %1\r\n1,5 kg\r\n= 38,85").arg(k));
    const TapeSurface& surface = tape.ruban()->surface();
    ASSERT_GT(surface.height(), 6 * TapeSurface::TileHeight);
    EXPECT_TRUE(inkOf(QRect(0, 10, 300, h)).isValid());
    // Drawing the first band leaves more unpacked tiles than the bound, and one turn of the event
    // loop packs them down while the band still shows.
    EXPECT_GT(surface.unpackedTileCount(), TapeSurface::UnpackedTiles);
    QCoreApplication::processEvents();
    EXPECT_LE(surface.unpackedTileCount(), TapeSurface::UnpackedTiles);
    EXPECT_GT(surface.packedBytes(), 0);
    EXPECT_TRUE(inkOf(QRect(0, 10, 300, h)).isValid());
}
