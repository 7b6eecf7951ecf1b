// Keyboard focus shows on the scroll bar the way it shows on the buttons, and
// Return or Enter clicks the focused button as Space does.
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWindow>

#include "screen_fixture.h"

namespace rockfling::testing {
namespace {

// Every colour in an area of the window's picture.
QSet<QRgb> colours(const QImage& image, const QRect& area) {
    QSet<QRgb> out;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) out.insert(image.pixel(x, y));
    return out;
}

class Focus : public OnScreenTest {
protected:
    void SetUp() override {
        OnScreenTest::SetUp();
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window())) << "the window never became active";
        ASSERT_EQ(QApplication::focusWidget(), widget(w().cmdExit)) << "focus starts on Exit";
    }
    void tab() { QTest::keyClick(window()->windowHandle(), Qt::Key_Tab); }
};

TEST_F(Focus, TheScrollBarShowsFocusInTheColourOfAFocusedButton) {
    const QRect bar = device_rect(w().hsbSpeed), start = device_rect(w().cmdGo);
    const QImage before = shot();
    tab();  // Exit → the scroll bar
    ASSERT_EQ(QApplication::focusWidget(), widget(w().hsbSpeed));
    const QImage focused_bar = shot();
    tab();  // → Start
    ASSERT_EQ(QApplication::focusWidget(), widget(w().cmdGo));
    const QImage focused_start = shot();

    // What focus adds to a button, and what it adds to the bar.
    const QSet<QRgb> button_focus = colours(focused_start, start) - colours(before, start);
    const QSet<QRgb> bar_focus = colours(focused_bar, bar) - colours(before, bar);
    ASSERT_FALSE(button_focus.isEmpty()) << "a focused button shows nothing";
    ASSERT_FALSE(bar_focus.isEmpty()) << "the focused scroll bar looks as before";
    EXPECT_TRUE(bar_focus.intersects(button_focus)) << "the bar's focus is drawn in other colours";
    EXPECT_EQ(colours(focused_start, bar), colours(before, bar)) << "the bar shows focus after losing it";
}

TEST_F(Focus, ReturnAndEnterClickTheFocusedButtonAndNothingElse) {
    struct Case {
        const char* what;
        int tabs;  // from Exit: 1 the scroll bar, 2 Start, 3 Stop
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool starts;  // vehicle 1 comes onto the field
    };
    const Case cases[] = {
        {"Return on Start", 2, Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter on Start", 2, Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space on Start", 2, Qt::Key_Space, Qt::NoModifier, true},
        {"Return on the scroll bar", 1, Qt::Key_Return, Qt::NoModifier, false},
        {"Return on Stop", 3, Qt::Key_Return, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        act([&] { w().cmdStop.click(); });
        host.advance(2 * mix_tick_ms());  // Stop's mix phase, over
        ASSERT_FALSE(w().imgCitadis.visible());
        widget(w().cmdExit)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < c.tabs; ++i) tab();
        QTest::keyClick(window()->windowHandle(), c.key, c.modifiers);
        EXPECT_EQ(w().imgCitadis.visible(), c.starts);
        EXPECT_EQ(w().hsbSpeed.value(), 1);
        EXPECT_FALSE(host.ended());
    }
    // On Exit, Return ends the game.
    widget(w().cmdExit)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window()->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(host.ended());
}

}  // namespace
}  // namespace rockfling::testing
