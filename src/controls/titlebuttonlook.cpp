/*
 * Paints a title-bar button. faceColour picks the face colour from the glyph and the look,
 * paintTitleButton fills a rounded gradient face with a light frame, and paintGlyph strokes the
 * glyph inside a box inset from the zone.
 */
#include "controls/titlebuttonlook.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QColor faceColour(int glyph, TitleButtonLook look) {
    const QColor base = glyph == GlyphClose ? QColor(0xE0, 0x4A, 0x26) : QColor(0x2B, 0x6B, 0xE0);
    switch (look) {
    case TitleButtonLook::Hot:
        return base.lighter(125);
    case TitleButtonLook::Pressed:
        return base.darker(135);
    // Disabled gives one grey for every glyph.
    case TitleButtonLook::Disabled:
        return QColor(0xB8, 0xB6, 0xAC);
    case TitleButtonLook::Normal:
        break;
    }
    return base;
}

void paintGlyph(QPainter& painter, const QRectF& box, int glyph, const QColor& colour) {
    painter.setPen(QPen(colour, box.width() / 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case GlyphMaximise:
        painter.drawRect(box);
        break;
    case GlyphRestore:
        // Two squares overlap, each two thirds of the box: one at the top right and one at the
        // bottom left.
        painter.drawRect(box.adjusted(box.width() / 3, 0, 0, -box.height() / 3));
        painter.drawRect(box.adjusted(0, box.height() / 3, -box.width() / 3, 0));
        break;
    case GlyphMinimise:
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        break;
    // Close and any unknown glyph number draw a cross.
    default:
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
}

} // namespace

void paintTitleButton(QPainter& painter, const QRect& zone, int glyph, TitleButtonLook look) {
    // save and restore leave the caller's painter as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // With the face half a pixel in, the 1-pixel frame falls on whole pixels.
    const QRectF face = QRectF(zone).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = zone.width() / 7.0;
    const QColor colour = faceColour(glyph, look);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, colour.lighter(130));
    gradient.setColorAt(1, colour);
    painter.setPen(
        QPen(look == TitleButtonLook::Disabled ? QColor(0xDD, 0xDB, 0xD0) : Qt::white, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(face, radius, radius);
    // Example: a zone 20 wide gives an inset of 6, a glyph box 8 wide and a pen of 8/6, about 1.3
    // pixels. Pressed moves the glyph one pixel right and down.
    const qreal inset = zone.width() * 0.3;
    const QRectF box = QRectF(zone).adjusted(inset, inset, -inset, -inset);
    const QColor ink = look == TitleButtonLook::Disabled ? QColor(0xE8, 0xE7, 0xE0) : Qt::white;
    paintGlyph(painter, look == TitleButtonLook::Pressed ? box.translated(1, 1) : box, glyph, ink);
    painter.restore();
}
