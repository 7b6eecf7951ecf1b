// Windows with real widgets on the offscreen platform: stacking, mouse and
// keyboard input routed by Qt, widget geometry and the Tab cycle. Input goes
// through the window's QWindow, so Qt picks the receiving widget itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "runtime/controls/button.h"
#include "runtime/controls/form.h"
#include "runtime/controls/image.h"
#include "runtime/controls/label.h"
#include "runtime/controls/picture_box.h"
#include "runtime/controls/qt_views.h"
#include "runtime/controls/scroll_bar.h"
#include "runtime/services/runtime.h"
#include "runtime/services/test_host.h"

namespace {

using rf::Kind;

// 6000 x 4500 twips is 400 x 300 pixels; positions below are noted in pixels.
constexpr rf::ControlRow kRows[] = {
    // (100,100) 100x100, on top of picBack at (150..200, 150..200)
    {.kind = Kind::Picture, .name = "picFront", .left = 1500, .top = 1500, .width = 1500, .height = 1500},
    // (150,150) 100x100
    {.kind = Kind::Picture, .name = "picBack", .left = 2250, .top = 2250, .width = 1500, .height = 1500},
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
    {.kind = Kind::ScrollBar,
     .name = "hsbLevel",
     .left = 300,
     .top = 3900,
     .width = 3000,
     .height = 255,
     .min = 1,
     .max = 10,
     .value = 5,
     .tab_index = 0},
    {.kind = Kind::Timer, .name = "tmrTick", .interval = 100},
};
constexpr rf::WindowDesign kWindow{
    .name = "frmPanel", .caption = "Panel", .client_width = 6000, .client_height = 4500, .controls = kRows};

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
    QWidget* widget(std::string_view name) { return view()->widget_of(*slot->find(name)); }
    QScrollBar* bar() { return qobject_cast<QScrollBar*>(widget("hsbLevel")); }

    // Mouse input the way the platform delivers it, at window pixels.
    QWindow* handle() { return window()->windowHandle(); }
    void click_at(QPoint p) { QTest::mouseClick(handle(), Qt::LeftButton, {}, p); }
    QPoint centre_of(std::string_view name) { return widget(name)->geometry().center(); }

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
    EXPECT_EQ(window()->childAt(175, 175), widget("picFront"));
    EXPECT_EQ(window()->childAt(125, 125), widget("picFront"));
    EXPECT_EQ(window()->childAt(225, 225), widget("picBack"));

    click_at({175, 175});
    EXPECT_EQ(events, Events{"picFront"});
    click_at({225, 225});
    EXPECT_EQ(events, (Events{"picFront", "picBack"}));
}

TEST_F(QtWindow, AHiddenPictureTakesNoClickAndTheOneBelowDoes) {
    control<rf::PictureBox>("picFront").hide();
    EXPECT_TRUE(widget("picFront")->isHidden());
    EXPECT_EQ(window()->childAt(175, 175), widget("picBack"));

    click_at({175, 175});  // the overlap: the picture below
    click_at({125, 125});  // picFront alone: nothing there now
    EXPECT_EQ(events, Events{"picBack"});

    control<rf::PictureBox>("picFront").show();
    click_at({175, 175});
    EXPECT_EQ(events, (Events{"picBack", "picFront"}));
}

TEST_F(QtWindow, StackingAndVisibilityFollowTheModelAfterChanges) {
    auto& front = control<rf::PictureBox>("picFront");
    auto& back = control<rf::PictureBox>("picBack");
    // Showing or moving the lower control does not lift it.
    back.hide();
    back.show();
    back.move(1500, 1500, 1500, 1500);  // exactly under picFront
    front.set_left(1515);
    EXPECT_EQ(widget("picBack")->geometry(), QRect(100, 100, 100, 100));
    EXPECT_EQ(window()->childAt(150, 150), widget("picFront"));
    EXPECT_EQ(window()->childAt(100, 150), widget("picBack"));  // the column picFront left

    control<rf::Label>("lblInfo").hide();
    EXPECT_FALSE(widget("lblInfo")->isVisible());
    control<rf::Label>("lblInfo").show();
    EXPECT_TRUE(widget("lblInfo")->isVisible());
    EXPECT_EQ(window()->childAt(30, 30), widget("lblInfo"));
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

    // The same sequence as separate events: press, release, double click, release.
    events.clear();
    QWidget* pic = widget("picFront");
    QTest::mousePress(pic, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(pic, Qt::LeftButton, {}, {5, 5});
    QTest::mouseDClick(pic, Qt::LeftButton, {}, {5, 5});
    QTest::mouseRelease(pic, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(events, (Events{"picFront", "picFront"}));
}

// ---- Geometry -----------------------------------------------------------

TEST_F(QtWindow, WidgetGeometryIsTheModelsTwipsRoundedToPixels) {
    struct Case {
        float left, top, width, height;
        QRect px;
    };
    const Case cases[] = {
        {1007, 0, 1500, 300, {67, 0, 100, 20}},
        {1012.5f, 7.5f, 22.4f, 22.6f, {68, 1, 1, 2}},  // halves round away from zero
        {-480.5f, -7.4f, 15, 0, {-32, 0, 1, 0}},
        {0.1f, 14.9f, -300, 100000, {0, 1, 0, 6667}},  // no negative size
    };
    auto& lbl = control<rf::Label>("lblInfo");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top << ", " << c.width << ", " << c.height);
        lbl.move(c.left, c.top, c.width, c.height);
        EXPECT_EQ(widget("lblInfo")->geometry(), c.px);
        EXPECT_EQ(lbl.left(), c.left);  // the model keeps what was written
    }
}

TEST_F(QtWindow, AssigningAPictureResizesTheWidgetToThePicture) {
    control<rf::PictureBox>("picBack").set_picture(rf::Image::load("imgPix19.bmp"));
    ASSERT_EQ(control<rf::PictureBox>("picBack").width(), 61 * 15.0f) << "pictures not embedded";
    EXPECT_EQ(widget("picBack")->geometry(), QRect(150, 150, 61, 55));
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    const Case cases[] = {{"picFront", false}, {"picBack", false}, {"lblInfo", false}, {"cmdIdle", false},
                          {"cmdGo", true},     {"cmdOther", true}, {"hsbLevel", true}};
    for (const Case& c : cases) EXPECT_EQ(widget(c.name)->focusPolicy() != Qt::NoFocus, c.focus) << c.name;
}

}  // namespace
