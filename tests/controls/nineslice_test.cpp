/*
 * Tests the nine-slice button skin. nineSlices maps nine pieces of an 18 x 21 skin cell onto a
 * button of any size, and buttonSkin builds the 90 x 21 strip of five such cells. DrawCell paints
 * one cell stretched over a button through those pieces. Corners keep their 3 x 3 pixels while
 * edges and centre stretch.
 */
#include "controls/buttonskin.h"
#include "controls/nineslice.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(NineSlices, ButtonOf200By30KeepsCornersAndStretchesEdgesAndCentre) {
    const auto pieces = nineSlices(QSize(200, 30));
    // Each row is source then target, ordered as four corners, then top, right, left and bottom
    // edges, then centre. At 200 x 30 the top edge stretches 12 source pixels to 194 (200 less two
    // 3-pixel corners). The side edges stretch 15 pixels to 24 (30 less 6).
    const QRect expected[9][2] = {
        {{0, 0, 3, 3}, {0, 0, 3, 3}},      {{15, 0, 3, 3}, {197, 0, 3, 3}},
        {{15, 18, 3, 3}, {197, 27, 3, 3}}, {{0, 18, 3, 3}, {0, 27, 3, 3}},
        {{3, 0, 12, 3}, {3, 0, 194, 3}},   {{15, 3, 3, 15}, {197, 3, 3, 24}},
        {{0, 3, 3, 15}, {0, 3, 3, 24}},    {{3, 18, 12, 3}, {3, 27, 194, 3}},
        {{3, 3, 12, 15}, {3, 3, 194, 24}},
    };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(pieces[i].source, expected[i][0]) << "piece " << i;
        EXPECT_EQ(pieces[i].target, expected[i][1]) << "piece " << i;
    }
}

TEST(NineSlices, TinyButtonGetsEmptyMiddlePieces) {
    // At 4 x 4 the two corners need 6 of the 4 pixels on each axis, so the top edge and the centre
    // get no room.
    const auto pieces = nineSlices(QSize(4, 4));
    EXPECT_TRUE(pieces[8].target.isEmpty());
    EXPECT_TRUE(pieces[4].target.isEmpty());
}

TEST(ButtonSkin, FiveCellsWithTheirFramesAndFaces) {
    const QImage& skin = buttonSkin();
    ASSERT_EQ(skin.size(), QSize(90, 21));
    struct Case {
        int cell;
        QPoint at;
        QRgb colour;
    };
    // Each point lies inside its cell. The loop adds the cell index times SkinCellWidth to reach
    // that cell in the strip.
    const Case cases[] = {
        {CellRest, {9, 0}, 0xFF003C74},
        {CellRest, {0, 0}, 0xFFDDD7C5},
        {CellRest, {9, 1}, 0xFFFFFFFF},
        {CellRest, {9, 19}, 0xFFD6D0C5},
        {CellPressed, {9, 0}, 0xFF003C74},
        {CellPressed, {9, 1}, 0xFFD1CCC1},
        {CellPressed, {9, 19}, 0xFFF2F1EE},
        {CellDisabled, {9, 0}, 0xFFC9C7BA},
        {CellDisabled, {0, 0}, 0xFFFFFFFF},
        {CellDisabled, {9, 10}, 0xFFF5F4EA},
        {CellDisabled, {1, 1}, 0xFFD8D6CA},
        {CellHot, {9, 1}, 0xFFFFF0CF},
        {CellHot, {9, 19}, 0xFFE59700},
        {CellHot, {1, 3}, 0xFFFEDF9A},
        {CellRestHighlighted, {9, 2}, 0xFFBCD4F6},
        {CellRestHighlighted, {9, 19}, 0xFF6982EE},
    };
    for (const Case& c : cases) {
        const QPoint at = c.at + QPoint(c.cell * SkinCellWidth, 0);
        EXPECT_EQ(skin.pixel(at), c.colour)
            << "cell " << c.cell << " at " << c.at.x() << "," << c.at.y();
    }
    // The hot cell shares the rest cell's face colour at its centre.
    EXPECT_EQ(skin.pixel(CellHot * SkinCellWidth + 9, 10), skin.pixel(9, 10));
}

TEST(DrawCell, PaintsTheCellStretchedOverTheButton) {
    QImage button(200, 30, QImage::Format_RGB32);
    button.fill(Qt::black);
    QPainter painter(&button);
    DrawCell(painter, button.size(), CellHot);
    painter.end();
    const QImage& skin = buttonSkin();
    const int left = CellHot * SkinCellWidth;
    EXPECT_EQ(button.pixel(0, 0), skin.pixel(left, 0));
    // The button's bottom-right pixel comes from the cell's last column 17 and last row 20. Column
    // 100 samples the stretched edges and centre, which come from column 9 of the cell.
    EXPECT_EQ(button.pixel(199, 29), skin.pixel(left + 17, 20));
    EXPECT_EQ(button.pixel(100, 0), skin.pixel(left + 9, 0));
    EXPECT_EQ(button.pixel(100, 1), skin.pixel(left + 9, 1));
    EXPECT_EQ(button.pixel(100, 29), skin.pixel(left + 9, 20));
    EXPECT_EQ(button.pixel(1, 15), skin.pixel(left + 1, 10));
}
