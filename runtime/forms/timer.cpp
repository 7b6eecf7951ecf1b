#include "runtime/forms/timer.h"

#include "runtime/forms/form.h"
#include "runtime/forms/runtime.h"

namespace rf {

Timer::Timer(Form& form, const ControlRow& row)
    : Control(form, row), interval_(row.interval), enabled_((row.flags & kDisabled) == 0) {
    engine_ = form.runtime().host().make_timer(*this);
    rearm();
}

Timer::~Timer() = default;

void Timer::set_interval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    rearm();
}

void Timer::set_enabled(bool on) {
    if (on == enabled_) return;  // enabling an enabled timer leaves its count alone
    enabled_ = on;
    rearm();
}

void Timer::rearm() {
    if (!engine_) return;
    if (enabled_ && interval_ > 0)
        engine_->start(period_ms());
    else
        engine_->stop();
}

}  // namespace rf
