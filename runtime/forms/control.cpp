#include "runtime/forms/control.h"

#include <utility>

#include "runtime/forms/form.h"
#include "runtime/forms/label.h"
#include "runtime/forms/runtime.h"

namespace rf {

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

bool Control::contains(float x, float y) const {
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
}

void Control::changed(Aspect what) {
    if (!view_) return;
    Runtime& rt = form_.runtime();
    if (rt.handler_depth() == 0) {
        view_->sync(what);  // outside any handler: show it now
        return;
    }
    if (stale_aspects_ == 0) rt.defer_view(*this);
    stale_aspects_ |= 1u << static_cast<unsigned>(what);
}

void Control::flush_view() {
    unsigned stale = std::exchange(stale_aspects_, 0u);
    if (!view_) return;
    for (unsigned aspect = 0; stale != 0; ++aspect, stale >>= 1)
        if (stale & 1u) view_->sync(static_cast<Aspect>(aspect));
}

void Control::raise(const std::function<void()>& handler) {
    if (handler) form_.runtime().dispatch(handler);
}

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string Control::accessible_name() const {
    if (!row_.accessible_name.empty()) return shown_text(form_.design(), row_.accessible_name);
    if (!row_.labelled_by.empty())
        if (const auto* label = dynamic_cast<const Label*>(form_.find(row_.labelled_by))) {
            std::string_view name = trimmed(label->caption());
            if (name.ends_with(':')) name = trimmed(name.substr(0, name.size() - 1));
            return std::string(name);
        }
    return {};
}

}  // namespace rf
