// A host for tests: simulated time in which advance(ms) fires exactly the
// timer ticks that fall due, in order; message boxes answered by a script;
// an injectable clock and generator. Windows are headless unless widgets
// are asked for (then real Qt widgets, e.g. on the offscreen platform).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "runtime/forms/host.h"

namespace rf {

class TestClock final : public Clock {
public:
    std::uint64_t now_ns() override { return base_ns + offset_ns; }
    std::uint64_t base_ns = 1'700'000'000'000'000'000ULL;
    std::uint64_t offset_ns = 0;  // follows simulated time
};

// Hands out scripted draws first, then falls back to a clock-seeded generator.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(Clock& clock) : fallback_(clock) {}
    void randomize() override;
    double next() override;
    void push(double u) { script_.push_back(u); }
    std::size_t pending() const { return script_.size(); }
    int reseeds() const { return reseeds_; }
    int draws() const { return draws_; }

private:
    ClockRandom fallback_;
    std::deque<double> script_;
    int reseeds_ = 0;
    int draws_ = 0;
};

class TestHost final : public Host {
public:
    explicit TestHost(bool widgets = false);
    ~TestHost() override;

    std::unique_ptr<TimerEngine> make_timer(Timer& timer) override;
    std::unique_ptr<FormView> make_view(Form& form) override;
    void message_box(std::string_view title, std::string_view text) override;
    // The embedded pictures, as the real program loads them.
    PictureRef load_picture(std::string_view name) override;
    // Recorded in order; with widgets, also told to assistive technology
    // as the real program does.
    void announce(std::string_view text) override;
    Random& random() override { return custom_random_ ? *custom_random_ : *random_; }
    void end() override { ended_ = true; }

    // Simulated time.
    std::int64_t now_ms() const { return now_ms_; }
    void advance(std::int64_t ms);

    // Message boxes: every text shown, in order; the script runs while the
    // box is open (it may advance time) and its return dismisses the box.
    struct Box {
        std::string title, text;
    };
    std::vector<Box> boxes;
    std::function<void(const Box&)> on_box;
    int open_boxes() const { return open_boxes_; }

    // Every sentence told to assistive technology, in order.
    std::vector<std::string> announcements;

    TestClock clock;
    ScriptedRandom& scripted() { return *random_; }
    void set_random(std::unique_ptr<Random> r) { custom_random_ = std::move(r); }

    bool ended() const { return ended_; }
    // Number of timers currently running (for idle checks).
    int running_timers() const;

private:
    friend class SimTimerEngine;
    struct Entry {
        Timer* timer;
        bool running = false;
        std::int64_t due = 0;
        int period = 0;
        std::uint64_t order = 0;
    };
    std::vector<Entry*> entries_;
    std::int64_t now_ms_ = 0;
    std::uint64_t order_ = 0;
    bool widgets_;
    bool ended_ = false;
    int open_boxes_ = 0;
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<Random> custom_random_;
};

}  // namespace rf
