#include "runtime/qt/painted_view.h"

#include <utility>

#include "runtime/qt/convert.h"

namespace rf {

PaintedView::PaintedView(FormWidget& window, Control& c)
    : window_(window),
      control_(c),
      rect_(to_window_rect(c, window)),
      shown_(c.visible()),
      decorative_((c.design().flags & kDecorative) != 0) {}

// While it can still answer for its control.
PaintedView::~PaintedView() { forget_accessible(); }

void PaintedView::sync(Aspect what) {
    switch (what) {
        case Aspect::Geometry: {
            const QRect now = to_window_rect(control_, window_);
            if (now == rect_) return;
            const QRect old = std::exchange(rect_, now);
            if (!shown_) return;
            window_.invalidate_moved(old, now);
            window_.recheck_pointer(old, now);
            break;
        }
        case Aspect::Visible: {
            if (shown_ == control_.visible()) return;
            shown_ = control_.visible();
            window_.invalidate(rect_);
            window_.recheck_pointer(rect_, rect_);
            if (!decorative_) window_.children_changed();
            if (accessibility_active()) tell_visibility(*this);
            break;
        }
        default:
            if (take_content(what) && shown_) window_.invalidate(rect_);
            break;
    }
}

}  // namespace rf
