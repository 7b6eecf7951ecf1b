#include "runtime/qt/form_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <map>

namespace rf {

namespace {

// The cross-hair pointer, drawn at the screen's density: its 2x drawing on
// dense screens (scaled smoothly at fractional scales), aimed at its centre.
QCursor make_cross_hair(qreal dpr) {
    if (dpr <= 1) return QCursor(QPixmap(QStringLiteral(":/crosshair.png")), 16, 16);
    QPixmap dense(QStringLiteral(":/crosshair@2x.png"));
    if (dpr != 2) {
        const int side = int(std::lround(32 * dpr));
        dense = dense.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    dense.setDevicePixelRatio(dpr);
    // Qt takes the hot spot in logical pixels, but its X11 platform hands it
    // to the server unscaled, against the pixmap's own pixels.
    const int hot = QGuiApplication::platformName() == QLatin1String("xcb") ? int(std::lround(16 * dpr)) : 16;
    return QCursor(dense, hot, hot);
}

// Made once per density, so the platform's cursor is made once too.
const QCursor& cross_hair(qreal dpr) {
    static std::map<qreal, QCursor> made;
    auto it = made.find(dpr);
    if (it == made.end()) it = made.emplace(dpr, make_cross_hair(dpr)).first;
    return it->second;
}

}  // namespace

FormWidget* game_window() {
    if (auto* active = qobject_cast<FormWidget*>(QApplication::activeWindow())) return active;
    FormWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<FormWidget*>(w); form && form->isVisible() && form->form()) found = form;
    return found;
}

FormWidget::FormWidget(Form& form) : form_(&form) { setMouseTracking(true); }

FormWidget::~FormWidget() = default;

void FormWidget::detach() {
    form_ = nullptr;
    painted_views_.clear();
    pressed_ = nullptr;
    children_changed();
}

void FormWidget::set_painted(std::vector<PaintedControl*> views) {
    painted_views_ = std::move(views);
    children_changed();
}

void FormWidget::invalidate(const QRect& area) {
    const QRect r = area & rect();
    if (r.isEmpty() || !isVisible()) return;
    for (QRect& d : dirty_rects_)
        if (d.intersects(r)) {
            d |= r;
            return;
        }
    dirty_rects_.push_back(r);
    if (!repaint_timer_.isActive()) repaint_timer_.start(0, Qt::PreciseTimer, this);
}

void FormWidget::invalidate_moved(const QRect& old, const QRect& now) {
    if (old.intersects(now)) {
        invalidate(old | now);
    } else {
        invalidate(old);
        invalidate(now);
    }
}

void FormWidget::paintEvent(QPaintEvent* e) {
    if (painted_views_.empty()) return;
    const QRect area = e->rect();
    QPainter p(this);
    // The last row first, so that the first one ends up on top.
    for (auto it = painted_views_.rbegin(); it != painted_views_.rend(); ++it) {
        const PaintedControl& v = **it;
        if (v.shown() && area.intersects(v.rect())) v.paint(p);
    }
}

void FormWidget::timerEvent(QTimerEvent* e) {
    if (e->timerId() != repaint_timer_.timerId()) return QWidget::timerEvent(e);
    repaint_timer_.stop();
    // The window may have shrunk meanwhile.
    if (dirty_rects_.size() == 1) {
        if (const QRect r = dirty_rects_.front() & rect(); !r.isEmpty()) repaint(r);
    } else {
        QRegion area;
        for (const QRect& r : dirty_rects_) area += r & rect();
        if (!area.isEmpty()) repaint(area);
    }
    dirty_rects_.clear();
}

void FormWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (form_)
        form_->client_resized(float(e->size().width()) * kTwipsPerPixel, float(e->size().height()) * kTwipsPerPixel);
    if (isRightToLeft() && e->size().width() != e->oldSize().width()) place_controls();
}

// Laid out right to left, the controls keep their distance from the right
// edge: a new width, or a new direction, moves every one of them but those
// on the field.
void FormWidget::place_controls() {
    if (!form_) return;
    for (const auto& c : form_->controls())
        if (ControlView* view = c->view()) view->sync(Aspect::Geometry);
}

// A window not yet on screen is in no assistive technology's tree, so a
// change of its enabled state is news to nobody. Qt would tell it all the
// same, and its first word to assistive technology connects to the session
// bus and waits for the answer: a window designed disabled, the splash,
// would show tens of milliseconds later for it.
void FormWidget::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LayoutDirectionChange) {
        // The application's new direction, which the window follows,
        // mirrors it or takes the mirror back.
        place_controls();
        update();
    }
    if (e->type() == QEvent::EnabledChange && !testAttribute(Qt::WA_WState_Created)) {
        update();
        return;
    }
    QWidget::changeEvent(e);
}

void FormWidget::closeEvent(QCloseEvent* e) {
    // The runtime decides: the window's Unload handler runs and the window
    // goes away (or the program ends). A disabled window, the splash, takes
    // no more notice of a close request than of a click.
    e->ignore();
    if (!form_ || !form_->design().enabled) return;
    Form* f = form_;
    f->runtime().dispatch([f] { f->unload(); });
}

PaintedControl* FormWidget::painted_at(QPoint p) const {
    // A button or scroll bar there has the mouse, or (disabled) swallows it.
    if (childAt(p)) return nullptr;
    for (PaintedControl* v : painted_views_)
        if (v->shown() && v->rect().contains(p)) return v;
    return nullptr;
}

void FormWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    PaintedControl* v = painted_at(e->position().toPoint());
    pressed_ = v && v->clickable() ? v : nullptr;
}

// A press and its release are one click on the picture pressed, wherever it
// has moved meanwhile and wherever the release is.
void FormWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pressed_) return;
    std::exchange(pressed_, nullptr)->click();
}

void FormWidget::mouseMoveEvent(QMouseEvent* e) {
    pointer_at_ = e->position().toPoint();
    pointer_inside_ = rect().contains(pointer_at_);
    update_pointer();
}

void FormWidget::enterEvent(QEnterEvent* e) {
    pointer_at_ = e->position().toPoint();
    pointer_inside_ = true;
    update_pointer();
}

void FormWidget::update_pointer() {
    const PaintedControl* v = pointer_inside_ ? painted_at(pointer_at_) : nullptr;
    const bool cross = v && v->cross_pointer();
    if (cross == cross_hair_shown_) return;
    cross_hair_shown_ = cross;
    if (cross)
        setCursor(cross_hair(devicePixelRatioF()));
    else
        unsetCursor();
}

// Assistive technology --------------------------------------------------

std::optional<QPoint> FormWidget::click_point(const PaintedControl& view) const {
    if (!view.shown() || !isVisible()) return std::nullopt;
    // Its part inside the window, less what lies above it: the buttons and
    // scroll bars shown, and the painted controls before it in design order.
    QRegion open(view.rect() & rect());
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden()) open -= w->geometry();
    for (const PaintedControl* v : painted_views_) {
        if (v == &view) break;
        if (v->shown()) open -= v->rect();
    }
    // The middle of its largest open part; the mouse's hit test decides.
    std::optional<QPoint> best;
    qint64 most = 0;
    for (const QRect& r : open) {
        const qint64 area = qint64(r.width()) * r.height();
        if (area > most && painted_at(r.center()) == &view) {
            most = area;
            best = r.center();
        }
    }
    return best;
}

void FormWidget::click_later(PaintedControl* view) {
    QMetaObject::invokeMethod(
        this,
        [this, view] {
            // Unless the window lost its controls meanwhile, or nothing of
            // it can be clicked any more.
            if (std::find(painted_views_.begin(), painted_views_.end(), view) == painted_views_.end()) return;
            if (click_point(*view)) view->click();
        },
        Qt::QueuedConnection);
}

void FormWidget::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    if (e->added() && e->child()->isWidgetType()) e->child()->installEventFilter(this);
}

// Qt itself tells of the showing state; the window's children change too.
bool FormWidget::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type type = e->type();
    if ((type != QEvent::ShowToParent && type != QEvent::HideToParent) || !dynamic_cast<ControlView*>(watched))
        return QWidget::eventFilter(watched, e);
    children_changed();
    if (form_ && isVisible() && accessibility_active()) {
        QAccessibleEvent changed(
            watched, type == QEvent::ShowToParent ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
        notify_accessibility(changed);
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace rf
