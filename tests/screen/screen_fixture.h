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

#include "runtime/controls/qt_views.h"
#include "runtime/services/runtime.h"
#include "runtime/services/test_host.h"
#include "windows/game.h"

namespace rockfling::testing {

class OnScreenTest : public ::testing::Test {
protected:
    // Past the splash and the start-up mix phase: the player may press Start.
    void SetUp() override {
        game.start();
        host.advance(3000 + 2 * 500);
        QCoreApplication::processEvents();
        ASSERT_NE(view(), nullptr);
    }

    MainWindow& w() { return game.main(); }
    rf::QtFormView* view() { return dynamic_cast<rf::QtFormView*>(w().form.view()); }
    QWidget* window() { return view()->window(); }
    QWidget* widget(const rf::Control& c) { return view()->widget_of(c); }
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
        const QRect r = wd ? wd->geometry() : view()->painted_rect(c);
        return device_rect(r);
    }
    QRect device_rect(const QRect& r) {
        const qreal s = scale();
        const int left = int(std::floor(r.left() * s)), top = int(std::floor(r.top() * s));
        const int right = int(std::ceil((r.right() + 1) * s)), bottom = int(std::ceil((r.bottom() + 1) * s));
        return QRect(left, top, right - left, bottom - top);
    }

    rf::TestHost host{/*widgets=*/true};
    rf::Runtime rt{host};
    Game game{rt};
};

}  // namespace rockfling::testing
