// What pictures and labels share on the Qt side: they are windowless, painted
// by their window. The view keeps what the window shows of its control
// (place, visibility, content), so that a change repaints the pixels of the
// old state and of the new one, and painting and the mouse always agree with
// the screen.
#pragma once

#include <QAccessibleInterface>
#include <QRect>

#include "runtime/forms/control.h"
#include "runtime/qt/accessible.h"
#include "runtime/qt/form_widget.h"

class QPainter;

namespace rf {

class PaintedView : public ControlView {
public:
    PaintedView(FormWidget& window, Control& c);
    ~PaintedView() override;

    Control& control() const { return control_; }
    const QRect& rect() const { return rect_; }
    bool shown() const { return shown_; }

    virtual void paint(QPainter& p) const = 0;
    // Whether a press on it starts a click (labels take the press and do nothing).
    virtual bool clickable() const { return false; }
    virtual bool cross_pointer() const { return false; }
    // A click by the player, through the runtime.
    virtual void click() {}

    void sync(Aspect what) override;

    // What assistive technology sees of it (qt_accessible), made on the
    // first request and kept until the view goes.
    QAccessibleInterface* accessible();
    bool has_accessible() const { return accessible_ != nullptr; }  // made already
    // The form goes and its window closes: the interface stays with the
    // window, answering as it last did, until the window goes
    // (leave_painted_accessible). Called while the control is still there.
    void leave_window();
    // Whether assistive technology finds it in its window: shown, and not
    // a decorative picture.
    bool in_accessible_tree() const { return shown_ && !decorative_; }
    bool decorative() const { return decorative_; }
    // In the tree of a window on screen: only such a control tells
    // assistive technology of its changes.
    bool in_tree_on_screen() const { return in_accessible_tree() && window_.isVisible(); }
    FormWidget& window() const { return window_; }

protected:
    // Takes the control's new caption or picture; false if `what` is not shown.
    virtual bool take_content(Aspect what) = 0;

    FormWidget& window_;
    Control& control_;

private:
    QRect rect_;
    bool shown_;
    bool decorative_;
    QAccessibleInterface* accessible_ = nullptr;  // owned through Qt's registry, by its id
    QAccessible::Id accessible_id_ = 0;
};

}  // namespace rf
