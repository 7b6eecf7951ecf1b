#include "tests/support/views.h"

#include <QStyleOptionSlider>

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

QRect scroll_bar_part(const QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.orientation = Qt::Horizontal;
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    opt.sliderPosition = opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar);
}

}  // namespace rf
