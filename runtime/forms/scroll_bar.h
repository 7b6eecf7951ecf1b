// A horizontal scroll bar. Change is raised on every change of Value, by the
// player or by an assignment, at once and nested: an assignment inside a
// handler returns when the Change handler it raised has returned. An
// assignment that leaves Value unchanged raises nothing.
#pragma once

#include "runtime/forms/control.h"

namespace rf {

class ScrollBar : public Control {
public:
    ScrollBar(Form& form, const ControlRow& row);

    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    void set_value(int v);  // clamps to [min, max]

    // One step of an arrow, the trough or a key, as the player makes it.
    void step(int delta) { set_value(value_ + delta); }

    std::function<void()> on_change;

private:
    int min_, max_, value_;
};

}  // namespace rf
