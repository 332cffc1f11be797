#pragma once

#include <QRect>
#include <QSize>

#include <array>

class QPainter;

// One piece of a skin cell and the place it is stretched to on the button.
struct SlicePiece {
    QRect source; // inside the 18 x 21 cell
    QRect target; // on the button
};

// The nine pieces of a cell for a button of `size`, in drawing order: the four corners
// (top-left, top-right, bottom-right, bottom-left) keep their 3 x 3 pixels, then the top,
// right, left and bottom edges and the centre are stretched. Pieces of a button smaller
// than 6 x 6 pixels get an empty target and are not drawn.
std::array<SlicePiece, 9> nineSlices(QSize size);

// Paints skin cell `cell` (0 to 4) over a button of `size`, stretched, not tiled.
void DrawCell(QPainter& painter, QSize size, int cell);
