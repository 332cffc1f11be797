/*
 * Splits a button's size into nine target rectangles that match the skin cell's 3-pixel corners,
 * 3-pixel edges and centre. DrawCell then stretches each source piece of the chosen cell onto its
 * target.
 */
#include "controls/nineslice.h"

#include "controls/buttonskin.h"

#include <QPainter>

#include <algorithm>

std::array<SlicePiece, 9> nineSlices(QSize size) {
    const int w = size.width();
    const int h = size.height();
    // Below 6 pixels the middle pieces get no width and are skipped; at width 4 the right corners
    // start at x 1 and overlap the left ones.
    const int midW = std::max(0, w - 6);
    const int midH = std::max(0, h - 6);
    return {{
        {{0, 0, 3, 3}, {0, 0, 3, 3}},
        {{15, 0, 3, 3}, {w - 3, 0, 3, 3}},
        {{15, 18, 3, 3}, {w - 3, h - 3, 3, 3}},
        {{0, 18, 3, 3}, {0, h - 3, 3, 3}},
        {{3, 0, 12, 3}, {3, 0, midW, 3}},
        {{15, 3, 3, 15}, {w - 3, 3, 3, midH}},
        {{0, 3, 3, 15}, {0, 3, 3, midH}},
        {{3, 18, 12, 3}, {3, h - 3, midW, 3}},
        {{3, 3, 12, 15}, {3, 3, midW, midH}},
    }};
}

void DrawCell(QPainter& painter, QSize size, int cell) {
    const QImage& skin = buttonSkin();
    // A cell out of range is clamped, so 7 draws cell 4.
    const int left = std::clamp(cell, 0, SkinCellCount - 1) * SkinCellWidth;
    for (const SlicePiece& piece : nineSlices(size)) {
        if (piece.target.isEmpty())
            continue;
        painter.drawImage(piece.target, skin, piece.source.translated(left, 0));
    }
}
