#pragma once

#include "controls/backgroundrules.h"

class PictureBox;
class QWidget;

// The dimmed background of the full-screen windows (the till, the product window): the
// window covers the screen and shows a darkened copy of what the screen showed before it,
// with its panel centred on top.
namespace Librairie_Graphique {

// Covers the screen with the window holding `dessin`, copies the screen into `dessin`,
// darkens the copy and centres `fond` on the screen.
void PeindreFondFenetre(PictureBox& dessin, QWidget& fond);

// Places `dessin` at 0, 0, one pixel larger than the screen each way, and copies the
// screen into its picture. Where the platform gives no picture of the screen (offscreen,
// Wayland), the picture is a plain background of the window colour instead.
void CopierEcran(PictureBox& dessin, QWidget& fenetre);

// Twips per pixel of the window's screen (15 at 96 dots per inch).
double CalculerTwipsParPixel(const QWidget& fenetre);

} // namespace Librairie_Graphique
