#pragma once

class QPainter;
class QRect;

// Looks of the title-bar picture button.
enum class TitleButtonLook { Normal, Hot, Pressed, Disabled };

// Glyph strips of the title-bar button: close (red face, white cross) and three blue ones.
enum TitleButtonGlyph : int {
    GlyphClose = 0,
    GlyphMaximise = 1,
    GlyphRestore = 2,
    GlyphMinimise = 3
};

// Paints one look of one glyph strip over `zone`: a rounded face with a light frame,
// lighter under the pointer, darker while pressed, grey when disabled.
void paintTitleButton(QPainter& painter, const QRect& zone, int glyph, TitleButtonLook look);
