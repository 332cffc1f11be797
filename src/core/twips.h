#pragma once

#include <cmath>

// Designed places and sizes are in twips. The windows convert them at a fixed 15 twips a
// pixel, whatever the screen; Librairie_Graphique::twipsParPixel gives the screen's own
// ratio, for the dimmed background only.
constexpr int twipsParPixelFixe = 15;

inline int pixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsParPixelFixe));
}
inline int twips(int pixels) {
    return pixels * twipsParPixelFixe;
}
