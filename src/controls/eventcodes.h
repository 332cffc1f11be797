#pragma once

#include <Qt>

// The classic event codes the buttons pass to their containers: mouse buttons 1 (left),
// 2 (right) and 4 (middle); shift state 1 (Shift), 2 (Ctrl) and 4 (Alt); key codes of the
// classic virtual-key table (Enter 13, Space 32, letters and digits as their capitals;
// 0 for a key that table lacks).
int codeBouton(Qt::MouseButtons boutons);
int codeMaj(Qt::KeyboardModifiers modificateurs);
int codeTouche(int toucheQt);
