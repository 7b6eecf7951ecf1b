// Windows on the offscreen platform: pictures and labels painted by the
// window beneath the button and scroll bar widgets, stacking, mouse and
// keyboard input, the pointer, pixel geometry and the Tab cycle. Input goes
// through the window's QWindow, as the platform delivers it; what the window
// shows is read back from its backing store ("on screen") after Qt has run
// the repaints that the changes asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/image.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/pixels.h"
#include "runtime/qt/window_retirement.h"
#include "runtime/testing/test_host.h"
#include "runtime/testing/views.h"
#include "tests/common/designs.h"
#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash_design.h"
#include "windows/vehicles_library/vehicles_library_design.h"

namespace {

using rf::Kind;

// 6000 x 4500 twips is 400 x 300 pixels; positions below are noted in pixels.
constexpr rf::ControlRow kRows[] = {
    // (100,100) 100x100, on top of picBack at (150..200, 150..200)
    {.kind = Kind::Picture, .name = "picFront", .left = 1500, .top = 1500, .width = 1500, .height = 1500},
    // (150,150) 100x100
    {.kind = Kind::Picture,
     .name = "picBack",
     .left = 2250,
     .top = 2250,
     .width = 1500,
     .height = 1500,
     .flags = rf::kCrossPointer},
    {.kind = Kind::Label,
     .name = "lblInfo",
     .left = 300,
     .top = 300,
     .width = 1500,
     .height = 300,
     .caption = "Level",
     .tab_index = 2},
    {.kind = Kind::Button,
     .name = "cmdGo",
     .left = 4500,
     .top = 300,
     .width = 1200,
     .height = 450,
     .caption = "Go",
     .tab_index = 1},
    {.kind = Kind::Button,
     .name = "cmdOther",
     .left = 4500,
     .top = 900,
     .width = 1200,
     .height = 450,
     .caption = "Other",
     .tab_index = 3},
    {.kind = Kind::Button,
     .name = "cmdIdle",
     .left = 4500,
     .top = 1500,
     .width = 1200,
     .height = 450,
     .caption = "Idle"},
    // (20,260) 200x17
    rockfling::testing::level_bar(300, 3900, 5, 0),
    // (10,10) 120x40, below lblInfo
    {.kind = Kind::Picture, .name = "picBelowLabel", .left = 150, .top = 150, .width = 1800, .height = 600},
    // (290,95) 100x40, below cmdIdle
    {.kind = Kind::Picture, .name = "picBelowButton", .left = 4350, .top = 1425, .width = 1500, .height = 600},
    // (20,200) 60x40
    {.kind = Kind::Picture,
     .name = "picStretched",
     .left = 300,
     .top = 3000,
     .width = 900,
     .height = 600,
     .flags = rf::kStretch | rf::kHidden},
    {.kind = Kind::Timer, .name = "tmrTick", .interval = 100},
};
constexpr rf::WindowDesign kWindow{
    .name = "frmPanel", .caption = "Panel", .client_width = 6000, .client_height = 4500, .controls = kRows};

const QColor kRed(220, 30, 30);
const QColor kBlue(30, 30, 220);
const QColor kGreen(30, 200, 30);

// A picture of one colour, as if loaded from the assets.
rf::PictureRef solid(const QColor& colour, QSize size) {
    auto pixels = std::make_unique<rf::Image::Pixels>();
    pixels->one = QImage(size, QImage::Format_RGB32);
    pixels->one.fill(colour);
    return std::make_shared<const rf::Image>("solid", std::move(pixels));
}

// How many pixels of `image` inside `area` (all of it if null) pass `test`.
template <class Test>
int count_pixels(const QImage& image, Test&& test, QRect area = {}) {
    area = area.isNull() ? image.rect() : area & image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}
int count_colour(const QImage& image, const QColor& colour, QRect area = {}) {
    const auto same = [&](const QColor& c) { return c == colour; };
    return count_pixels(image, same, area);
}
bool is_ink(const QColor& c) { return std::max({c.red(), c.green(), c.blue()}) < 128; }

// What a window shows once Qt has run the repaints that changes asked for:
// its backing store, as flushed to the (offscreen) screen.
QImage on_screen(QWidget* window) {
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage();
}

class QtWindow : public ::testing::Test {
protected:
    void SetUp() override {
        slot.show();
        QCoreApplication::processEvents();
        ASSERT_NE(view(), nullptr);
        ASSERT_NE(window()->windowHandle(), nullptr);
        ASSERT_EQ(window()->size(), QSize(400, 300));
        events.clear();
    }
    void TearDown() override {
        slot.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    rf::QtFormView* view() { return dynamic_cast<rf::QtFormView*>(slot->view()); }
    QWidget* window() { return view()->window(); }
    template <class T>
    T& control(std::string_view name) {
        return slot->get<T>(name);
    }
    QWidget* widget(std::string_view name) { return rf::widget_of(*slot->find(name)); }
    QScrollBar* bar() { return qobject_cast<QScrollBar*>(widget("hsbLevel")); }
    // Where a control is on the window: its widget, or where the window paints it.
    QRect rect_of(std::string_view name) {
        const rf::Control& c = *slot->find(name);
        if (QWidget* w = rf::widget_of(c)) return w->geometry();
        return rf::painted_rect(c);
    }
    QImage shown() { return on_screen(window()); }
    QColor background() { return window()->palette().color(QPalette::Window); }

    // Mouse input the way the platform delivers it, at window pixels.
    QWindow* handle() { return window()->windowHandle(); }
    void click_at(QPoint p) { QTest::mouseClick(handle(), Qt::LeftButton, {}, p); }
    QPoint centre_of(std::string_view name) { return rect_of(name).center(); }
    Qt::CursorShape pointer() { return window()->cursor().shape(); }

    rf::TestHost host{/*widgets=*/true};
    rf::Runtime rt{host};
    std::vector<std::string> events;  // "picFront", "cmdGo", "hsbLevel=6", "resize", "unload"
    rf::FormSlot slot{rt, kWindow, [this](rf::Form& f) {
                          for (const auto& c : f.controls()) {
                              const std::string name = c->name();
                              if (auto* p = dynamic_cast<rf::PictureBox*>(c.get()))
                                  p->on_click = [this, name] { events.push_back(name); };
                              if (auto* b = dynamic_cast<rf::Button*>(c.get()))
                                  b->on_click = [this, name] { events.push_back(name); };
                              if (auto* s = dynamic_cast<rf::ScrollBar*>(c.get()))
                                  s->on_change = [this, s] {
                                      events.push_back("hsbLevel=" + std::to_string(s->value()));
                                  };
                          }
                          f.on_resize = [this] { events.push_back("resize"); };
                          f.on_unload = [this] { events.push_back("unload"); };
                      }};
};

using Events = std::vector<std::string>;

// ---- Stacking and clicks ------------------------------------------------

TEST_F(QtWindow, TheFirstRowIsOnTopAndTakesTheClickWhereControlsOverlap) {
    control<rf::PictureBox>("picFront").set_picture(solid(kRed, {100, 100}));
    control<rf::PictureBox>("picBack").set_picture(solid(kBlue, {100, 100}));
    ASSERT_EQ(rect_of("picFront"), QRect(100, 100, 100, 100));
    ASSERT_EQ(rect_of("picBack"), QRect(150, 150, 100, 100));
    struct Case {
        QPoint at;
        QColor colour;
        Events clicks;
    };
    const Case cases[] = {
        {{175, 175}, kRed, {"picFront"}},  // the overlap
        {{125, 125}, kRed, {"picFront"}},
        {{225, 225}, kBlue, {"picBack"}},
        {{225, 125}, background(), {}},  // beside both
    };
    const QImage drawn = window()->grab().toImage();
    const QImage screen = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        EXPECT_EQ(drawn.pixelColor(c.at), c.colour);
        EXPECT_EQ(screen.pixelColor(c.at), c.colour);
        events.clear();
        click_at(c.at);
        EXPECT_EQ(events, c.clicks);
    }
}

TEST_F(QtWindow, AHiddenPictureTakesNoClickAndTheOneBelowDoes) {
    control<rf::PictureBox>("picFront").set_picture(solid(kRed, {100, 100}));
    control<rf::PictureBox>("picBack").set_picture(solid(kBlue, {100, 100}));
    control<rf::PictureBox>("picFront").hide();
    QImage screen = shown();
    EXPECT_EQ(screen.pixelColor(175, 175), kBlue);
    EXPECT_EQ(screen.pixelColor(125, 125), background());
    EXPECT_EQ(count_colour(screen, kRed), 0);

    click_at({175, 175});  // the overlap: the picture below
    click_at({125, 125});  // picFront alone: nothing there now
    EXPECT_EQ(events, Events{"picBack"});

    control<rf::PictureBox>("picFront").show();
    screen = shown();
    EXPECT_EQ(screen.pixelColor(175, 175), kRed);
    EXPECT_EQ(count_colour(screen, kRed), 100 * 100);
    click_at({175, 175});
    EXPECT_EQ(events, (Events{"picBack", "picFront"}));
}

TEST_F(QtWindow, StackingAndVisibilityFollowTheModelAfterChanges) {
    auto& front = control<rf::PictureBox>("picFront");
    auto& back = control<rf::PictureBox>("picBack");
    front.set_picture(solid(kRed, {100, 100}));
    back.set_picture(solid(kBlue, {100, 100}));
    shown();
    // Showing or moving the lower control does not lift it.
    back.hide();
    back.show();
    back.move(1500, 1500, 1500, 1500);  // exactly under picFront
    front.set_left(1515);
    EXPECT_EQ(rect_of("picBack"), QRect(100, 100, 100, 100));
    EXPECT_EQ(rect_of("picFront"), QRect(101, 100, 100, 100));
    const QImage screen = shown();
    EXPECT_EQ(screen.pixelColor(150, 150), kRed);
    EXPECT_EQ(screen.pixelColor(100, 150), kBlue);  // the column picFront left
    // Nothing is left where picBack was before.
    EXPECT_EQ(count_colour(screen, kBlue), 100);
    EXPECT_EQ(count_colour(screen, kRed), 100 * 100);

    click_at({150, 150});
    click_at({100, 150});
    EXPECT_EQ(events, (Events{"picFront", "picBack"}));
}

TEST_F(QtWindow, ALabelShowsItsCaptionInsideItsRectangleWhileVisible) {
    auto& info = control<rf::Label>("lblInfo");
    const QRect inside = rect_of("lblInfo");
    ASSERT_EQ(inside, QRect(20, 20, 100, 20));
    struct Step {
        const char* what;
        std::function<void()> act;
        bool ink;
    };
    const Step steps[] = {
        {"as designed", [] {}, true},
        {"no caption", [&] { info.set_caption(""); }, false},
        {"caption back", [&] { info.set_caption("Level"); }, true},
        {"hidden", [&] { info.hide(); }, false},
        {"shown", [&] { info.show(); }, true},
        {"too long to fit", [&] { info.set_caption("Level one hundred and twenty-three thousand"); }, true},
        {"moved", [&] { info.move(300, 1200, 1500, 300); }, true},  // to (20,80)
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const QImage screen = shown();
        const QRect now = rect_of("lblInfo");
        EXPECT_EQ(count_pixels(screen, is_ink, now) > 0, step.ink);
        // Nothing drawn around it, where it was, or past its edge.
        const QRect around = inside.united(now).adjusted(-10, -10, 10, 10);
        EXPECT_EQ(count_pixels(screen, is_ink, around) - count_pixels(screen, is_ink, now), 0);
    }
}

TEST_F(QtWindow, ALabelTakesTheClickAndDoesNothing) {
    // lblInfo (20,20 100x20) lies on picBelowLabel (10,10 120x40).
    click_at({30, 30});
    EXPECT_TRUE(events.empty());
    click_at({30, 45});  // below the label, on the picture
    EXPECT_EQ(events, Events{"picBelowLabel"});
    control<rf::Label>("lblInfo").hide();
    click_at({30, 30});
    EXPECT_EQ(events, (Events{"picBelowLabel", "picBelowLabel"}));
}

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

TEST_F(QtWindow, APressAndItsReleaseAreOneClickWhereverThePictureWentMeanwhile) {
    struct Case {
        const char* what;
        QPoint release_at;
        bool move_away;  // the program moves the picture between press and release
    };
    const Case cases[] = {
        {"same place", {125, 125}, false},
        {"picture moved away", {125, 125}, true},
        {"released over another picture", {225, 225}, false},
        {"released outside every control", {390, 290}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& front = control<rf::PictureBox>("picFront");
        front.move(1500, 1500, 1500, 1500);
        events.clear();
        QTest::mousePress(handle(), Qt::LeftButton, {}, {125, 125});
        EXPECT_TRUE(events.empty());  // nothing on the press
        if (c.move_away) front.move(4500, 3000, 1500, 1500);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, c.release_at);
        EXPECT_EQ(events, Events{"picFront"});
    }
}

TEST_F(QtWindow, ADoubleClickOnAPictureIsTwoClicks) {
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, {125, 125});
    EXPECT_EQ(events, (Events{"picFront", "picFront"}));

    // The same sequence as separate events to the window: press, release,
    // double click, release.
    events.clear();
    QTest::mousePress(window(), Qt::LeftButton, {}, {125, 125});
    QTest::mouseRelease(window(), Qt::LeftButton, {}, {125, 125});
    QTest::mouseDClick(window(), Qt::LeftButton, {}, {125, 125});
    QTest::mouseRelease(window(), Qt::LeftButton, {}, {125, 125});
    EXPECT_EQ(events, (Events{"picFront", "picFront"}));

    // Only the left button clicks.
    events.clear();
    QTest::mouseClick(handle(), Qt::RightButton, {}, {125, 125});
    QTest::mouseDClick(handle(), Qt::RightButton, {}, {125, 125});
    EXPECT_TRUE(events.empty());
}

// ---- Geometry and drawing ----------------------------------------------

TEST_F(QtWindow, APaintedRectangleIsTheModelsTwipsRoundedToPixels) {
    struct Case {
        float left, top, width, height;
        QRect px;
    };
    const Case cases[] = {
        {1007, 0, 1500, 300, {67, 0, 100, 20}},
        {1012.5f, 7.5f, 22.4f, 22.6f, {68, 1, 1, 2}},  // halves round away from zero
        {-480.5f, -7.4f, 15, 0, {-32, 0, 1, 0}},
        {0.1f, 14.9f, -300, 100000, {0, 1, 0, 6667}},        // no negative size
        {-480.5f, 4492.6f, 1500, 300, {-32, 300, 100, 20}},  // past the window's corner
        {5999.4f, 4485, 60, 60, {400, 299, 4, 4}},
    };
    // Larger than any case: the picture fills the whole rectangle.
    auto& back = control<rf::PictureBox>("picBack");
    back.set_picture(solid(kBlue, {200, 200}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top << ", " << c.width << ", " << c.height);
        back.move(c.left, c.top, c.width, c.height);
        EXPECT_EQ(rect_of("picBack"), c.px);
        EXPECT_EQ(back.left(), c.left);  // the model keeps what was written
        // Exactly those pixels show it, and nothing is left where it was.
        const QImage screen = shown();
        const QRect visible = c.px & screen.rect();
        EXPECT_EQ(count_colour(screen, kBlue), visible.width() * visible.height());
        EXPECT_EQ(count_colour(screen, kBlue, visible), visible.width() * visible.height());
    }
}

TEST_F(QtWindow, AssigningAPictureResizesTheControlToThePicture) {
    control<rf::PictureBox>("picBack").set_picture(rf::Image::load("imgPix19.bmp"));
    ASSERT_EQ(control<rf::PictureBox>("picBack").width(), 61 * 15.0f) << "pictures not embedded";
    EXPECT_EQ(rect_of("picBack"), QRect(150, 150, 61, 55));
}

TEST_F(QtWindow, APictureShowsAtItsOwnSizeInTheWindowsColourOrStretchedToTheControl) {
    // picFront (on top of the blue picBack) gets a smaller picture, then
    // its old size back; picStretched scales its picture to the control.
    control<rf::PictureBox>("picBack").set_picture(solid(kBlue, {100, 100}));
    auto& front = control<rf::PictureBox>("picFront");
    front.set_picture(solid(kRed, {10, 10}));
    EXPECT_EQ(rect_of("picFront"), QRect(100, 100, 10, 10));
    front.move(front.left(), front.top(), 1500, 1500);
    auto& stretched = control<rf::PictureBox>("picStretched");
    stretched.show();
    stretched.set_picture(solid(kGreen, {10, 10}));
    EXPECT_EQ(rect_of("picStretched"), QRect(20, 200, 60, 40));

    const QImage screen = shown();
    EXPECT_EQ(count_colour(screen, kRed, {100, 100, 100, 100}), 10 * 10);
    EXPECT_EQ(count_colour(screen, kRed, {100, 100, 10, 10}), 10 * 10);  // top left
    // The rest is the window's colour, over the picture below too.
    EXPECT_EQ(count_colour(screen, background(), {100, 100, 100, 100}), 100 * 100 - 10 * 10);
    EXPECT_EQ(count_colour(screen, kBlue), 100 * 100 - 50 * 50);
    EXPECT_EQ(count_colour(screen, kGreen), 60 * 40);
    EXPECT_EQ(count_colour(screen, kGreen, {20, 200, 60, 40}), 60 * 40);
}

// ---- Window size and closing --------------------------------------------

TEST_F(QtWindow, AResizeFromCodeRaisesOneResizeEvenOffThePixelGrid) {
    slot->resize(6010 + 120, 4500 + 390);  // 400.67 pixels wide
    EXPECT_EQ(events, Events{"resize"});
    EXPECT_EQ(window()->width(), 401);
    EXPECT_EQ(slot->client_width(), 6010.0f);  // what was asked, not the pixel grid
    slot->resize(slot->width(), slot->height());
    EXPECT_EQ(events, Events{"resize"});
}

TEST_F(QtWindow, APlayerResizeReachesTheModelAsOneResize) {
    window()->resize(500, 320);
    EXPECT_EQ(events, Events{"resize"});
    EXPECT_EQ(slot->client_width(), 7500.0f);
    EXPECT_EQ(slot->height(), 4800.0f + 390);
}

TEST_F(QtWindow, ClosingTheWindowUnloadsIt) {
    QPointer<QWidget> w = window();
    w->close();
    EXPECT_EQ(events, Events{"unload"});
    EXPECT_FALSE(slot.loaded());
    EXPECT_FALSE(w->isVisible());
    // It stays a moment, hidden, for assistive clients still asking about it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    rf::delete_retired_windows();
    EXPECT_TRUE(w.isNull());
}

// ---- Scroll bar ---------------------------------------------------------

TEST_F(QtWindow, ScrollBarKeysStepByOneAndJumpToTheEnds) {
    struct Case {
        int start;
        Qt::Key key;
        int value;
    };
    const Case cases[] = {
        {5, Qt::Key_Right, 6},   {5, Qt::Key_Down, 6},   {5, Qt::Key_PageDown, 6}, {5, Qt::Key_Left, 4},
        {5, Qt::Key_Up, 4},      {5, Qt::Key_PageUp, 4}, {5, Qt::Key_Home, 1},     {5, Qt::Key_End, 10},
        {10, Qt::Key_Right, 10}, {1, Qt::Key_Left, 1},   {1, Qt::Key_Home, 1},     {10, Qt::Key_End, 10},
    };
    ASSERT_EQ(window()->focusWidget(), bar());
    auto& level = control<rf::ScrollBar>("hsbLevel");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " key "
                                        << QKeySequence(c.key).toString().toStdString());
        level.set_value(c.start);
        events.clear();
        QTest::keyClick(window()->focusWidget(), c.key);
        EXPECT_EQ(level.value(), c.value);
        EXPECT_EQ(bar()->value(), c.value);
        EXPECT_EQ(events, c.value == c.start ? Events{} : Events{"hsbLevel=" + std::to_string(c.value)});
    }
}

// The middle of an arrow of the bar, in window pixels.
QPoint arrow_of(QScrollBar* bar, QStyle::SubControl arrow) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, arrow, bar);
    return bar->mapTo(bar->window(), r.center());
}

TEST_F(QtWindow, EachClickOnAScrollBarArrowStepsOnceAndRaisesOneChange) {
    const QPoint add = arrow_of(bar(), QStyle::SC_ScrollBarAddLine);
    const QPoint sub = arrow_of(bar(), QStyle::SC_ScrollBarSubLine);
    ASSERT_LT(sub.x(), add.x());
    click_at(add);
    click_at(add);
    click_at(sub);
    EXPECT_EQ(events, (Events{"hsbLevel=6", "hsbLevel=7", "hsbLevel=6"}));
    EXPECT_EQ(control<rf::ScrollBar>("hsbLevel").value(), 6);
    EXPECT_EQ(bar()->value(), 6);

    control<rf::ScrollBar>("hsbLevel").set_value(10);
    events.clear();
    click_at(add);  // already at the end
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(control<rf::ScrollBar>("hsbLevel").value(), 10);
}

TEST_F(QtWindow, AnAssignmentMovesTheBarWithoutASecondChange) {
    auto& level = control<rf::ScrollBar>("hsbLevel");
    level.set_value(8);
    EXPECT_EQ(bar()->value(), 8);
    level.set_value(80);
    EXPECT_EQ(bar()->value(), 10);
    EXPECT_EQ(events, (Events{"hsbLevel=8", "hsbLevel=10"}));

    // Assigning from inside the Change handler nests once, no echo from the widget.
    level.on_change = [&] {
        events.push_back("hsbLevel=" + std::to_string(level.value()));
        if (level.value() == 3) level.set_value(2);
    };
    events.clear();
    level.set_value(3);
    EXPECT_EQ(events, (Events{"hsbLevel=3", "hsbLevel=2"}));
    EXPECT_EQ(bar()->value(), 2);
}

TEST_F(QtWindow, DraggingTheScrollBarThumbRaisesOneChangeOnRelease) {
    QStyleOptionSlider opt;
    opt.initFrom(bar());
    opt.orientation = Qt::Horizontal;
    opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar()->minimum();
    opt.maximum = bar()->maximum();
    opt.sliderPosition = opt.sliderValue = bar()->value();
    opt.singleStep = opt.pageStep = 1;
    const QRect thumb = bar()->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar());
    ASSERT_FALSE(thumb.isEmpty());
    const QPoint from = bar()->mapTo(window(), thumb.center());
    const QPoint to = bar()->mapTo(window(), QPoint(bar()->width() - 2, thumb.center().y()));

    QTest::mousePress(handle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(handle(), from + QPoint(10, 0));
    QTest::mouseMove(handle(), to);
    EXPECT_TRUE(events.empty());
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, to);
    EXPECT_EQ(events, Events{"hsbLevel=10"});
    EXPECT_EQ(control<rf::ScrollBar>("hsbLevel").value(), 10);
}

// ---- Focus --------------------------------------------------------------

TEST_F(QtWindow, TabCyclesThroughTheFocusableControlsInTabIndexOrder) {
    EXPECT_EQ(window()->focusWidget(), widget("hsbLevel"));
    const std::vector<std::string> cycle = {"cmdGo", "cmdOther", "hsbLevel", "cmdGo"};
    for (const std::string& next : cycle) {
        QTest::keyClick(window()->focusWidget(), Qt::Key_Tab);
        ASSERT_NE(window()->focusWidget(), nullptr);
        EXPECT_EQ(window()->focusWidget()->objectName().toStdString(), next);
    }
}

TEST_F(QtWindow, OnlyRowsWithATabIndexTakeFocus) {
    struct Case {
        const char* name;
        bool focus;
    };
    const Case cases[] = {{"cmdIdle", false}, {"cmdGo", true}, {"cmdOther", true}, {"hsbLevel", true}};
    for (const Case& c : cases) EXPECT_EQ(widget(c.name)->focusPolicy() != Qt::NoFocus, c.focus) << c.name;
    // Pictures and labels have no widget to focus, a Tab index or not.
    for (const char* name : {"picFront", "picBack", "lblInfo"}) EXPECT_EQ(widget(name), nullptr) << name;
}

// ---- Pointer ------------------------------------------------------------

TEST_F(QtWindow, TheCrossHairShowsOverAPictureThatAsksForItWhereNothingCoversIt) {
    struct Case {
        const char* what;
        QPoint at;
        bool cross;
    };
    const Case cases[] = {
        {"picBack", {225, 225}, true},
        {"picFront over picBack", {175, 175}, false},
        {"picBack again", {240, 160}, true},
        {"nothing", {260, 280}, false},
        {"picBack from outside", {249, 249}, true},
        {"picFront", {125, 125}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseMove(handle(), c.at);
        EXPECT_EQ(pointer(), c.cross ? Qt::BitmapCursor : Qt::ArrowCursor);
    }
    // A button or scroll bar keeps its own pointer while the window shows the cross-hair.
    QTest::mouseMove(handle(), {225, 225});
    ASSERT_EQ(pointer(), Qt::BitmapCursor);
    for (const char* name : {"cmdGo", "hsbLevel"}) EXPECT_EQ(widget(name)->cursor().shape(), Qt::ArrowCursor) << name;
}

TEST_F(QtWindow, TheCrossHairFollowsPicturesMovingUnderAStillPointer) {
    auto& front = control<rf::PictureBox>("picFront");
    auto& back = control<rf::PictureBox>("picBack");
    struct Step {
        const char* what;
        std::function<void()> act;
        bool cross;
    };
    const Step steps[] = {
        {"over picBack", [] {}, true},
        {"picBack moved away", [&] { back.set_left(4500); }, false},
        {"picBack back", [&] { back.set_left(2250); }, true},
        {"picFront moved over it", [&] { front.move(3000, 3000, 1500, 1500); }, false},
        {"picFront hidden", [&] { front.hide(); }, true},
        {"picBack hidden", [&] { back.hide(); }, false},
        {"picBack shown", [&] { back.show(); }, true},
    };
    QTest::mouseMove(handle(), {1, 1});  // the pointer may rest there from before
    QTest::mouseMove(handle(), {225, 225});
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(pointer(), step.cross ? Qt::BitmapCursor : Qt::ArrowCursor);
    }
}

// ---- The game's window designs ------------------------------------------

// The window paints pictures and labels beneath its buttons and scroll bars.
TEST(WindowDesigns, ButtonsAndScrollBarsComeBeforeEveryPictureAndLabel) {
    const rf::WindowDesign* designs[] = {&rockfling::kMainWindowDesign, &rockfling::kSplashDesign,
                                         &rockfling::kVehiclesLibraryDesign};
    for (const rf::WindowDesign* d : designs) {
        SCOPED_TRACE(std::string(d->name));
        std::ptrdiff_t last_widget = -1, first_painted = std::ssize(d->controls);
        for (std::ptrdiff_t i = 0; i < std::ssize(d->controls); ++i) {
            const Kind k = d->controls[std::size_t(i)].kind;
            if (k == Kind::Button || k == Kind::ScrollBar) last_widget = i;
            if ((k == Kind::Picture || k == Kind::Label) && first_painted == std::ssize(d->controls)) first_painted = i;
        }
        EXPECT_LT(last_widget, first_painted);
        EXPECT_EQ(rf::painted_over_a_widget(*d), "");
    }
}

TEST(WindowDesigns, APictureOrLabelBeforeAButtonOrScrollBarItOverlapsIsReported) {
    // Twips; A is 0..300 square.
    const rf::ControlRow picA{.kind = Kind::Picture, .name = "picA", .width = 300, .height = 300};
    const rf::ControlRow lblA{.kind = Kind::Label, .name = "lblA", .width = 300, .height = 300};
    const rf::ControlRow cmdOver{
        .kind = Kind::Button, .name = "cmdOver", .left = 285, .top = 285, .width = 300, .height = 300};
    const rf::ControlRow cmdBeside{.kind = Kind::Button, .name = "cmdBeside", .left = 300, .width = 300, .height = 300};
    const rf::ControlRow hsbOver{.kind = Kind::ScrollBar, .name = "hsbOver", .top = 200, .width = 600, .height = 255};
    const rf::ControlRow picB{
        .kind = Kind::Picture, .name = "picB", .left = 100, .top = 100, .width = 300, .height = 300};
    const rf::ControlRow tmr{.kind = Kind::Timer, .name = "tmr", .interval = 10};
    struct Case {
        std::vector<rf::ControlRow> rows;
        std::string report;
    };
    const Case cases[] = {
        {{picA, cmdOver}, "picA over cmdOver"},
        {{cmdOver, picA}, ""},
        {{picA, cmdBeside}, ""},  // edges touching
        {{lblA, tmr, hsbOver}, "lblA over hsbOver"},
        {{picA, picB}, ""},
        {{cmdBeside, picA, picB, cmdOver}, "picA over cmdOver"},
        {{cmdOver, picB, lblA, hsbOver}, "picB over hsbOver"},
    };
    for (const Case& c : cases) {
        const rf::WindowDesign d{
            .name = "frmTest", .caption = "Test", .client_width = 1000, .client_height = 1000, .controls = c.rows};
        EXPECT_EQ(rf::painted_over_a_widget(d), c.report) << c.report;
    }
}

// The main window as designed, on its own, to look at its captions.
class MainWindowDesign : public ::testing::Test {
protected:
    void SetUp() override {
        slot.show();
        ASSERT_NE(view(), nullptr);
    }
    void TearDown() override {
        slot.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    rf::QtFormView* view() { return dynamic_cast<rf::QtFormView*>(slot->view()); }
    QRect rect_of(std::string_view name) { return rf::painted_rect(*slot->find(name)); }
    // The rows of `area` with a pixel of another colour than `back`.
    std::vector<int> text_rows(const QImage& screen, const QRect& area, const QColor& back) {
        std::vector<int> rows;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (count_pixels(screen, [&](const QColor& c) { return c != back; }, {area.left(), y, area.width(), 1}) > 0)
                rows.push_back(y - area.top());
        return rows;
    }

    rf::TestHost host{/*widgets=*/true};
    rf::Runtime rt{host};
    rf::FormSlot slot{rt, rockfling::kMainWindowDesign};
};

TEST_F(MainWindowDesign, TheCoverWrapsItsBlanksAndSaysLoadingOnItsSecondLine) {
    auto& cover = slot->get<rf::Label>("lblCoverup1");
    cover.show();
    const QRect area = rect_of("lblCoverup1");
    cover.set_caption("Loading...");
    const std::vector<int> alone = text_rows(on_screen(view()->window()), area, Qt::black);
    cover.set_caption(rockfling::kCoverCaption);
    const std::vector<int> covered = text_rows(on_screen(view()->window()), area, Qt::black);
    ASSERT_FALSE(alone.empty());
    ASSERT_FALSE(covered.empty()) << "no text in the cover";
    // The same line of text, one line further down.
    const double line = QFontMetricsF(rf::to_qfont({})).lineSpacing();
    const int shift = covered.front() - alone.front();
    EXPECT_EQ(covered.size(), alone.size());
    EXPECT_GT(shift, 0.5 * line);
    EXPECT_LT(shift, 1.5 * line);
}

TEST_F(MainWindowDesign, TheInstructionsWrapIntoTwoLines) {
    const QImage screen = on_screen(view()->window());
    // Its last row lies under the bottom strip (the instructions are the last row of the design).
    QRect area = rect_of("lblInstructions");
    area.setBottom(std::min(area.bottom(), rect_of("imgStripBottom").top() - 1));
    const std::vector<int> rows = text_rows(screen, area, Qt::white);
    ASSERT_FALSE(rows.empty()) << "no text in the instructions";
    // Two lines of text with the gap between them.
    const double line = QFontMetricsF(rf::to_qfont({})).lineSpacing();
    EXPECT_LT(rows.front(), 0.5 * line);
    EXPECT_GT(rows.back(), line);
    EXPECT_LT(rows.back(), 2 * line);
    EXPECT_LT(rows.size(), std::size_t(rows.back() - rows.front() + 1));
}

TEST_F(MainWindowDesign, TheHitsCaptionPutsItsSlashBetweenTheCountAndTheTarget) {
    const QImage screen = on_screen(view()->window());
    const QRect desc = rect_of("lblHitsDescCitadis");
    const QRect count = rect_of("lblHitsCitadis");
    const QRect target = rect_of("lblTotalHitsCitadis");
    ASSERT_LT(count.right(), target.left());
    // The gap between the two, as far as the caption reaches.
    const QRect gap(count.right() + 1, desc.top(), std::min(target.left(), desc.right() + 1) - count.right() - 1,
                    desc.height());
    ASSERT_GT(gap.width(), 0);
    EXPECT_FALSE(text_rows(screen, gap, Qt::black).empty()) << "no slash in the gap";
}

}  // namespace
