#pragma once

#include "printing/surfaceenregistree.h"

#include <QImage>

// The A4 sheet every document is composed on, in millimetres, and the scale the preview
// shows it at: a millimetre of the sheet is that many pixels of the screen.
inline constexpr double largeurPage = 210;
inline constexpr double hauteurPage = 297;
inline constexpr double pixelsParMmApercu = 1440 / 25.4 / 15;

// A recorded sheet painted on a white A4 picture of `pixelsParMm` pixels a millimetre.
QImage imageFeuille(const QList<Trace>& feuille, double pixelsParMm);
