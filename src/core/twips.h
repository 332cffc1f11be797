#pragma once

#include <cmath>

// Designed places and sizes are in twips; the screen counts 15 twips a pixel.
constexpr int twipsParPixel = 15;

inline int pixels(double twips) {
    return static_cast<int>(std::lround(twips / twipsParPixel));
}
inline int twips(int pixels) {
    return pixels * twipsParPixel;
}
