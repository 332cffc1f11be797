/*
 * Tests xpcmdbutton, a skinned command button whose caption is a child QLabel named lbl and whose
 * look is one skin cell. That cell is rest or highlighted rest by State, hot under the pointer,
 * pressed while a mouse button is held, and disabled when Enabled is false. Mouse and key input is
 * raised as signals carrying classic button, shift and key codes, and a 10 ms timer named Timer1
 * watches for the pointer leaving. BoutonEclaire is checked to click the same way under its own
 * type.
 */
#include "controls/boutoneclaire.h"
#include "controls/buttonskin.h"
#include "controls/xpcmdbutton.h"

#include <QCursor>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A 200 x 30 button at (50, 50) of a shown 300 x 130 window, so that the pointer can
// move off it and still be over the window.
class XpcmdbuttonTest : public testing::Test {
protected:
    // The window is shown and exposed first so that synthetic mouse events reach the button.
    XpcmdbuttonTest() : button(QStringLiteral("Supprimer"), &window) {
        window.resize(300, 130);
        button.setGeometry(50, 50, 200, 30);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QTimer* hoverTimer() { return button.findChild<QTimer*>(QStringLiteral("Timer1")); }
    QLabel* label() { return button.findChild<QLabel*>(QStringLiteral("lbl")); }

    QWidget window;
    xpcmdbutton button;
    // Each spy records one of the button's signals with its arguments for the tests to inspect.
    QSignalSpy clicks{&button, &xpcmdbutton::Click};
    QSignalSpy outs{&button, &xpcmdbutton::MouseOut};
    QSignalSpy downs{&button, &xpcmdbutton::MouseDown};
    QSignalSpy moves{&button, &xpcmdbutton::MouseMove};
    QSignalSpy ups{&button, &xpcmdbutton::MouseUp};
};

// Outside lies beyond the button's 200-pixel width but, at x 270 of the window, still over the
// window.
const QPoint Inside(20, 10);
const QPoint Outside(220, 10);

} // namespace

TEST_F(XpcmdbuttonTest, CaptionDefaultsToTheButtonsNameAndIsAProperty) {
    // The constructor's text becomes the caption.
    EXPECT_EQ(button.property("Caption").toString(), QStringLiteral("Supprimer"));
    EXPECT_EQ(label()->text(), QStringLiteral("Supprimer"));
    QSignalSpy changed(&button, &xpcmdbutton::CaptionChanged);
    button.setProperty("Caption", QStringLiteral("Effacer"));
    EXPECT_EQ(button.Caption(), QStringLiteral("Effacer"));
    EXPECT_EQ(changed.count(), 1);
    button.setObjectName(QStringLiteral("Autre"));
    // Renaming the object afterwards leaves the caption alone.
    EXPECT_EQ(button.Caption(), QStringLiteral("Effacer"));
}

TEST_F(XpcmdbuttonTest, TwoLineCaptionIsCentredAsABlock) {
    button.setCaption(QStringLiteral("Côte\r\nde boeuf"));
    // CR LF becomes a single LF in the label.
    EXPECT_EQ(label()->text(), QStringLiteral("Côte\nde boeuf"));
    const QRect place = label()->geometry();
    EXPECT_GE(place.height(), 2 * label()->fontMetrics().height());
    // The label's centre lands within a pixel of the button's centre, 100,15.
    EXPECT_LE(std::abs(place.center().x() - 100), 1);
    EXPECT_LE(std::abs(place.center().y() - 15), 1);
    EXPECT_EQ(label()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

TEST_F(XpcmdbuttonTest, FontPropertyReachesTheCaptionAndRecentresIt) {
    QSignalSpy changed(&button, &xpcmdbutton::FontChanged);
    QFont big = button.font();
    big.setPointSize(20);
    button.setProperty("Font", big);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(label()->font().pointSize(), 20);
    // A new font resizes the label, which is centred again.
    EXPECT_LE(std::abs(label()->geometry().center().x() - 100), 1);
}

TEST_F(XpcmdbuttonTest, StateChoosesTheRestLook) {
    QSignalSpy changed(&button, &xpcmdbutton::StateChanged);
    const std::pair<int, int> steps[] = {
        {1, CellRestHighlighted}, {7, CellRestHighlighted}, {0, CellRest}, {7, CellRest}};
    for (const auto& [state, cell] : steps) {
        button.setProperty("State", state);
        EXPECT_EQ(button.property("State").toInt(), state);
        EXPECT_EQ(button.RestCell(), cell) << state;
        EXPECT_EQ(button.shownCell(), cell) << state;
    }
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(XpcmdbuttonTest, HoverShowsTheHotLookAndLeavingRaisesMouseOutOnce) {
    QTest::mouseMove(&button, Inside);
    EXPECT_EQ(button.shownCell(), CellHot);
    ASSERT_EQ(moves.count(), 1);
    // With no mouse button held, MouseMove carries button code 0.
    EXPECT_EQ(moves.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(hoverTimer()->isActive());
    // Hovering starts Timer1 at 10 ms, and the tests call hoverTick to step it.
    EXPECT_EQ(hoverTimer()->interval(), 10);
    button.hoverTick();
    EXPECT_EQ(outs.count(), 0);
    // Point 10,10 is over the window but left of the button at 50,50.
    QTest::mouseMove(&window, QPoint(10, 10));
    button.hoverTick();
    // The tick that finds the pointer gone raises MouseOut once, restores the rest look and stops
    // the timer. Later moves over the window do not restart it.
    EXPECT_EQ(outs.count(), 1);
    EXPECT_EQ(button.shownCell(), CellRest);
    EXPECT_FALSE(hoverTimer()->isActive());
    QTest::mouseMove(&window, QPoint(12, 12));
    EXPECT_FALSE(hoverTimer()->isActive());
}

TEST_F(XpcmdbuttonTest, RealHoverTimerSeesThePointerLeave) {
    QTest::mouseMove(&button, Inside);
    QTest::mouseMove(&window, QPoint(10, 10));
    // The real 10 ms timer must notice the pointer leaving within five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return outs.count() == 1; }, 5000));
    EXPECT_EQ(button.shownCell(), CellRest);
}

TEST_F(XpcmdbuttonTest, PressAndReleaseInsideClicks) {
    QTest::mousePress(&button, Qt::LeftButton, Qt::ShiftModifier, Inside);
    EXPECT_EQ(button.shownCell(), CellPressed);
    ASSERT_EQ(downs.count(), 1);
    const QList<QVariant> down = downs.at(0);
    // MouseDown carries 1 for the left button and 1 for shift, then x and y as floats in button
    // coordinates, 20 and 10.
    EXPECT_EQ(down.at(0).toInt(), 1);
    EXPECT_EQ(down.at(1).toInt(), 1);
    EXPECT_FLOAT_EQ(down.at(2).toFloat(), 20);
    EXPECT_FLOAT_EQ(down.at(3).toFloat(), 10);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(ups.count(), 1);
    // Releasing inside after a left press raises MouseUp and Click, and the look returns to rest.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(button.shownCell(), CellRest);
}

TEST_F(XpcmdbuttonTest, ReleasedOutsideRaisesMouseUpButNoClick) {
    QTest::mousePress(&button, Qt::LeftButton, {}, Inside);
    QTest::mouseMove(&button, Outside);
    // Dragging off while held raises no MouseMove but starts the hover timer.
    EXPECT_EQ(moves.count(), 0);
    EXPECT_TRUE(hoverTimer()->isActive());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, Outside);
    EXPECT_EQ(ups.count(), 1);
    // Releasing outside still raises MouseUp, but Click needs the release inside.
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(XpcmdbuttonTest, RightButtonPressesButMovingShowsHotAndNeverClicks) {
    QTest::mousePress(&button, Qt::RightButton, {}, Inside);
    EXPECT_EQ(button.shownCell(), CellPressed);
    // The right button has code 2 and also shows the pressed cell.
    EXPECT_EQ(downs.at(0).at(0).toInt(), 2);
    QTest::mouseMove(&button, Inside + QPoint(5, 0));
    // Moving with the right button held switches to the hot look and reports button 2 in
    // MouseMove.
    EXPECT_EQ(button.shownCell(), CellHot);
    EXPECT_EQ(moves.at(0).at(0).toInt(), 2);
    QTest::mouseRelease(&button, Qt::RightButton, {}, Inside);
    EXPECT_EQ(button.shownCell(), CellRest);
    // Releasing returns to rest, and the right button raises no Click.
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(XpcmdbuttonTest, CaptionForwardsMouseInItsOwnPixelsAndClicks) {
    QTest::mousePress(label(), Qt::LeftButton, {}, QPoint(3, 4));
    ASSERT_EQ(downs.count(), 1);
    // The coordinates stay the label's own, 3,4, rather than being moved into button coordinates.
    EXPECT_FLOAT_EQ(downs.at(0).at(2).toFloat(), 3);
    EXPECT_FLOAT_EQ(downs.at(0).at(3).toFloat(), 4);
    EXPECT_EQ(button.shownCell(), CellPressed);
    QTest::mouseRelease(label(), Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(XpcmdbuttonTest, SpaceAndEnterRaiseKeyEventsButNeverClick) {
    QSignalSpy keyDowns(&button, &xpcmdbutton::KeyDown);
    QSignalSpy keyPresses(&button, &xpcmdbutton::KeyPress);
    QSignalSpy keyUps(&button, &xpcmdbutton::KeyUp);
    button.setFocus();
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_Space, 32}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_5, 53}};
    for (const auto& [key, code] : keys) {
        keyDowns.clear();
        keyUps.clear();
        QTest::keyClick(&button, key);
        ASSERT_EQ(keyDowns.count(), 1);
        // Key events carry classic codes: Space 32, Return and Enter 13, and the 5 key 53.
        EXPECT_EQ(keyDowns.at(0).at(0).toInt(), code);
        ASSERT_EQ(keyUps.count(), 1);
        EXPECT_EQ(keyUps.at(0).at(0).toInt(), code);
    }
    // KeyPress carries the character, '5' for the last key.
    EXPECT_EQ(keyPresses.last().at(0).toInt(), int('5'));
    // Neither Space nor Enter clicks the button.
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(XpcmdbuttonTest, DisabledButtonShowsItsLookAndGetsNoInput) {
    QSignalSpy changed(&button, &xpcmdbutton::EnabledChanged);
    QSignalSpy keyDowns(&button, &xpcmdbutton::KeyDown);
    button.setProperty("Enabled", false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(button.shownCell(), CellDisabled);
    // Disabling greys the caption to 161,161,146.
    EXPECT_EQ(label()->palette().color(QPalette::WindowText), QColor(161, 161, 146));
    QTest::mouseMove(&button, Inside);
    QTest::mouseClick(&button, Qt::LeftButton, {}, Inside);
    QTest::keyClick(&button, Qt::Key_Space);
    // While disabled, no mouse or key signal is raised and the look stays disabled.
    EXPECT_EQ(downs.count() + moves.count() + ups.count() + clicks.count(), 0);
    EXPECT_EQ(keyDowns.count(), 0);
    EXPECT_EQ(button.shownCell(), CellDisabled);
    button.setProperty("Enabled", true);
    // Enabling again restores the rest cell and the black caption.
    EXPECT_EQ(button.shownCell(), CellRest);
    EXPECT_EQ(label()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(BoutonEclaire, SameButtonUnderItsOwnIdentity) {
    // BoutonEclaire is built without a parent and never shown, yet it still raises Click.
    BoutonEclaire button(QStringLiteral("Consommation(0)"), nullptr);
    button.resize(73, 57);
    QSignalSpy clicks(&button, &BoutonEclaire::Click);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(clicks.count(), 1);
    // qobject_cast tells a BoutonEclaire apart from a plain xpcmdbutton.
    EXPECT_NE(qobject_cast<BoutonEclaire*>(&button), nullptr);
    xpcmdbutton plain;
    EXPECT_EQ(qobject_cast<BoutonEclaire*>(&plain), nullptr);
}
