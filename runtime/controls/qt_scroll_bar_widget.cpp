#include "runtime/controls/qt_scroll_bar_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "runtime/controls/qt_convert.h"
#include "runtime/controls/qt_form_widget.h"

namespace rf {

namespace {

QPointer<QScrollBar> g_pressed_bar;

// The bar the design was drawn for: a thumb as wide as the bar is tall, and
// arrow buttons narrow enough that at every level the thumb stands under
// that level's digit on the ruler printed above the bar (the ruler's
// spacing in the main window's design is set for this bar). Everything
// else (colours, arrows, the look of the thumb) is the desktop style's own.
// Keyboard focus shows as the buttons show theirs: an outline in the
// highlight colour inside the frame.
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
        QProxyStyle::drawComplexControl(cc, opt, p, widget);
        // Like a button's, shown once the keyboard has moved the focus.
        const State shown = State_HasFocus | State_KeyboardFocusChange;
        if (cc != CC_ScrollBar || (opt->state & shown) != shown) return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(focus_outline(opt->palette));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(opt->rect).adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
        p->restore();
    }
};

// The level bar for assistive technology: a scroll bar with a value. A value
// set through it is applied from the event loop, as a key press is, so a
// refused level's message box never holds up the request that asked for it
// (a screen reader would otherwise wait, unable to read the box, until its
// request timed out).
class ScrollBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override {
        QPointer<QScrollBar> b = bar();
        const int v = value.toInt();
        QMetaObject::invokeMethod(
            b,
            [b, v] {
                if (b) b->setValue(v);
            },
            Qt::QueuedConnection);
    }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

QAccessibleInterface* scroll_bar_accessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QScrollBar")) return nullptr;
    auto* bar = dynamic_cast<ScrollBarWidget*>(object);
    return bar ? new ScrollBarAccessible(bar) : nullptr;
}

}  // namespace

QColor focus_outline(const QPalette& palette) { return palette.color(QPalette::Highlight).darker(125); }

QScrollBar* ScrollBarWidget::pressed() { return g_pressed_bar.data(); }

ScrollBarWidget::ScrollBarWidget(QWidget* parent, ScrollBar& c) : QScrollBar(Qt::Horizontal, parent), c_(c) {
    static const bool accessible = [] {
        QAccessible::installFactory(scroll_bar_accessible);
        return true;
    }();
    (void)accessible;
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
        ScrollBar& b = c_;
        deliver(b, [&b, v] { b.set_value(v); });
    });
}

ScrollBarWidget::~ScrollBarWidget() {
    if (g_pressed_bar == this) g_pressed_bar = nullptr;
}

void ScrollBarWidget::sync(Aspect what) {
    switch (what) {
        case Aspect::Geometry: setGeometry(to_px_rect(c_)); break;
        case Aspect::Visible: setVisible(c_.visible()); break;
        case Aspect::Value: {
            syncing_ = true;
            setValue(c_.value());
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
    int target = c_.value();
    switch (e->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown: target += 1; break;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp: target -= 1; break;
        case Qt::Key_Home: target = c_.min(); break;
        case Qt::Key_End: target = c_.max(); break;
        default: QScrollBar::keyPressEvent(e); return;
    }
    e->accept();
    ScrollBar& b = c_;
    deliver(b, [&b, target] { b.set_value(target); });
}

}  // namespace rf
