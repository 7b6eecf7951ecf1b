#include "tests/support/views.h"

#include "runtime/qt/convert.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/painted_view.h"

namespace rf {

QtFormView* qt_view_of(const Form& form) { return dynamic_cast<QtFormView*>(form.view()); }

QWidget* widget_of(const Control& control) {
    const QtFormView* view = qt_view_of(control.form());
    QWidget* window = view ? view->window() : nullptr;
    return window ? window->findChild<QWidget*>(to_qstring(control.name()), Qt::FindDirectChildrenOnly) : nullptr;
}

QRect painted_rect(const Control& control) {
    const auto* v = dynamic_cast<const PaintedView*>(control.view());
    return v ? v->rect() : QRect();
}

}  // namespace rf
