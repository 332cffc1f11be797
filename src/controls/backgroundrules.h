#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>

// Drawing rules of the dimmed window background, free of any window.
namespace Librairie_Graphique {

// The pen of the darkening lines: each channel of a darkened pixel keeps only the bits
// of 0x77, so it loses its bits of value 128 and 8.
inline constexpr QRgb PlumeAssombrissement = 0xFF888888;

// Darkens `image` in place by covering every pixel row with the raster operation
// "old AND NOT pen": #FFFFFF becomes #777777, #808080 black, #FFCC99 #774411. The image is
// converted to 32-bit RGB first, as raster operations need it. Darkening twice changes
// nothing more.
void assombrir(QImage& image);

// Top-left corner of a panel of `fond` centred on a screen of `ecran` (any one unit).
QPointF centrerFond(QSizeF ecran, QSizeF fond);

// Twips per pixel for a vertical resolution of `pointsParPouce` (96 gives 15).
double twipsParPixel(double pointsParPouce);

} // namespace Librairie_Graphique
