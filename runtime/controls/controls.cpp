// The small control kinds: picture, label, button, scroll bar, timer.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/controls/button.h"
#include "runtime/controls/form.h"
#include "runtime/controls/label.h"
#include "runtime/controls/picture_box.h"
#include "runtime/controls/scroll_bar.h"
#include "runtime/controls/timer.h"
#include "runtime/services/runtime.h"

namespace rf {

PictureBox::PictureBox(Form& form, const ControlRow& row) : Control(form, row) {
    if (!row.picture.empty()) picture_ = Image::load(row.picture);
}

void PictureBox::set_picture(PictureRef picture) {
    const bool same = picture == picture_;
    picture_ = std::move(picture);
    // Without Stretch the control takes the picture's size on every
    // assignment, even of the picture it already shows.
    if (!stretch() && picture_) {
        set_width(static_cast<float>(picture_->width_px()) * kTwipsPerPixel);
        set_height(static_cast<float>(picture_->height_px()) * kTwipsPerPixel);
    }
    if (!same) changed(Aspect::Picture);
}

Label::Label(Form& form, const ControlRow& row) : Control(form, row), caption_(row.caption) {}

void Label::set_caption(std::string_view text) {
    if (text == caption_) return;
    caption_.assign(text);
    changed(Aspect::Caption);
}

Button::Button(Form& form, const ControlRow& row)
    : Control(form, row), caption_(row.caption), enabled_((row.flags & kDisabled) == 0) {}

void Button::set_caption(std::string_view text) {
    if (text == caption_) return;
    caption_.assign(text);
    changed(Aspect::Caption);
}

void Button::set_enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    changed(Aspect::Enabled);
}

void Button::click() {
    if (!visible() || !enabled_) return;
    raise(on_click);
}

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
