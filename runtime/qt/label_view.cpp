#include "runtime/qt/label_view.h"

#include <QPainter>
#include <QStyle>
#include <utility>

#include "runtime/qt/convert.h"

namespace rf {

LabelView::LabelView(FormWidget& window, Label& c)
    : PaintedView(window, c), text_(to_qstring(c.caption())), font_(to_qfont(c.design().font)) {
    const ControlRow& row = c.design();
    if (row.back != kDefaultColor) back_ = to_qcolor(row.back);
    if (row.fore != kDefaultColor) fore_ = to_qcolor(row.fore);
    if (row.flags & kWordWrap) text_flags_ |= Qt::TextWordWrap;
}

void LabelView::paint(QPainter& p) const {
    const QRect& r = rect();
    if (back_.isValid()) p.fillRect(r, back_);
    if (text_.isEmpty()) return;
    const QPalette& pal = window_.palette();  // in the window's current colour group
    p.setFont(font_);
    p.setPen(fore_.isValid() ? fore_ : pal.color(QPalette::WindowText));
    window_.style()->drawItemText(&p, r, text_flags_, pal, window_.isEnabled(), text_, QPalette::NoRole);
}

bool LabelView::take_content(Aspect what) {
    if (what != Aspect::Caption) return false;
    const QString old = std::exchange(text_, to_qstring(static_cast<const Label&>(control_).caption()));
    if (accessibility_active()) tell_caption(*this, old);
    return true;
}

}  // namespace rf
