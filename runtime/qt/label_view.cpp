#include "runtime/qt/label_view.h"

#include <QFontMetricsF>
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
    if (control_.design().flags & kPinnedTail) {
        const std::string& caption = static_cast<const Label&>(control_).caption();
        const std::size_t words = pinned_tail_start(caption);
        const std::string_view designed = control_.design().caption;
        if (words < caption.size() &&
            std::string_view(caption).substr(words) == designed.substr(pinned_tail_start(designed)))
            return paint_pinned(p, r, to_qstring(std::string_view(caption).substr(0, words)).size());
    }
    if (window_.isRightToLeft() && font_.wordSpacing() != 0 && !(text_flags_ & Qt::TextWordWrap)) {
        // Qt right-aligns a right-to-left line by its width before the word
        // spacing, and draws it narrower: the ruler's digits would stand
        // beside the thumb. Placed from its own advance, it is the mirror
        // image of the line drawn left to right.
        const qreal width = QFontMetricsF(font_).horizontalAdvance(text_);
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.drawText(QRectF(r.right() + 1 - width, r.top(), width, r.height()),
                   Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop | Qt::TextForceRightToLeft | Qt::TextDontClip,
                   text_);
        p.restore();
        return;
    }
    window_.style()->drawItemText(&p, r, text_flags(), pal, window_.isEnabled(), text_, QPalette::NoRole);
}

int LabelView::text_flags() const {
    // Absolute: in a right-to-left line Qt reads a plain AlignRight as the left edge.
    if (window_.isRightToLeft()) return text_flags_ | Qt::AlignRight | Qt::AlignAbsolute | Qt::TextForceRightToLeft;
    return text_flags_ | Qt::AlignLeft | Qt::TextForceLeftToRight;
}

// The words as translated; the mark as the design's own caption draws it,
// clipped to the blanks before it, so that it lands on the very pixels the
// English caption gives it at every scale (advances summed over one run
// round differently from a run started at the mark).
void LabelView::paint_pinned(QPainter& p, const QRect& r, qsizetype words) const {
    const QPalette& pal = window_.palette();
    QStyle* style = window_.style();
    style->drawItemText(&p, r, text_flags(), pal, window_.isEnabled(), text_.left(words), QPalette::NoRole);
    const std::string_view designed = control_.design().caption;
    const std::size_t designed_words = pinned_tail_start(designed);
    const QString english = to_qstring(designed);
    const std::size_t mark = designed.find_last_of(' ') + 1;
    const QFontMetricsF m(font_);
    if (window_.isRightToLeft()) {
        // As far from the right edge as the English caption's mark is from
        // the left: between the count and the target, which swap places.
        const QString tail = english.mid(qsizetype(mark));
        const qreal width = m.horizontalAdvance(tail);
        const qreal from_right = m.horizontalAdvance(english.left(qsizetype(mark))) + width;
        p.drawText(QRectF(r.right() + 1 - from_right, r.top(), width, r.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight | Qt::TextDontClip, tail);
        return;
    }
    const qreal cut = r.left() + (m.horizontalAdvance(english.left(qsizetype(designed_words))) +
                                  m.horizontalAdvance(english.left(qsizetype(mark)))) /
                                     2;
    p.save();
    p.setClipRect(QRectF(cut, r.top(), r.right() + 1 - cut, r.height()), Qt::IntersectClip);
    style->drawItemText(&p, r, text_flags(), pal, window_.isEnabled(), english, QPalette::NoRole);
    p.restore();
}

bool LabelView::take_content(Aspect what) {
    if (what != Aspect::Caption) return false;
    const QString old = std::exchange(text_, to_qstring(static_cast<const Label&>(control_).caption()));
    if (accessibility_active()) tell_caption(*this, old);
    return true;
}

}  // namespace rf
