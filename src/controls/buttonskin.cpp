/*
 * Paints the five-cell button skin pixel by pixel into one picture, built on the first call to
 * buttonSkin and then kept. makeSkin places each cell at its enum value times the cell width. Each
 * cell gets a frame with softened corners, then a face filled row by row from a colour per row;
 * the hot and highlighted cells then have a coloured rim painted over a rest face. Colours along a
 * run are blended in a straight line between two end colours.
 */
#include "controls/buttonskin.h"

#include <QColor>

#include <cmath>

namespace {

// Column 17 and row 20: the far column and the bottom row of an 18 x 21 cell, where the frame
// lies.
constexpr int Last = SkinCellWidth - 1;
constexpr int Bottom = SkinCellHeight - 1;

QRgb mix(QRgb from, QRgb to, double t) {
    auto channel = [t](int a, int b) { return a + static_cast<int>(std::lround((b - a) * t)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

// Colour of a vertical run from `top` to `bottom` at row `row` of rows first..last.
QRgb along(QRgb top, QRgb bottom, int row, int first, int last) {
    // A run of one row takes the top colour instead of dividing by zero. For restFace's run 3..16,
    // row 3 gives t 0 and row 16 gives t 1.
    return mix(top, bottom, last == first ? 0.0 : double(row - first) / (last - first));
}

struct Frame {
    QRgb line;
    QRgb corners[4]; // top-left, top-right, bottom-left, bottom-right
};

// The corner pass runs after the edges, so it overwrites the frame colour already laid at those
// pixels.
void paintFrame(QImage& skin, int left, const Frame& frame) {
    for (int x = 0; x <= Last; ++x) {
        skin.setPixel(left + x, 0, frame.line);
        skin.setPixel(left + x, Bottom, frame.line);
    }
    for (int y = 0; y <= Bottom; ++y) {
        skin.setPixel(left, y, frame.line);
        skin.setPixel(left + Last, y, frame.line);
    }
    const QPoint corners[4] = {{0, 0}, {Last, 0}, {0, Bottom}, {Last, Bottom}};
    for (int i = 0; i < 4; ++i) {
        // The corner pixel takes the background, its two neighbours on the frame half of it:
        // this rounds the corner.
        const QPoint c = corners[i];
        // dx and dy point inward, so the two pixels blended at half strength lie on the frame's
        // two edges next to the corner.
        const int dx = c.x() == 0 ? 1 : -1;
        const int dy = c.y() == 0 ? 1 : -1;
        skin.setPixel(left + c.x(), c.y(), frame.corners[i]);
        skin.setPixel(left + c.x() + dx, c.y(), mix(frame.line, frame.corners[i], 0.5));
        skin.setPixel(left + c.x(), c.y() + dy, mix(frame.line, frame.corners[i], 0.5));
    }
}

// Fills the face rows 1..19 from a colour per row; the two columns inside the right frame
// are a shade darker when `shadeRight` is set.
template <typename RowColour>
void paintFace(QImage& skin, int left, RowColour rowColour, bool shadeRight) {
    for (int y = 1; y < Bottom; ++y) {
        const QRgb colour = rowColour(y);
        for (int x = 1; x < Last; ++x) {
            // Only columns 15 and 16 are shaded, because x stays below Last.
            const bool shaded = shadeRight && x >= Last - 2;
            skin.setPixel(left + x, y, shaded ? QColor(colour).darker(104).rgb() : colour);
        }
    }
}

// Rows 1, 2 and 17 to 19 have fixed colours; rows 3 to 16 blend between two near-whites.
QRgb restFace(int y) {
    switch (y) {
    case 1:
        return 0xFFFFFFFF;
    case 2:
        return 0xFFFEFEFE;
    case Bottom - 3:
        return 0xFFECEBE6;
    case Bottom - 2:
        return 0xFFE2DFD6;
    case Bottom - 1:
        return 0xFFD6D0C5;
    default:
        return along(0xFFFAFAF9, 0xFFF0F0EA, y, 3, Bottom - 4);
    }
}

// With middle at 10, rows 1 to 10 blend toward the middle colour, rows 11 to 17 go on from it, and
// rows 18 and 19 are fixed.
QRgb pressedFace(int y) {
    if (y == Bottom - 2)
        return 0xFFEAE9E3;
    if (y == Bottom - 1)
        return 0xFFF2F1EE;
    const int middle = Bottom / 2;
    if (y <= middle)
        return along(0xFFD1CCC1, 0xFFE2E1D9, y, 1, middle);
    return along(0xFFE2E1D9, 0xFFE8E7E0, y, middle, Bottom - 3);
}

struct Rim {
    QRgb top[2];    // rows 1 and 2
    QRgb sides[2];  // top and bottom of the side columns
    QRgb bottom[2]; // rows 18 and 19
};

// The 2-pixel coloured rim inside the frame of the hot and highlighted looks.
void paintRim(QImage& skin, int left, const Rim& rim) {
    for (int x = 1; x < Last; ++x) {
        for (int i = 0; i < 2; ++i) {
            skin.setPixel(left + x, 1 + i, rim.top[i]);
            skin.setPixel(left + x, Bottom - 2 + i, rim.bottom[i]);
        }
    }
    // The side columns cover rows 3 to 17, between the top and bottom rim rows.
    for (int y = 3; y < Bottom - 2; ++y) {
        const QRgb colour = along(rim.sides[0], rim.sides[1], y, 3, Bottom - 3);
        for (int x : {1, 2, Last - 2, Last - 1})
            skin.setPixel(left + x, y, colour);
    }
}

// This frame is shared by the rest, pressed, hot and highlighted cells.
const Frame blueFrame{0xFF003C74, {0xFFDDD7C5, 0xFFE1DCCA, 0xFFECEAD9, 0xFFF9F8F2}};

void paintRestCell(QImage& skin, int left) {
    paintFrame(skin, left, blueFrame);
    paintFace(skin, left, restFace, true);
}

void paintDisabledCell(QImage& skin, int left) {
    paintFrame(skin, left, {0xFFC9C7BA, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}});
    paintFace(
        skin, left, [](int) { return QRgb(0xFFF5F4EA); }, false);
    // These four face pixels sit just inside the frame's corners and soften them on the disabled
    // cell.
    skin.setPixel(left + 1, 1, 0xFFD8D6CA);
    skin.setPixel(left + Last - 1, 1, 0xFFD8D6CA);
    skin.setPixel(left + 1, Bottom - 1, 0xFFEAE9DE);
    skin.setPixel(left + Last - 1, Bottom - 1, 0xFFEAE9DE);
}

QImage makeSkin() {
    // The frame and face passes together write every pixel of each cell, so no pixel keeps the
    // picture's uninitialised data.
    QImage skin(SkinCellWidth * SkinCellCount, SkinCellHeight, QImage::Format_RGB32);
    const auto left = [](SkinCell cell) { return int(cell) * SkinCellWidth; };
    paintRestCell(skin, left(CellRest));
    paintFrame(skin, left(CellPressed), blueFrame);
    paintFace(skin, left(CellPressed), pressedFace, false);
    paintDisabledCell(skin, left(CellDisabled));
    // The hot and highlighted cells start as a rest cell; the rim then covers its two outer rows
    // and columns, and the middle face stays as it was.
    paintRestCell(skin, left(CellHot));
    paintRim(skin, left(CellHot),
             {{0xFFFFF0CF, 0xFFFDD889}, {0xFFFEDF9A, 0xFFF9B435}, {0xFFF8B330, 0xFFE59700}});
    paintRestCell(skin, left(CellRestHighlighted));
    paintRim(skin, left(CellRestHighlighted),
             {{0xFFCEE7FF, 0xFFBCD4F6}, {0xFFBAD3F5, 0xFF89ADE4}, {0xFF89ADE4, 0xFF6982EE}});
    return skin;
}

} // namespace

const QImage& buttonSkin() {
    static const QImage skin = makeSkin();
    return skin;
}
