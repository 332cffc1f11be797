/*
 * Tests two window helpers. PeindreFondFenetre stretches a window and its PictureBox over the
 * primary screen, paints a darkened backdrop into the picture and centres a panel on it.
 * CalculerTwipsParPixel turns the vertical logical DPI into twips per pixel.
 */
#include "controls/librairiegraphique.h"
#include "controls/picturebox.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace Librairie_Graphique;

TEST(PeindreFondFenetre, CoversTheScreenDarkensAndCentresThePanel) {
    QWidget window;
    PictureBox dessin(&window);
    QWidget fond(&dessin);
    fond.resize(488, 241);
    PeindreFondFenetre(dessin, fond);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.geometry(), screen);
    EXPECT_EQ(dessin.geometry(), QRect(QPoint(0, 0), screen.size()));
    // The 488 x 241 panel is centred by halving the spare room on each axis, rounded down by
    // integer division.
    EXPECT_EQ(fond.pos(), QPoint((screen.width() - 488) / 2, (screen.height() - 241) / 2));
    const QImage picture = dessin.picture();
    ASSERT_EQ(picture.size(), screen.size());
    // Offscreen there is no picture of the screen: a plain background, darkened.
    const QRgb plain = window.palette().color(QPalette::Window).rgb() & 0xFF777777;
    EXPECT_EQ(picture.pixel(0, 0), plain);
    EXPECT_EQ(picture.pixel(screen.width() - 1, screen.height() - 1), plain);
}

TEST(CalculerTwipsParPixel, FifteenAtNinetySixDotsPerInch) {
    QWidget window;
    // An inch is 1440 twips, so at 96 dots per inch each pixel is 15 twips.
    EXPECT_DOUBLE_EQ(CalculerTwipsParPixel(window), 1440.0 / window.logicalDpiY());
}
