/*
 * Tests paintTitleButton, which draws a title-bar glyph in one of four looks into a given
 * rectangle. Each case paints onto a fresh 21 x 21 black image.
 */
#include "controls/titlebuttonlook.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage paint(int glyph, TitleButtonLook look) {
    QImage image(21, 21, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintTitleButton(painter, image.rect(), glyph, look);
    return image;
}

} // namespace

TEST(TitleButtonLook, CloseButtonIsRedWithAWhiteCross) {
    const QImage image = paint(GlyphClose, TitleButtonLook::Normal);
    // The face is sampled left of centre, away from the cross.
    const QColor face = image.pixelColor(3, 10);
    EXPECT_GT(face.red(), 180);
    EXPECT_LT(face.green(), 140);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
}

TEST(TitleButtonLook, EachLookDiffers) {
    const TitleButtonLook looks[] = {TitleButtonLook::Normal, TitleButtonLook::Hot,
                                     TitleButtonLook::Pressed, TitleButtonLook::Disabled};
    // For every glyph from GlyphClose to GlyphMinimise, each of the six pairs of looks must give
    // different images.
    for (int glyph = GlyphClose; glyph <= GlyphMinimise; ++glyph) {
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b)
                EXPECT_NE(paint(glyph, looks[a]), paint(glyph, looks[b])) << glyph;
        }
    }
}
