// Windows on a headless host: hit testing, outer size and Resize, and the
// life of a window in its slot (Load, Unload, destruction, loading afresh).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/forms/timer.h"
#include "tests/support/designs.h"
#include "tests/support/test_host.h"

namespace {

using rf::Kind;

// Design order is stacking order: the first row is on top.
constexpr rf::ControlRow kRows[] = {
    {.kind = Kind::Timer, .name = "tmrMove", .left = 0, .top = 0, .width = 9000, .height = 9000, .interval = 50},
    {.kind = Kind::Label, .name = "lblCover", .left = 0, .top = 0, .width = 9000, .height = 9000, .flags = rf::kHidden},
    {.kind = Kind::Picture, .name = "picFront", .left = 1000, .top = 1000, .width = 2000, .height = 2000},
    {.kind = Kind::Picture, .name = "picBack", .left = 2000, .top = 2000, .width = 2000, .height = 2000},
    {.kind = Kind::Button,
     .name = "cmdQuit",
     .left = 5000,
     .top = 100,
     .width = 1200,
     .height = 450,
     .caption = "Quit"},
    rockfling::testing::level_bar(100, 4200, 1),
    {.kind = Kind::Label, .name = "lblLevel", .left = 3300, .top = 4200, .width = 600, .height = 255, .caption = "1"},
};
constexpr rf::WindowDesign kWindow{
    .name = "frmYard", .caption = "Yard", .client_width = 4800, .client_height = 3600, .controls = kRows};

std::string name_at(const rf::Form& f, float x, float y) {
    const rf::Control* c = f.control_at(x, y);
    return c ? c->name() : "";
}

TEST(HitTesting, TheTopmostVisibleControlInDesignOrderIsHit) {
    struct Case {
        float x, y;
        const char* hit;
    };
    const Case cases[] = {
        {1500, 1500, "picFront"},
        {2500, 2500, "picFront"},  // overlap: the earlier row
        {3500, 3500, "picBack"},
        {2999.5f, 1000, "picFront"},
        {1000, 2999.5f, "picFront"},
        {3000, 1500, ""},  // right edge is outside
        {999.5f, 1500, ""},
        {4000, 3999, ""},
        {3999, 3999, "picBack"},
        {5500, 300, "cmdQuit"},
        {-1, -1, ""},
    };
    rf::TestHost host;
    rf::Runtime rt(host);
    rf::FormSlot slot(rt, kWindow);
    for (const Case& c : cases) EXPECT_EQ(name_at(*slot, c.x, c.y), c.hit) << c.x << ", " << c.y;
}

TEST(HitTesting, HiddenControlsAreSkippedAndShowingOneBringsItBack) {
    rf::TestHost host;
    rf::Runtime rt(host);
    rf::FormSlot slot(rt, kWindow);
    slot->get<rf::PictureBox>("picFront").hide();
    EXPECT_EQ(name_at(*slot, 2500, 2500), "picBack");
    EXPECT_EQ(name_at(*slot, 1500, 1500), "");

    slot->get<rf::PictureBox>("picFront").show();
    EXPECT_EQ(name_at(*slot, 2500, 2500), "picFront");

    // The hidden label above everything wins once shown; the timer never does.
    slot->get<rf::Label>("lblCover").show();
    EXPECT_EQ(name_at(*slot, 2500, 2500), "lblCover");
    EXPECT_EQ(name_at(*slot, 8000, 8000), "lblCover");
}

TEST(WindowSize, OuterSizeIsClientPlusTheFixedFrame) {
    rf::TestHost host;
    rf::Runtime rt(host);
    rf::FormSlot slot(rt, kWindow);
    EXPECT_EQ(slot->width(), 4800.0f + 120);
    EXPECT_EQ(slot->height(), 3600.0f + 390);

    slot->resize(6000, 5000);
    EXPECT_EQ(slot->client_width(), 6000.0f - 120);
    EXPECT_EQ(slot->client_height(), 5000.0f - 390);
    EXPECT_EQ(slot->width(), 6000.0f);
    EXPECT_EQ(slot->height(), 5000.0f);

    // Smaller than the frame: no client area left, never a negative one.
    slot->resize(50, 100);
    EXPECT_EQ(slot->client_width(), 0.0f);
    EXPECT_EQ(slot->client_height(), 0.0f);
}

TEST(WindowSize, ResizeIsRaisedOnceOnFirstShowAndThenOnlyOnRealChanges) {
    rf::TestHost host;
    rf::Runtime rt(host);
    int resizes = 0;
    rf::FormSlot slot(rt, kWindow, [&](rf::Form& f) { f.on_resize = [&] { ++resizes; }; });

    slot->resize(6000, 5000);  // before the first show: the size changes quietly
    EXPECT_EQ(resizes, 0);
    slot.show();
    EXPECT_EQ(resizes, 1);
    slot->hide();
    slot.show();
    slot.show();
    EXPECT_EQ(resizes, 1);

    struct Step {
        float w, h;
        int resizes;  // total afterwards
    };
    const Step steps[] = {{6000, 5000, 1}, {6015, 5000, 2}, {6015, 5000, 2}, {6015, 4000, 3}, {10, 10, 4}, {20, 20, 4}};
    for (const Step& s : steps) {
        slot->resize(s.w, s.h);
        EXPECT_EQ(resizes, s.resizes) << s.w << " x " << s.h;
    }
}

// ---- Life of a window ---------------------------------------------------

// A window whose handlers log what runs, and a token that lives exactly as
// long as the window's controls do.
struct Yard {
    rf::TestHost host;
    rf::Runtime rt{host};
    std::vector<std::string> log;
    std::weak_ptr<int> alive;
    std::function<void(rf::Form&)> extra;  // more wiring for one test
    rf::FormSlot slot{rt, kWindow, [this](rf::Form& f) {
                          log.push_back("bind");
                          auto token = std::make_shared<int>(0);
                          alive = token;
                          f.get<rf::PictureBox>("picBack").on_click = [token] {};
                          f.on_load = [this] { log.push_back("load"); };
                          f.on_unload = [this] { log.push_back("unload"); };
                          if (extra) extra(f);
                      }};
};

TEST(WindowLife, AFirstReferenceCreatesBindsAndLoadsOnce) {
    Yard y;
    EXPECT_FALSE(y.slot.loaded());
    EXPECT_TRUE(y.log.empty());
    rf::Form& f = y.slot.get();
    EXPECT_TRUE(y.slot.loaded());
    EXPECT_EQ(&y.slot.get(), &f);
    (void)y.slot->width();
    EXPECT_EQ(y.log, (std::vector<std::string>{"bind", "load"}));
}

TEST(WindowLife, UnloadOutsideAnyEventRunsUnloadAndDestroysAtOnce) {
    Yard y;
    y.slot.get();
    y.slot.unload();
    EXPECT_EQ(y.log, (std::vector<std::string>{"bind", "load", "unload"}));
    EXPECT_FALSE(y.slot.loaded());
    EXPECT_TRUE(y.alive.expired());
    y.slot.unload();  // nothing loaded: nothing runs
    EXPECT_EQ(y.log.size(), 3u);
}

TEST(WindowLife, AWindowUnloadedInsideAnEventIsDestroyedAfterTheOutermostEvent) {
    Yard y;
    bool alive_after_unload = false;
    std::string caption_after_unload;
    y.extra = [&](rf::Form& f) {
        f.get<rf::ScrollBar>("hsbLevel").on_change = [&y, &f, &alive_after_unload, &caption_after_unload] {
            f.unload();  // the window's own request, from a nested event
            alive_after_unload = !y.alive.expired();
            if (!alive_after_unload) return;
            caption_after_unload = f.get<rf::Label>("lblLevel").caption();
        };
        f.get<rf::Label>("lblLevel").set_caption("bound");
    };
    rf::Form& f = y.slot.get();
    auto& quit = f.get<rf::Button>("cmdQuit");
    quit.on_click = [&] {
        f.get<rf::ScrollBar>("hsbLevel").set_value(4);  // nested Change unloads
        y.log.push_back(y.alive.expired() ? "gone inside" : "still there inside");
        if (y.alive.expired()) return;
        f.get<rf::Label>("lblLevel").set_caption("still usable");
    };
    quit.click();
    EXPECT_TRUE(alive_after_unload);
    EXPECT_EQ(caption_after_unload, "bound");
    EXPECT_EQ(y.log, (std::vector<std::string>{"bind", "load", "unload", "still there inside"}));
    EXPECT_FALSE(y.slot.loaded());
    EXPECT_TRUE(y.alive.expired());
}

TEST(WindowLife, ATimerHandlerMayUnloadItsOwnWindow) {
    Yard y;
    int ticks = 0;
    bool alive_after_unload = false;
    y.extra = [&](rf::Form& f) {
        auto& t = f.get<rf::Timer>("tmrMove");
        t.on_timer = [&y, &t, &f, &ticks, &alive_after_unload] {
            ++ticks;
            y.slot.unload();
            // Still inside the tick: the window and this timer are alive.
            alive_after_unload = !y.alive.expired();
            if (!alive_after_unload) return;
            t.set_interval(t.interval() + 1);
            f.get<rf::Label>("lblLevel").set_caption("after unload");
        };
    };
    y.slot.get();
    y.host.advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(alive_after_unload);
    EXPECT_FALSE(y.slot.loaded());
    EXPECT_TRUE(y.alive.expired());
    EXPECT_EQ(y.host.running_timers(), 0);
}

// Read by the handler below after its window is unloaded, so the handler
// touches nothing of its own closure at that point.
std::weak_ptr<int> g_resize_token;

TEST(WindowLife, AResizeHandlerMayUnloadItsOwnWindowAndKeepsWhatItCaptured) {
    rf::TestHost host;
    rf::Runtime rt(host);
    bool token_alive_after_unload = false;
    bool* result = &token_alive_after_unload;
    rf::FormSlot slot(rt, kWindow, [result](rf::Form& f) {
        auto token = std::make_shared<int>(7);
        g_resize_token = token;
        // Big enough that the closure lives on the heap.
        f.on_resize = [token, &f, result, pad = std::string(64, 'x')] {
            f.unload();
            *result = !g_resize_token.expired() && *token == 7 && pad.size() == 64;
        };
    });
    slot.show();  // the first Show raises Resize
    EXPECT_TRUE(token_alive_after_unload);
    EXPECT_FALSE(slot.loaded());
    EXPECT_TRUE(g_resize_token.expired());
}

TEST(WindowLife, UnloadingFromTheUnloadHandlerDoesNotRunUnloadTwice) {
    Yard y;
    y.extra = [&](rf::Form& f) {
        f.on_unload = [&y] {
            y.log.push_back("unload");
            y.slot.unload();
        };
    };
    y.slot.get();
    y.slot.unload();
    EXPECT_EQ(y.log, (std::vector<std::string>{"bind", "load", "unload"}));
    EXPECT_FALSE(y.slot.loaded());
}

TEST(WindowLife, AReferenceAfterUnloadCreatesAFreshWindowWithDesignValues) {
    Yard y;
    {
        rf::Form& f = y.slot.get();
        f.get<rf::Label>("lblLevel").set_caption("7");
        f.get<rf::ScrollBar>("hsbLevel").set_value(7);
        f.get<rf::PictureBox>("picFront").move(1, 2, 3, 4);
        f.get<rf::PictureBox>("picBack").hide();
        f.get<rf::Button>("cmdQuit").set_enabled(false);
        f.get<rf::Timer>("tmrMove").set_enabled(false);
        f.resize(9000, 9000);
    }
    y.slot.unload();
    rf::Form& f = y.slot.get();
    EXPECT_EQ(y.log, (std::vector<std::string>{"bind", "load", "unload", "bind", "load"}));
    EXPECT_EQ(f.get<rf::Label>("lblLevel").caption(), "1");
    EXPECT_EQ(f.get<rf::ScrollBar>("hsbLevel").value(), 1);
    const auto& front = f.get<rf::PictureBox>("picFront");
    EXPECT_EQ(front.left(), 1000.0f);
    EXPECT_EQ(front.width(), 2000.0f);
    EXPECT_TRUE(f.get<rf::PictureBox>("picBack").visible());
    EXPECT_TRUE(f.get<rf::Button>("cmdQuit").enabled());
    EXPECT_TRUE(f.get<rf::Timer>("tmrMove").enabled());
    EXPECT_EQ(f.client_width(), 4800.0f);
    EXPECT_FALSE(f.visible());
    EXPECT_FALSE(y.alive.expired());
}

TEST(WindowLife, AnUnloadedWindowsTimersStopAndItsTimeNeverComesBack) {
    Yard y;
    int ticks = 0;
    y.extra = [&](rf::Form& f) { f.get<rf::Timer>("tmrMove").on_timer = [&] { ++ticks; }; };
    y.slot.get();
    y.host.advance(120);
    EXPECT_EQ(ticks, 2);
    y.slot.unload();
    EXPECT_EQ(y.host.running_timers(), 0);
    y.host.advance(1000);
    EXPECT_EQ(ticks, 2);

    // The fresh window's timer counts from its own Load.
    y.slot.get();
    y.host.advance(49);
    EXPECT_EQ(ticks, 2);
    y.host.advance(1);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
