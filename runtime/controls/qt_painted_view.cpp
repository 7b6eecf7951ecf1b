/*
 * Keeps the part of a windowless control that its window has last shown: pixel rect, visibility
 * and content. sync() compares each reported aspect with that copy. On a real change it repaints
 * the old and new areas and rechecks the pointer; content changes go to take_content(). The
 * accessible interface is made on the first request and registered with Qt. Events go to an
 * optional listener in the program and to Qt's bridge.
 */
#include "runtime/controls/qt_painted_view.h"

#include <utility>

#include "runtime/controls/qt_convert.h"

namespace rf {

// rect_ holds the control's place converted to pixels. The decorative flag comes from the design
// and keeps the view out of the accessible tree.
PaintedView::PaintedView(FormWidget& window, Control& c)
    : window_(window),
      c_(c),
      rect_(to_px_rect(c)),
      shown_(c.visible()),
      decorative_((c.design().flags & kDecorative) != 0) {}

void PaintedView::sync(Aspect what) {
    switch (what) {
        // A move too small to change the pixel rect does nothing. A hidden view still takes its
        // new rect without repainting, so that showing it later repaints where it now is.
        case Aspect::Geometry: {
            const QRect now = to_px_rect(c_);
            if (now == rect_) return;
            const QRect old = std::exchange(rect_, now);
            if (!shown_) return;
            window_.invalidate_moved(old, now);
            window_.recheck_pointer(old, now);
            break;
        }
        // Appearing or vanishing changes pixels only inside rect_, so old and new areas are the
        // same rect.
        case Aspect::Visible: {
            if (shown_ == c_.visible()) return;
            shown_ = c_.visible();
            window_.invalidate(rect_);
            window_.recheck_pointer(rect_, rect_);
            if (accessibility_active()) announce_visibility();
            break;
        }
        // Content is repainted only when the subclass took it and the view is shown.
        default:
            if (take_content(what) && shown_) window_.invalidate(rect_);
            break;
    }
}

// Assistive technology --------------------------------------------------

namespace {

// Set by set_accessibility_listener; empty until then.
std::function<void(QAccessibleEvent&)> g_listener;

}  // namespace

bool accessibility_active() { return g_listener || QAccessible::isActive(); }

// The listener sees each event before Qt's bridge does.
void notify_accessibility(QAccessibleEvent& event) {
    if (g_listener) g_listener(event);
    QAccessible::updateAccessibility(&event);
}

void set_accessibility_listener(std::function<void(QAccessibleEvent&)> listener) { g_listener = std::move(listener); }

// An id of 0 means no interface was ever made, so there is nothing to unregister.
PaintedView::~PaintedView() {
    if (accessible_id_ != 0) QAccessible::deleteAccessibleInterface(accessible_id_);
}

// Registering gives Qt ownership. The id kept here is how the destructor deletes it.
QAccessibleInterface* PaintedView::accessible() {
    if (!accessible_) {
        accessible_ = make_accessible();
        accessible_id_ = QAccessible::registerAccessibleInterface(accessible_);
    }
    return accessible_;
}

void PaintedView::announce(QAccessible::Event what) {
    QAccessibleEvent event(accessible(), what);
    notify_accessibility(event);
}

void PaintedView::announce(QAccessibleEvent& event) { notify_accessibility(event); }

// A hidden control is not in the tree: it comes and goes with its
// visibility, and the showing state changes with it.
void PaintedView::announce_visibility() {
    // A decorative picture, or any control in a hidden window, announces nothing. Appearing raises
    // Created then Show, and vanishing raises Hide then Destroyed, in mirrored order.
    if (decorative_ || !window_.isVisible()) return;
    if (shown_) {
        announce(QAccessible::ObjectCreated);
        announce(QAccessible::ObjectShow);
    } else {
        announce(QAccessible::ObjectHide);
        announce(QAccessible::ObjectDestroyed);
    }
}

QWindow* PaintedAccessible::window() const { return view_.window().window()->windowHandle(); }

QAccessibleInterface* PaintedAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(&view_.window());
}

QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> PaintedAccessible::relations(
    QAccessible::Relation match) const {
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
    // Reports the label relation only when the query asks for labels, the design names a labelling
    // control, and the form finds it. That control must also have a painted view in the accessible
    // tree.
    const std::string_view by = view_.control().design().labelled_by;
    if (!(match & QAccessible::Label) || by.empty()) return out;
    if (const Control* label = view_.control().form().find(by))
        if (auto* v = dynamic_cast<PaintedView*>(label->view()); v && v->in_accessible_tree())
            out.append({v->accessible(), QAccessible::Label});
    return out;
}

QString PaintedAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return {};
    return QString::fromStdString(view_.control().accessible_name());
}

// Only the top-left corner is mapped to screen coordinates; the size stays the view's pixel size.
QRect PaintedAccessible::rect() const {
    const QRect& r = view_.rect();
    return QRect(view_.window().mapToGlobal(r.topLeft()), r.size());
}

// The view is invisible when it or its window is hidden, and offscreen when its rect misses the
// window's area. It is disabled when the window is.
QAccessible::State PaintedAccessible::state() const {
    QAccessible::State s;
    const FormWidget& w = view_.window();
    s.invisible = !view_.shown() || !w.isVisible();
    s.offscreen = !w.rect().intersects(view_.rect());
    s.disabled = !w.isEnabled();
    return s;
}

}  // namespace rf
