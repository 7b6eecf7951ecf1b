// The Qt side of a window: builds its widget and one view per control from
// the window's design. Buttons and scroll bars are child widgets
// (qt_button_widget, qt_scroll_bar_widget); pictures and labels are
// windowless, painted by the window beneath its child widgets
// (qt_form_widget, qt_picture_view, qt_label_view). Each follows the design
// and is kept in step with its control's properties.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "runtime/forms/design.h"
#include "runtime/forms/form.h"
#include "runtime/qt/convert.h"

class QScrollBar;

namespace rf {

class QtFormView final : public FormView {
public:
    explicit QtFormView(Form& form);
    ~QtFormView() override;

    void set_visible(bool on) override;
    void resize_client(float width_twips, float height_twips) override;

    QWidget* window() const { return window_; }

    // The scroll bar the mouse is pressing right now, if any: a modal box
    // opened from inside that press must release it first, or the bar's
    // auto-repeat keeps stepping behind the box.
    static QScrollBar* pressed_scroll_bar();

private:
    void fit_to_screen();

    Form& form_;
    QPointer<QWidget> window_;
    std::vector<std::unique_ptr<ControlView>> views_;  // the painted controls' views
    bool shown_once_ = false;
};

}  // namespace rf
