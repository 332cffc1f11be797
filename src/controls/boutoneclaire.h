#pragma once

#include "controls/xpcmdbutton.h"

// The product buttons of the till: the same button under its own identity, so that its
// signals are told apart from those of the other buttons.
class BoutonEclaire : public xpcmdbutton {
    Q_OBJECT

public:
    using xpcmdbutton::xpcmdbutton;
};
