// Timers on simulated time: when the first tick comes, the order of ticks
// across timers, and what enabling, disabling and a new Interval do.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/timer.h"
#include "tests/support/test_host.h"

namespace {

using rf::Kind;

constexpr rf::ControlRow kTimerRows[] = {
    {.kind = Kind::Timer, .name = "tmrFast", .interval = 30},
    {.kind = Kind::Timer, .name = "tmrMid", .interval = 50},
    {.kind = Kind::Timer, .name = "tmrSlow", .interval = 70},
    {.kind = Kind::Timer, .name = "tmrIdle", .flags = rf::kDisabled, .interval = 100},
    {.kind = Kind::Timer, .name = "tmrZero", .interval = 0},
};
constexpr rf::WindowDesign kTimerWindow{
    .name = "frmClock", .caption = "Clock", .client_width = 3000, .client_height = 2000, .controls = kTimerRows};

using Tick = std::pair<std::string, std::int64_t>;  // timer name, simulated time of the tick

// A headless window of timers on a fresh simulated clock; every tick is logged.
struct Clockwork {
    rf::TestHost host;
    rf::Runtime rt{host};
    rf::FormSlot slot{rt, kTimerWindow, [this](rf::Form& f) {
                          for (const auto& c : f.controls()) {
                              auto& t = static_cast<rf::Timer&>(*c);
                              t.on_timer = [this, &t] { ticks.emplace_back(t.name(), host.now_ms()); };
                          }
                      }};
    std::vector<Tick> ticks;

    Clockwork() { slot.get(); }  // the window, and its timers, start at time 0

    rf::Timer& timer(std::string_view name) { return slot->get<rf::Timer>(name); }
    // Leaves only the named timer running (the others are parked).
    rf::Timer& only(std::string_view name) {
        for (const auto& c : slot->controls()) static_cast<rf::Timer&>(*c).set_enabled(false);
        return timer(name);
    }
    std::vector<std::int64_t> times_of(std::string_view name) const {
        std::vector<std::int64_t> out;
        for (const auto& [n, t] : ticks)
            if (n == name) out.push_back(t);
        return out;
    }
};

TEST(Timers, FirstTickComesExactlyOneIntervalAfterEnabling) {
    Clockwork w;
    rf::Timer& t = w.only("tmrIdle");
    w.host.advance(25);
    t.set_enabled(true);  // at 25: due at 125, then every 100
    w.host.advance(99);
    EXPECT_TRUE(w.ticks.empty());
    w.host.advance(1);
    EXPECT_EQ(w.times_of("tmrIdle"), (std::vector<std::int64_t>{125}));
    w.host.advance(200);
    EXPECT_EQ(w.times_of("tmrIdle"), (std::vector<std::int64_t>{125, 225, 325}));
}

TEST(Timers, TicksOfSeveralTimersArriveInTimeOrderAtTheirDueTimes) {
    const std::vector<Tick> expected = {{"tmrFast", 30}, {"tmrMid", 50},  {"tmrFast", 60},
                                        {"tmrSlow", 70}, {"tmrFast", 90}, {"tmrMid", 100}};
    Clockwork at_once;
    at_once.host.advance(100);
    EXPECT_EQ(at_once.ticks, expected);

    // Advancing in small steps fires the very same ticks.
    Clockwork stepwise;
    for (int i = 0; i < 100; ++i) stepwise.host.advance(1);
    EXPECT_EQ(stepwise.ticks, expected);
    EXPECT_EQ(stepwise.host.now_ms(), 100);
}

TEST(Timers, EnablingAnEnabledTimerKeepsItsDueTime) {
    Clockwork w;
    rf::Timer& t = w.only("tmrIdle");
    t.set_enabled(true);  // at 0: due at 100
    w.host.advance(60);
    t.set_enabled(true);
    w.host.advance(40);
    EXPECT_EQ(w.times_of("tmrIdle"), (std::vector<std::int64_t>{100}));
}

TEST(Timers, DisablingStopsTicksAndReenablingStartsAFreshCount) {
    Clockwork w;
    rf::Timer& t = w.only("tmrFast");
    t.set_enabled(true);  // at 0
    w.host.advance(65);   // ticks at 30, 60
    t.set_enabled(false);
    w.host.advance(1000);
    EXPECT_EQ(w.times_of("tmrFast"), (std::vector<std::int64_t>{30, 60}));
    EXPECT_EQ(w.host.running_timers(), 0);

    t.set_enabled(true);  // at 1065: due at 1095
    w.host.advance(29);
    EXPECT_EQ(w.ticks.size(), 2u);
    w.host.advance(1);
    EXPECT_EQ(w.times_of("tmrFast"), (std::vector<std::int64_t>{30, 60, 1095}));
}

TEST(Timers, ATimerDisabledInsideItsOwnHandlerTicksNoMore) {
    Clockwork w;
    rf::Timer& t = w.only("tmrFast");
    t.on_timer = [&] {
        w.ticks.emplace_back(t.name(), w.host.now_ms());
        t.set_enabled(false);
    };
    t.set_enabled(true);
    w.host.advance(500);
    EXPECT_EQ(w.times_of("tmrFast"), (std::vector<std::int64_t>{30}));
}

TEST(Timers, NewIntervalOnARunningTimerRestartsItsCount) {
    Clockwork w;
    rf::Timer& t = w.only("tmrIdle");
    t.set_enabled(true);  // at 0: due at 100
    w.host.advance(60);
    t.set_interval(50);  // at 60: due at 110, not at 100 nor at 50
    w.host.advance(49);
    EXPECT_TRUE(w.ticks.empty());
    w.host.advance(1);
    w.host.advance(50);
    EXPECT_EQ(w.times_of("tmrIdle"), (std::vector<std::int64_t>{110, 160}));
}

TEST(Timers, ShortIntervalsRunAtTheShortestPeriod) {
    struct Case {
        int interval, period;
    };
    const Case cases[] = {{1, 16}, {10, 16}, {15, 16}, {16, 16}, {17, 17}, {40, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Clockwork w;
        rf::Timer& t = w.only("tmrIdle");
        t.set_interval(c.interval);
        t.set_enabled(true);
        w.host.advance(c.period - 1);
        EXPECT_TRUE(w.ticks.empty());
        w.host.advance(1 + 2 * c.period);
        EXPECT_EQ(w.times_of("tmrIdle"), (std::vector<std::int64_t>{c.period, 2 * c.period, 3 * c.period}));
    }
}

TEST(Timers, IntervalZeroNeverTicks) {
    Clockwork w;
    rf::Timer& zero = w.only("tmrZero");
    zero.set_enabled(true);  // enabled, but nothing to count
    w.host.advance(100'000);
    EXPECT_TRUE(w.ticks.empty());
    EXPECT_EQ(w.host.running_timers(), 0);

    // Setting Interval 0 on a running timer stops it; a real Interval starts it again.
    rf::Timer& fast = w.timer("tmrFast");
    fast.set_enabled(true);
    w.host.advance(30);
    fast.set_interval(0);
    w.host.advance(1000);
    EXPECT_EQ(w.times_of("tmrFast"), (std::vector<std::int64_t>{100'030}));
    fast.set_interval(30);
    w.host.advance(30);
    EXPECT_EQ(w.times_of("tmrFast"), (std::vector<std::int64_t>{100'030, 101'060}));
}

TEST(Timers, ADesignDisabledTimerWaitsUntilEnabled) {
    Clockwork w;
    w.host.advance(1000);
    EXPECT_TRUE(w.times_of("tmrIdle").empty());
    EXPECT_FALSE(w.timer("tmrIdle").enabled());
    EXPECT_TRUE(w.timer("tmrFast").enabled());
}

}  // namespace
