#include "runtime/forms/scroll_bar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace rf {

namespace {
// A range whose minimum lies above its maximum has no value to clamp to: a
// design with one is a programming error.
const ControlRow& with_valid_range(const ControlRow& row) {
    if (row.min > row.max)
        throw std::logic_error("scroll bar " + std::string(row.name) + ": Min " + std::to_string(row.min) +
                               " above Max " + std::to_string(row.max));
    return row;
}
}  // namespace

ScrollBar::ScrollBar(Form& form, const ControlRow& row)
    : Control(form, with_valid_range(row)),
      min_(row.min),
      max_(row.max),
      value_(std::clamp(row.value, row.min, row.max)) {}

void ScrollBar::set_value(int v) {
    v = std::clamp(v, min_, max_);
    if (v == value_) return;
    value_ = v;
    changed(Aspect::Value);
    raise(on_change);  // nested: returns when the Change handler has returned
}

}  // namespace rf
