// The runtime around the handlers: ending the program, message boxes under
// the game's title (scripted on the test host) and the random draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/forms/timer.h"
#include "tests/support/designs.h"
#include "tests/support/test_host.h"

namespace {

using rf::Kind;

constexpr rf::ControlRow kRows[] = {
    {.kind = Kind::Timer, .name = "tmrA", .interval = 30},
    {.kind = Kind::Timer, .name = "tmrB", .interval = 30},
    {.kind = Kind::Button, .name = "cmdGo", .left = 120, .top = 120, .width = 1200, .height = 450, .caption = "Go"},
    rockfling::testing::level_bar(120, 900, 1),
};
constexpr rf::WindowDesign kWindow{
    .name = "frmDesk", .caption = "Desk", .client_width = 4800, .client_height = 3600, .controls = kRows};

// Every handler of the window counts into `runs`.
struct Desk {
    rf::TestHost host;
    rf::Runtime rt{host, "Tram Depot"};  // the program's name, as its maker gives it
    std::vector<std::string> runs;
    rf::FormSlot slot{rt, kWindow, [this](rf::Form& f) {
                          f.get<rf::Timer>("tmrA").on_timer = [this] { runs.push_back("tmrA"); };
                          f.get<rf::Timer>("tmrB").on_timer = [this] { runs.push_back("tmrB"); };
                          f.get<rf::Button>("cmdGo").on_click = [this] { runs.push_back("cmdGo"); };
                          f.get<rf::ScrollBar>("hsbLevel").on_change = [this] { runs.push_back("hsbLevel"); };
                          f.on_resize = [this] { runs.push_back("resize"); };
                          f.on_unload = [this] { runs.push_back("unload"); };
                      }};
    Desk() { slot.get(); }
};

TEST(EndOfProgram, NoHandlerRunsAfterEnd) {
    Desk d;
    d.rt.end();
    EXPECT_TRUE(d.rt.ended());
    EXPECT_TRUE(d.host.ended());

    d.host.advance(1000);
    d.slot->get<rf::Button>("cmdGo").click();
    d.slot->get<rf::ScrollBar>("hsbLevel").set_value(5);
    d.slot.show();
    d.slot->resize(9000, 9000);
    d.slot.unload();
    d.rt.message_box("too late");
    EXPECT_EQ(d.runs, std::vector<std::string>{});
    EXPECT_TRUE(d.host.boxes.empty());
}

TEST(EndOfProgram, EndingInsideATickStopsTheTicksDueAtTheSameTime) {
    Desk d;
    d.slot->get<rf::Timer>("tmrA").on_timer = [&d] {
        d.runs.push_back("tmrA");
        d.rt.end();
        d.runs.push_back("rest of tmrA");  // the handler itself runs to its end
    };
    d.host.advance(1000);
    EXPECT_EQ(d.runs, (std::vector<std::string>{"tmrA", "rest of tmrA"}));
}

TEST(MessageBoxes, AreRecordedInOrderUnderTheGameTitle) {
    Desk d;
    d.rt.message_box("You haven't completed the first level yet.");
    d.rt.message_box("");
    ASSERT_EQ(d.host.boxes.size(), 2u);
    EXPECT_EQ(d.host.boxes[0].title, "Tram Depot");
    EXPECT_EQ(d.host.boxes[0].text, "You haven't completed the first level yet.");
    EXPECT_EQ(d.host.boxes[1].title, "Tram Depot");
    EXPECT_EQ(d.host.boxes[1].text, "");
}

TEST(MessageBoxes, TimersTickWhileAScriptedBoxIsOpenAndItReturnsWhenTheScriptDoes) {
    Desk d;
    d.slot->get<rf::Timer>("tmrB").set_enabled(false);
    std::vector<int> open_at_tick;
    d.slot->get<rf::Timer>("tmrA").on_timer = [&] { open_at_tick.push_back(d.host.open_boxes()); };
    d.host.on_box = [&](const rf::TestHost::Box& box) {
        EXPECT_EQ(box.text, "Well done");
        EXPECT_EQ(d.host.open_boxes(), 1);
        d.host.advance(100);
    };
    d.slot->get<rf::Button>("cmdGo").on_click = [&] { d.rt.message_box("Well done"); };
    d.slot->get<rf::Button>("cmdGo").click();  // the box opens inside an event
    EXPECT_EQ(open_at_tick, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(d.host.now_ms(), 100);
    EXPECT_EQ(d.host.open_boxes(), 0);

    d.host.advance(20);  // after the box, the count goes on: 90 + 30
    EXPECT_EQ(open_at_tick, (std::vector<int>{1, 1, 1, 0}));
}

TEST(TestHostRandom, ScriptedDrawsComeFirstThenClockSeededOnes) {
    Desk d;
    d.host.scripted().push(0.25);
    d.host.scripted().push(0.0);
    d.rt.randomize();
    EXPECT_EQ(d.rt.rnd(), 0.25);
    EXPECT_EQ(d.rt.rnd(), 0.0);
    EXPECT_EQ(d.host.scripted().pending(), 0u);
    for (int i = 0; i < 1000; ++i) {
        const double u = d.rt.rnd();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    EXPECT_EQ(d.host.scripted().reseeds(), 1);
    EXPECT_EQ(d.host.scripted().draws(), 1002);
}

}  // namespace
