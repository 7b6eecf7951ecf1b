// A window of the runtime's own design on the offscreen platform, its
// clicks, changes, Resize and Unload recorded by name: the fixture of the
// tests of the Qt side's widgets, painted views and window.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/image.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/image.h"
#include "runtime/qt/pixels.h"
#include "tests/support/designs.h"
#include "tests/support/pixels.h"
#include "tests/support/test_host.h"
#include "tests/support/views.h"

namespace rockfling::testing {

using rf::Kind;

// 6000 x 4500 twips is 400 x 300 pixels; positions below are noted in pixels.
inline constexpr rf::ControlRow kRows[] = {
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
    level_bar(300, 3900, 5, 0),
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
inline constexpr rf::WindowDesign kWindow{
    .name = "frmPanel", .caption = "Panel", .client_width = 6000, .client_height = 4500, .controls = kRows};

inline const QColor kRed(220, 30, 30);
inline const QColor kBlue(30, 30, 220);
inline const QColor kGreen(30, 200, 30);

// A picture of one colour, as if loaded from the assets.
inline rf::PictureRef solid(const QColor& colour, QSize size) {
    auto pixels = std::make_unique<rf::Image::Pixels>();
    pixels->one = QImage(size, QImage::Format_RGB32);
    pixels->one.fill(colour);
    return std::make_shared<const rf::Image>("solid", std::move(pixels));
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

}  // namespace rockfling::testing
