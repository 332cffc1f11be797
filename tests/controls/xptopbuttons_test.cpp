/*
 * Drives the title-bar button with simulated mouse events and property writes. It checks that the
 * look follows hover, press and the Enabled property. It checks that Click fires only when both
 * press and release land inside the button. It checks that the Value property stays within 0 to 3.
 */
#include "controls/xptopbuttons.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(Xptopbuttons, LooksFollowThePointerAndClickNeedsPressAndReleaseInside) {
    QWidget window;
    window.resize(100, 60);
    xptopbuttons button(&window);
    button.move(40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(&button, &xptopbuttons::Click);
    // A new button is 21 by 21 pixels, with Value 0 and the Normal look.
    EXPECT_EQ(button.size(), QSize(21, 21));
    EXPECT_EQ(button.Value(), 0);
    EXPECT_EQ(button.look(), TitleButtonLook::Normal);
    QTest::mouseMove(&button, QPoint(10, 10));
    EXPECT_EQ(button.look(), TitleButtonLook::Hot);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(button.look(), TitleButtonLook::Pressed);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(10, 10));
    // x = 30 lies past the 21-pixel width, so moving out while pressed drops the look back to
    // Normal and the release there emits no Click.
    QTest::mouseMove(&button, QPoint(30, 10));
    EXPECT_EQ(button.look(), TitleButtonLook::Normal);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(clicks.count(), 1);
    // Disabling through the property system gives the Disabled look, and a full click afterwards
    // emits nothing.
    button.setProperty("Enabled", false);
    EXPECT_EQ(button.look(), TitleButtonLook::Disabled);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Xptopbuttons, ValueIsAPropertyKeptWithinTheFourStrips) {
    xptopbuttons button;
    QSignalSpy changed(&button, &xptopbuttons::ValueChanged);
    button.setProperty("Value", 3);
    EXPECT_EQ(button.Value(), 3);
    // 9 is past the last strip, so Value stays 3; the spy still counts two ValueChanged emissions,
    // one for each set call.
    button.setValue(9);
    EXPECT_EQ(button.Value(), 3);
    EXPECT_EQ(changed.count(), 2);
}
