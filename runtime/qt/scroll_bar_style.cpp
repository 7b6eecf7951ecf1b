#include "runtime/qt/scroll_bar_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>
#include <algorithm>

namespace rf {

QColor focus_outline(const QPalette& palette) { return palette.color(QPalette::Highlight).darker(125); }

QRect ScrollBarStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                     const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (cc != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal)
        return QProxyStyle::subControlRect(cc, opt, sc, widget);
    const QRect r = bar->rect;
    const int side = std::min(r.height(), r.width() / 3);
    const int arrow = std::min(kArrowWidth, r.width() / 3);
    const QRect groove(r.left() + arrow, r.top(), r.width() - 2 * arrow, r.height());
    const int travel = groove.width() - side;
    const int at = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, travel, bar->upsideDown);
    const QRect thumb(groove.left() + at, r.top(), side, r.height());
    // Laid out left to right; a bar laid out right to left is its mirror
    // image, its values growing leftwards, as Qt's own styles draw it (and
    // as QScrollBar reads a press or a drag).
    QRect part;
    switch (sc) {
        case SC_ScrollBarSubLine: part = QRect(r.left(), r.top(), arrow, r.height()); break;
        case SC_ScrollBarAddLine: part = QRect(r.right() + 1 - arrow, r.top(), arrow, r.height()); break;
        case SC_ScrollBarSubPage: part = QRect(groove.left(), r.top(), thumb.left() - groove.left(), r.height()); break;
        case SC_ScrollBarAddPage:
            part = QRect(thumb.right() + 1, r.top(), groove.right() - thumb.right(), r.height());
            break;
        case SC_ScrollBarSlider: part = thumb; break;
        case SC_ScrollBarGroove: part = groove; break;
        default: return QProxyStyle::subControlRect(cc, opt, sc, widget);
    }
    return visualRect(bar->direction, r, part);
}

void ScrollBarStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                        const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (cc != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal) {
        QProxyStyle::drawComplexControl(cc, opt, p, widget);
        return;
    }
    p->save();
    draw_bar(*bar, p, widget);
    // Like a button's, shown once the keyboard has moved the focus.
    const State shown = State_HasFocus | State_KeyboardFocusChange;
    if ((opt->state & shown) == shown) {
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(focus_outline(opt->palette));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(opt->rect).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    }
    p->restore();
}

// The groove, then the two arrow buttons and the thumb as raised
// buttons, each edged in the outline colour; a pressed part is drawn
// sunken.
void ScrollBarStyle::draw_bar(const QStyleOptionSlider& bar, QPainter* p, const QWidget* widget) const {
    const QPalette& pal = bar.palette;
    const bool enabled = bar.state & State_Enabled;
    const QColor face = pal.color(QPalette::Button);
    // Shades between the button face and its text.
    auto toward_text = [&](qreal t, QPalette::ColorGroup group = QPalette::Active) {
        const QColor ink = pal.color(group, QPalette::ButtonText);
        return QColor::fromRgbF(face.redF() + (ink.redF() - face.redF()) * t,
                                face.greenF() + (ink.greenF() - face.greenF()) * t,
                                face.blueF() + (ink.blueF() - face.blueF()) * t);
    };
    const QColor outline = toward_text(0.2), groove = toward_text(0.05);
    const QColor ink = enabled ? toward_text(0.64) : toward_text(0.64, QPalette::Disabled);
    auto part = [&](SubControl sc) { return subControlRect(CC_ScrollBar, &bar, sc, widget); };
    auto raised = [&](const QRect& r, SubControl sc) {
        const bool down = (bar.activeSubControls & sc) && (bar.state & State_Sunken);
        QLinearGradient shade(r.topLeft(), r.bottomLeft());
        shade.setColorAt(0, down ? toward_text(0.12) : face.lighter(104));
        shade.setColorAt(1, down ? toward_text(0.08) : toward_text(0.04));
        p->fillRect(r, shade);
        p->setPen(outline);
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    };
    // An arrow: a triangle pointing left or right, centred in its button.
    auto arrow = [&](const QRect& r, bool left) {
        const QPointF c = QRectF(r).center();
        const qreal half = r.height() * 0.2;
        const qreal depth = std::min(half * 1.15, r.width() * 0.45);
        const qreal tip = left ? -depth / 2 : depth / 2;
        QPainterPath path;
        path.moveTo(c.x() + tip, c.y());
        path.lineTo(c.x() - tip, c.y() - half);
        path.lineTo(c.x() - tip, c.y() + half);
        path.closeSubpath();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->fillPath(path, ink);
        p->setRenderHint(QPainter::Antialiasing, false);
    };

    p->fillRect(bar.rect, groove);
    p->setPen(outline);
    p->drawRect(QRectF(bar.rect).adjusted(0.5, 0.5, -0.5, -0.5));
    // Each arrow points away from the middle: right to left, the arrow that
    // lowers the value is the right one.
    const QRect sub = part(SC_ScrollBarSubLine), add = part(SC_ScrollBarAddLine);
    const bool mirrored = bar.direction == Qt::RightToLeft;
    raised(sub, SC_ScrollBarSubLine);
    arrow(sub, !mirrored);
    raised(add, SC_ScrollBarAddLine);
    arrow(add, mirrored);
    if (bar.maximum > bar.minimum) raised(part(SC_ScrollBarSlider), SC_ScrollBarSlider);
}

}  // namespace rf
