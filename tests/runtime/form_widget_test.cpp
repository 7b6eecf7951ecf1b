// A form's window on the offscreen platform: its size and Resize, closing
// it, the Tab cycle through its widgets, and the pointer over what lies
// under it.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <functional>

#include "runtime/qt/window_retirement.h"
#include "tests/runtime/qt_window_fixture.h"

namespace {

using namespace rockfling::testing;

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

}  // namespace
