/*
 * Converts Qt's mouse buttons, keyboard modifiers and key codes into the classic numbers described
 * in eventcodes.h.
 */
#include "controls/eventcodes.h"

#include <array>
#include <utility>

// The bits add up: left and right held together give 3.
int codeBouton(Qt::MouseButtons boutons) {
    return (boutons.testFlag(Qt::LeftButton) ? 1 : 0) |
           (boutons.testFlag(Qt::RightButton) ? 2 : 0) |
           (boutons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int codeMaj(Qt::KeyboardModifiers modificateurs) {
    return (modificateurs.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modificateurs.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modificateurs.testFlag(Qt::AltModifier) ? 4 : 0);
}

// Qt's codes for letters and digits are their ASCII capitals, so they pass through unchanged.
int codeTouche(int toucheQt) {
    // Letters, digits and the space have the same codes in both tables.
    if ((toucheQt >= Qt::Key_A && toucheQt <= Qt::Key_Z) ||
        (toucheQt >= Qt::Key_0 && toucheQt <= Qt::Key_9) || toucheQt == Qt::Key_Space)
        return toucheQt;
    // Function keys map in order: Key_F5 lies 4 past Key_F1, so it gives 116.
    if (toucheQt >= Qt::Key_F1 && toucheQt <= Qt::Key_F12)
        return 112 + (toucheQt - Qt::Key_F1);
    static constexpr std::array<std::pair<int, int>, 22> table{{
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},
        {Qt::Key_Escape, 27},   {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36},     {Qt::Key_Left, 37},    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_Insert, 45},  {Qt::Key_Delete, 46},   {Qt::Key_Comma, 188},
        {Qt::Key_Minus, 189},   {Qt::Key_Period, 190},
    }};
    // The 22 pairs are searched in order, and both Return and keypad Enter give 13.
    for (const auto& [qt, classic] : table) {
        if (qt == toucheQt)
            return classic;
    }
    return 0;
}
