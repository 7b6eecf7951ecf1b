// Buttons, child widgets of their window, on the offscreen platform: they
// take the mouse only while visible and enabled, a disabled one swallows the
// click, a hidden one uncovers the picture below, and a press the button lets
// through reaches no picture beneath it.
#include <gtest/gtest.h>

#include <QProxyStyle>
#include <QStyle>
#include <QTest>

#include "tests/runtime/qt_window_fixture.h"

namespace {

using namespace rockfling::testing;

TEST_F(QtWindow, AButtonTakesTheMouseOnlyWhileVisibleAndEnabled) {
    struct Case {
        bool visible, enabled, clicks;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {true, true, true}};
    auto& go = control<rf::Button>("cmdGo");
    const QPoint at = centre_of("cmdGo");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "visible " << c.visible << " enabled " << c.enabled);
        go.set_visible(c.visible);
        go.set_enabled(c.enabled);
        EXPECT_EQ(widget("cmdGo")->isEnabled(), c.enabled);
        EXPECT_EQ(widget("cmdGo")->isVisible(), c.visible);
        events.clear();
        click_at(at);
        EXPECT_EQ(events, c.clicks ? Events{"cmdGo"} : Events{});
    }
}

TEST_F(QtWindow, ADisabledButtonSwallowsTheClickAndAHiddenOneUncoversThePictureBelow) {
    control<rf::PictureBox>("picBelowButton").set_picture(solid(kGreen, {100, 40}));
    struct Case {
        bool visible, enabled;
        Events clicks;
    };
    const Case cases[] = {
        {true, true, {"cmdIdle"}},          {true, false, {}},         {false, true, {"picBelowButton"}},
        {false, false, {"picBelowButton"}}, {true, true, {"cmdIdle"}},
    };
    auto& idle = control<rf::Button>("cmdIdle");
    const QPoint at = centre_of("cmdIdle");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "visible " << c.visible << " enabled " << c.enabled);
        idle.set_visible(c.visible);
        idle.set_enabled(c.enabled);
        EXPECT_EQ(shown().pixelColor(at) == kGreen, !c.visible);
        events.clear();
        click_at(at);
        EXPECT_EQ(events, c.clicks);
    }
}

// A style whose push buttons take the mouse only inside a bevel smaller than the widget.
class InsetBevelStyle : public QProxyStyle {
public:
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        const QRect r = QProxyStyle::subElementRect(element, option, widget);
        return element == SE_PushButtonBevel ? r.adjusted(6, 6, -6, -6) : r;
    }
};

TEST_F(QtWindow, APressThatAButtonLetsThroughClicksNoPictureBelowIt) {
    InsetBevelStyle style;
    widget("cmdIdle")->setStyle(&style);
    const QRect button = rect_of("cmdIdle");
    click_at(button.topLeft() + QPoint(2, 2));  // outside the bevel: the button ignores it
    click_at(button.center());
    widget("cmdIdle")->setStyle(nullptr);
    EXPECT_EQ(events, Events{"cmdIdle"});
}

}  // namespace
