#pragma once

#include "core/twips.h"

#include <QWidget>

// A control placed and sized in twips, the units the windows are designed in.
inline void placerEnTwips(QWidget* controle, int x, int y, int largeur, int hauteur) {
    controle->setGeometry(pixels(x), pixels(y), pixels(largeur), pixels(hauteur));
}
