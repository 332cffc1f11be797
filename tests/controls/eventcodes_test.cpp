/*
 * Checks how Qt mouse buttons, keyboard modifiers and key values become classic integer codes.
 * Buttons and modifiers give bit sums, and keys give fixed numbers. Nothing pressed gives 0, and
 * so does a key with no classic code.
 */
#include "controls/eventcodes.h"

#include <gtest/gtest.h>

TEST(EventCodes, MouseButtonsAndShiftState) {
    EXPECT_EQ(codeBouton(Qt::LeftButton), 1);
    EXPECT_EQ(codeBouton(Qt::RightButton), 2);
    EXPECT_EQ(codeBouton(Qt::MiddleButton), 4);
    // Button codes add up: Left 1 plus Right 2 gives 3.
    EXPECT_EQ(codeBouton(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(codeBouton(Qt::NoButton), 0);
    EXPECT_EQ(codeMaj(Qt::ShiftModifier), 1);
    // Control and Alt together give 6, so several modifiers combine into one code.
    EXPECT_EQ(codeMaj(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(codeMaj(Qt::NoModifier), 0);
}

TEST(EventCodes, ClassicKeyCodes) {
    const std::pair<int, int> cases[] = {
        {Qt::Key_A, 65},      {Qt::Key_7, 55},      {Qt::Key_Space, 32},   {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},  {Qt::Key_Escape, 27}, {Qt::Key_F1, 112},     {Qt::Key_F12, 123},
        {Qt::Key_Left, 37},   {Qt::Key_Delete, 46}, {Qt::Key_Period, 190}, {Qt::Key_Backspace, 8},
        {Qt::Key_Launch0, 0},
    };
    for (const auto& [qt, classic] : cases)
        EXPECT_EQ(codeTouche(qt), classic) << std::hex << qt;
}
