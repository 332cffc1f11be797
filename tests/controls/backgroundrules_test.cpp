/*
 * Tests the background helpers. assombrir darkens a picture by keeping only the bits of 0x77 in
 * each colour channel, converting non-RGB32 images first. centrerFond centres a panel on a screen,
 * in twips or in pixels alike.
 */
#include "controls/backgroundrules.h"

#include <gtest/gtest.h>

using namespace Librairie_Graphique;

// Per channel, 0xFF & 0x77 = 0x77, 0x80 & 0x77 = 0, 0xCC gives 0x44 and 0x99 gives 0x11. The alpha
// byte stays 0xFF, and a second pass changes nothing.
TEST(Assombrir, KeepsOnlyTheBitsOf0x77InEachChannel) {
    const QRgb cases[][2] = {
        {0xFFFFFFFF, 0xFF777777}, {0xFF808080, 0xFF000000}, {0xFFFFCC99, 0xFF774411},
        {0xFF000000, 0xFF000000}, {0xFF777777, 0xFF777777},
    };
    QImage image(3, std::size(cases), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, cases[y][0]);
    }
    assombrir(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(image.pixel(x, y), cases[y][1]) << std::hex << cases[y][0];
    }
    const QImage once = image;
    assombrir(image);
    EXPECT_EQ(image, once);
}

// Checks the corners and centre of a full HD image, so no band along the edges is left undarkened.
TEST(Assombrir, AFullScreenIsDarkenedToItsEdges) {
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(0xFFFFFFFF);
    assombrir(image);
    for (const QPoint coin :
         {QPoint(0, 0), QPoint(1919, 0), QPoint(0, 1079), QPoint(1919, 1079), QPoint(960, 540)})
        EXPECT_EQ(image.pixel(coin), 0xFF777777) << coin.x() << "," << coin.y();
}

TEST(Assombrir, ConvertsOtherFormatsFirst) {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(QColor(0xFF, 0xCC, 0x99));
    assombrir(image);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(3, 1), 0xFF774411);
}

// At 96 dpi a pixel is 15 twips. Centring 7320 × 3615 twips on 15360 × 11520 gives ((15360 - 7320)
// / 2, (11520 - 3615) / 2) = (4020, 3952.5). The same panel in pixels, 488 × 241 on 1024 × 768,
// gives (268, 263.5).
TEST(CentrerFond, PanelCentredOnA1024By768Screen) {
    const double twips = twipsParPixel(96);
    EXPECT_DOUBLE_EQ(twips, 15.0);
    const QPointF coin = centrerFond(QSizeF(1024 * twips, 768 * twips), QSizeF(7320, 3615));
    EXPECT_DOUBLE_EQ(coin.x(), 4020.0);
    EXPECT_DOUBLE_EQ(coin.y(), 3952.5);
    const QPointF pixels = centrerFond(QSizeF(1024, 768), QSizeF(7320 / twips, 3615 / twips));
    EXPECT_DOUBLE_EQ(pixels.x(), 268.0);
    EXPECT_DOUBLE_EQ(pixels.y(), 263.5);
}
