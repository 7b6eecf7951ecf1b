// What pictures and labels share on the Qt side: they are windowless, painted
// by their window. The view keeps what the window shows of its control
// (place, visibility, content), so that a change repaints the pixels of the
// old state and of the new one, and painting and the mouse always agree with
// the screen.
#pragma once

#include <QRect>

#include "runtime/forms/control.h"
#include "runtime/qt/form_widget.h"

namespace rf {

class PaintedView : public ControlView, public PaintedControl {
public:
    PaintedView(FormWidget& window, Control& c);
    ~PaintedView() override;

    Control& control() const override { return control_; }
    FormWidget& window() const override { return window_; }
    const QRect& rect() const override { return rect_; }
    bool shown() const override { return shown_; }
    bool decorative() const override { return decorative_; }
    bool click_could_land() const override { return window_.click_point(*this).has_value(); }
    void click_later() override { window_.click_later(this); }

    void sync(Aspect what) override;

    // The form goes and its window closes: the interface assistive
    // technology knows stays with the window, answering as it last did,
    // until the window goes. Called while the control is still there.
    void leave_window() { AccessiblePainted::leave_window(window_.left_accessibles()); }

protected:
    // Takes the control's new caption or picture; false if `what` is not shown.
    virtual bool take_content(Aspect what) = 0;

    FormWidget& window_;
    Control& control_;

private:
    QRect rect_;
    bool shown_;
    bool decorative_;
};

}  // namespace rf
