#include "runtime/qt/scroll_bar_widget.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "runtime/qt/convert.h"
#include "runtime/qt/form_widget.h"

namespace rf {

namespace {

QPointer<QScrollBar> g_pressed_bar;

// The bar the design was drawn for: a thumb as wide as the bar is tall, and
// arrow buttons narrow enough that at every level the thumb stands under
// that level's digit on the ruler printed above the bar (the ruler's
// spacing in the main window's design is set for this bar). The bar is
// drawn here, in the palette's colours, rather than by the desktop style:
// styles draw arrows this narrow each in their own way, and differently from
// one Qt release to the next, and the level bar should look the same
// wherever the game runs. Keyboard focus shows as the buttons show theirs:
// an outline in the highlight colour inside the frame.
class SquareThumbStyle final : public QProxyStyle {
public:
    static constexpr int kArrowWidth = 10;  // pixels

    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal)
            return QProxyStyle::subControlRect(cc, opt, sc, widget);
        const QRect r = bar->rect;
        const int side = std::min(r.height(), r.width() / 3);
        const int arrow = std::min(kArrowWidth, r.width() / 3);
        const QRect groove(r.left() + arrow, r.top(), r.width() - 2 * arrow, r.height());
        const int travel = groove.width() - side;
        const int at =
            sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, travel, bar->upsideDown);
        const QRect thumb(groove.left() + at, r.top(), side, r.height());
        switch (sc) {
            case SC_ScrollBarSubLine: return QRect(r.left(), r.top(), arrow, r.height());
            case SC_ScrollBarAddLine: return QRect(r.right() + 1 - arrow, r.top(), arrow, r.height());
            case SC_ScrollBarSubPage: return QRect(groove.left(), r.top(), thumb.left() - groove.left(), r.height());
            case SC_ScrollBarAddPage:
                return QRect(thumb.right() + 1, r.top(), groove.right() - thumb.right(), r.height());
            case SC_ScrollBarSlider: return thumb;
            case SC_ScrollBarGroove: return groove;
            default: return QProxyStyle::subControlRect(cc, opt, sc, widget);
        }
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* widget) const override {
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

private:
    // The groove, then the two arrow buttons and the thumb as raised
    // buttons, each edged in the outline colour; a pressed part is drawn
    // sunken.
    void draw_bar(const QStyleOptionSlider& bar, QPainter* p, const QWidget* widget) const {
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
        const QRect sub = part(SC_ScrollBarSubLine), add = part(SC_ScrollBarAddLine);
        raised(sub, SC_ScrollBarSubLine);
        arrow(sub, true);
        raised(add, SC_ScrollBarAddLine);
        arrow(add, false);
        if (bar.maximum > bar.minimum) raised(part(SC_ScrollBarSlider), SC_ScrollBarSlider);
    }
};

}  // namespace

QColor focus_outline(const QPalette& palette) { return palette.color(QPalette::Highlight).darker(125); }

QScrollBar* ScrollBarWidget::pressed() { return g_pressed_bar.data(); }

ScrollBarWidget::ScrollBarWidget(QWidget* parent, ScrollBar& c) : QScrollBar(Qt::Horizontal, parent), control_(c) {
    auto* style = new SquareThumbStyle();  // over the application's style
    style->setParent(this);
    setStyle(style);
    setRange(c.min(), c.max());
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);  // a drag raises one Change, on release
    setFocusPolicy(c.design().tab_index >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    setValue(c.value());
    setGeometry(to_px_rect(c));
    setVisible(c.visible());
    QObject::connect(this, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        ScrollBar& b = control_;
        // Refused: the bar goes back to the level the game has.
        if (!deliver(b, [&b, v] { b.set_value(v); })) sync(Aspect::Value);
    });
}

ScrollBarWidget::~ScrollBarWidget() {
    if (g_pressed_bar == this) g_pressed_bar = nullptr;
}

void ScrollBarWidget::sync(Aspect what) {
    switch (what) {
        case Aspect::Geometry: setGeometry(to_px_rect(control_)); break;
        case Aspect::Visible: setVisible(control_.visible()); break;
        case Aspect::Value: {
            syncing_ = true;
            setValue(control_.value());
            syncing_ = false;
            break;
        }
        default: break;
    }
}

void ScrollBarWidget::mousePressEvent(QMouseEvent* e) {
    g_pressed_bar = this;
    QScrollBar::mousePressEvent(e);
}

void ScrollBarWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (g_pressed_bar == this) g_pressed_bar = nullptr;
    QScrollBar::mouseReleaseEvent(e);
}

// The keys step the way the level read-out grows: right, down and page down
// go up a level; left, up and page up go down; Home and End jump to the ends.
void ScrollBarWidget::keyPressEvent(QKeyEvent* e) {
    int target = control_.value();
    switch (e->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown: target += 1; break;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp: target -= 1; break;
        case Qt::Key_Home: target = control_.min(); break;
        case Qt::Key_End: target = control_.max(); break;
        default: QScrollBar::keyPressEvent(e); return;
    }
    e->accept();
    ScrollBar& b = control_;
    deliver(b, [&b, target] { b.set_value(target); });
}

}  // namespace rf
