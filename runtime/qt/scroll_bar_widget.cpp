#include "runtime/qt/scroll_bar_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "runtime/qt/convert.h"
#include "runtime/qt/deliver.h"
#include "runtime/qt/scroll_bar_style.h"

namespace rf {

namespace {

QPointer<QScrollBar> g_pressed_bar;

}  // namespace

QScrollBar* ScrollBarWidget::pressed() { return g_pressed_bar.data(); }

ScrollBarWidget::ScrollBarWidget(QWidget* parent, ScrollBar& c) : QScrollBar(Qt::Horizontal, parent), control_(c) {
    auto* style = new ScrollBarStyle();  // over the application's style
    style->setParent(this);
    setStyle(style);
    setRange(c.min(), c.max());
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);  // a drag raises one Change, on release
    setFocusPolicy(c.design().tab_index >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    setValue(c.value());
    setGeometry(to_window_rect(c, *parent));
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
        case Aspect::Geometry: setGeometry(to_window_rect(control_, *parentWidget())); break;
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
// So does a QScrollBar laid out right to left: its arrow keys keep their
// meaning while its arrow buttons and thumb are mirrored.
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
