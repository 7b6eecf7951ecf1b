// The real main window on the offscreen platform, painted by Qt the way it
// reaches the screen, at whatever scale the test run was started with
// (QT_SCALE_FACTOR). Pictures of it are in device pixels.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cmath>
#include <string_view>

#include "tests/support/startup.h"
#include "tests/support/views.h"
#include "tests/support/widget_game.h"

namespace rockfling::testing {

class OnScreenTest : public ::testing::Test, protected WidgetGame {
protected:
    // Past the splash and the start-up mix phase: the player may press Start.
    void SetUp() override {
        start_and_settle();
        ASSERT_NE(main_widget(), nullptr);
    }

    MainWindow& w() { return main_window(); }
    QWidget* window() { return main_widget(); }
    QWidget* widget(const rf::Control& c) { return rf::widget_of(c); }
    qreal scale() { return window()->devicePixelRatioF(); }

    // Runs `f` as an event handler, so the views catch up when it returns.
    template <class F>
    void act(F&& f) {
        rt.dispatch(std::function<void()>(std::forward<F>(f)));
        QCoreApplication::processEvents();
    }

    // The window as painted now, in device pixels.
    QImage shot() {
        QCoreApplication::processEvents();
        return window()->grab().toImage();
    }
    // A control's place in device pixels (edges rounded outwards).
    QRect device_rect(const rf::Control& c) {
        const QWidget* wd = widget(c);
        const QRect r = wd ? wd->geometry() : rf::painted_rect(c);
        return device_rect(r);
    }
    QRect device_rect(const QRect& r) {
        const qreal s = scale();
        const int left = int(std::floor(r.left() * s)), top = int(std::floor(r.top() * s));
        const int right = int(std::ceil((r.right() + 1) * s)), bottom = int(std::ceil((r.bottom() + 1) * s));
        return QRect(left, top, right - left, bottom - top);
    }
};

}  // namespace rockfling::testing
