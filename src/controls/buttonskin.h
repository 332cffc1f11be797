#pragma once

#include <QImage>

// The skin of the push buttons: one picture of five 18 x 21 cells side by side, drawn by
// our own code. Each cell is a button face inside a 1-pixel dark frame with rounded
// corners; the frame and a 2-pixel rim inside it lie within the 3-pixel border slices.
enum SkinCell : int {
    CellRest = 0,
    CellPressed = 1,
    CellDisabled = 2,
    CellHot = 3,
    CellRestHighlighted = 4,
};

inline constexpr int SkinCellWidth = 18;
inline constexpr int SkinCellHeight = 21;
inline constexpr int SkinCellCount = 5;

// The 90 x 21 skin, built once and shared.
const QImage& buttonSkin();
