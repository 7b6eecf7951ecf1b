/*
 * Keeps a control's geometry and visibility, starting from its design row. The four geometry
 * setters all go through move(), so a move or resize reports Aspect::Geometry once, and only when
 * some value really differs. set_visible reports Aspect::Visible the same way. Event handlers run
 * through the form's runtime.
 */
#include "runtime/controls/control.h"

#include "runtime/controls/form.h"
#include "runtime/services/runtime.h"

namespace rf {

// The control starts visible unless its design row carries the kHidden flag.
Control::Control(Form& form, const ControlRow& row)
    : form_(form),
      row_(row),
      name_(row.name),
      kind_(row.kind),
      left_(row.left),
      top_(row.top),
      width_(row.width),
      height_(row.height),
      visible_((row.flags & kHidden) == 0) {}

void Control::set_left(float v) { move(v, top_, width_, height_); }
void Control::set_top(float v) { move(left_, v, width_, height_); }
void Control::set_width(float v) { move(left_, top_, v, height_); }
void Control::set_height(float v) { move(left_, top_, width_, v); }

// A call that changes nothing reports nothing. Each single setter passes the other three values as
// they stand.
void Control::move(float left, float top, float width, float height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Aspect::Geometry);
}

void Control::set_visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(Aspect::Visible);
}

// The area is half-open. With left 100 and width 50, x = 149.9 is inside and x = 150 is outside,
// so two controls that touch never both contain a point.
bool Control::contains(float x, float y) const {
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
}

// An empty handler is skipped, so a control with no handler attached raises nothing.
void Control::raise(const std::function<void()>& handler) {
    if (handler) form_.runtime().dispatch(handler);
}

}  // namespace rf
