// An event-loop timer owned by its window. While enabled it raises Timer
// about every Interval ms, the first tick one Interval after enabling.
// Enabling an enabled timer changes nothing; a new Interval on a running
// timer restarts its count.
#pragma once

#include <memory>

#include "runtime/forms/control.h"

namespace rf {

// The host's clock behind a timer (the Qt event loop, or simulated time).
class TimerEngine {
public:
    virtual ~TimerEngine() = default;
    virtual void start(int period_ms) = 0;  // (re)arms: first tick after period_ms
    virtual void stop() = 0;
};

class Timer : public Control {
public:
    // Intervals below this run at this period: "as often as the host allows"
    // is one display frame, which keeps the fastest levels playable.
    static constexpr int kShortestPeriodMs = 16;

    Timer(Form& form, const ControlRow& row);
    ~Timer() override;

    int interval() const { return interval_; }
    void set_interval(int ms);
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);

    // The period the engine really runs at.
    int period_ms() const { return interval_ < kShortestPeriodMs ? kShortestPeriodMs : interval_; }

    std::function<void()> on_timer;
    void tick() { raise(on_timer); }

private:
    void rearm();

    std::unique_ptr<TimerEngine> engine_;
    int interval_;
    bool enabled_;
};

}  // namespace rf
