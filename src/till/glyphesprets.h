#pragma once

#include <QFont>
#include <QList>

// Draws once, off screen, every character a sale can show in each of `polices`, so that
// their glyphs are measured and rasterised before the first product press needs them:
// the first line of a sale would otherwise pay for the display's figures, the total's
// mark and the tape's letters on top of its own work.
void preparerGlyphes(const QList<QFont>& polices);
