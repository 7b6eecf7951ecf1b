#include "runtime/controls/qt_views.h"

#include <QBasicTimer>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/controls/button.h"
#include "runtime/controls/label.h"
#include "runtime/controls/picture_box.h"
#include "runtime/controls/qt_pixels.h"
#include "runtime/controls/scroll_bar.h"
#include "runtime/services/runtime.h"

namespace rf {

QColor to_qcolor(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QFont to_qfont(const Font& f) {
    QFont font;
    if (f.name == "Small Fonts")
        font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    else
        font.setFamily(QStringLiteral("Liberation Sans"));  // MS Sans Serif, Arial
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(f.size_pt * 96.0 / 72.0)));
    font.setBold(f.bold);
    // The design's bold captions were sized for a wider face: "Hits:      /"
    // must put its slash in the gap between the count and target labels.
    if (f.bold && f.name == "MS Sans Serif") font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return font;
}

QRect to_px_rect(const Control& c) {
    return QRect(to_px(c.left()), to_px(c.top()), std::max(0, to_px(c.width())), std::max(0, to_px(c.height())));
}

std::string painted_over_a_widget(const WindowDesign& design) {
    auto painted = [](Kind k) { return k == Kind::Picture || k == Kind::Label; };
    auto widget = [](Kind k) { return k == Kind::Button || k == Kind::ScrollBar; };
    auto overlap = [](const ControlRow& a, const ControlRow& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    const auto& rows = design.controls;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!painted(rows[i].kind)) continue;
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (widget(rows[j].kind) && overlap(rows[i], rows[j]))
                return std::string(rows[i].name) + " over " + std::string(rows[j].name);
    }
    return {};
}

namespace {

QPointer<QScrollBar> g_pressed_bar;

void apply_geometry(QWidget* w, const Control& c) { w->setGeometry(to_px_rect(c)); }

// Routes a widget's input into the runtime unless the program has ended.
template <class F>
void deliver(const Control& c, F&& f) {
    Runtime& rt = c.form().runtime();
    if (rt.ended()) return;
    rt.dispatch(std::function<void()>(std::forward<F>(f)));
}

const QCursor& cross_hair() {
    static const QCursor cross(QPixmap(QStringLiteral(":/crosshair.png")), 16, 16);
    return cross;
}

class PaintedView;

// The window: paints its pictures and labels (beneath the child widgets),
// takes the mouse for them and shows the pointer of what lies under it.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(Form& form) : form_(&form) { setMouseTracking(true); }
    void detach() {
        form_ = nullptr;
        painted_.clear();
        pressed_ = nullptr;
    }
    // In design order: the first is on top.
    void set_painted(std::vector<PaintedView*> views) { painted_ = std::move(views); }

    // Marks part of the window for repainting once the running handler has
    // returned. Not through QWidget::update: its first call after every
    // paint posts an event, and waking the event loop for it cost a moving
    // vehicle several times what the rest of its tick does. A zero timer
    // repaints whatever collected meanwhile, for every control at once.
    void invalidate(const QRect& area) {
        const QRect r = area & rect();
        if (r.isEmpty() || !isVisible()) return;
        for (QRect& d : dirty_)
            if (d.intersects(r)) {
                d |= r;
                return;
            }
        dirty_.push_back(r);
        if (!repaint_timer_.isActive()) repaint_timer_.start(0, Qt::PreciseTimer, this);
    }
    // A painted control left `old` for `now` (either may be empty).
    void invalidate_moved(const QRect& old, const QRect& now) {
        if (old.intersects(now)) {
            invalidate(old | now);
        } else {
            invalidate(old);
            invalidate(now);
        }
    }
    // Something painted changed there: the control under a resting pointer
    // may be another one now.
    void recheck_pointer(const QRect& old, const QRect& now) {
        if (pointer_inside_ && (old.contains(pointer_) || now.contains(pointer_))) update_pointer();
    }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // The second press of a double click is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override {
        pointer_ = e->position().toPoint();
        pointer_inside_ = rect().contains(pointer_);
        update_pointer();
    }
    void enterEvent(QEnterEvent* e) override {
        pointer_ = e->position().toPoint();
        pointer_inside_ = true;
        update_pointer();
    }
    void leaveEvent(QEvent*) override { pointer_inside_ = false; }
    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() != repaint_timer_.timerId()) return QWidget::timerEvent(e);
        repaint_timer_.stop();
        // The window may have shrunk meanwhile.
        if (dirty_.size() == 1) {
            if (const QRect r = dirty_.front() & rect(); !r.isEmpty()) repaint(r);
        } else {
            QRegion area;
            for (const QRect& r : dirty_) area += r & rect();
            if (!area.isEmpty()) repaint(area);
        }
        dirty_.clear();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (form_)
            form_->client_resized(float(e->size().width()) * kTwipsPerPixel,
                                  float(e->size().height()) * kTwipsPerPixel);
    }
    void closeEvent(QCloseEvent* e) override {
        // The runtime decides: the window's Unload handler runs and the
        // window goes away (or the program ends).
        e->ignore();
        if (!form_) return;
        Form* f = form_;
        f->runtime().dispatch([f] { f->unload(); });
    }

private:
    PaintedView* painted_at(QPoint p) const;
    void update_pointer();

    Form* form_;
    std::vector<PaintedView*> painted_;
    std::vector<QRect> dirty_;  // to repaint, apart or overlapping
    QBasicTimer repaint_timer_;
    PaintedView* pressed_ = nullptr;  // the picture a left press went to, until its release
    QPoint pointer_;
    bool pointer_inside_ = false;
    bool cross_ = false;  // the cross-hair is the window's pointer
};

// A picture or label, painted by its window. The view keeps what the window
// shows of it (place, visibility, content), so that a change repaints the
// pixels of the old state and of the new one, and painting and the mouse
// always agree with the screen.
class PaintedView : public ControlView {
public:
    PaintedView(FormWidget& window, Control& c) : window_(window), c_(c), rect_(to_px_rect(c)), shown_(c.visible()) {}

    Control& control() const { return c_; }
    const QRect& rect() const { return rect_; }
    bool shown() const { return shown_; }

    virtual void paint(QPainter& p) const = 0;
    // Whether a press on it starts a click (labels take the press and do nothing).
    virtual bool clickable() const { return false; }
    virtual bool cross_pointer() const { return false; }

    void update(Aspect what) override {
        switch (what) {
            case Aspect::Geometry: {
                const QRect now = to_px_rect(c_);
                if (now == rect_) return;
                const QRect old = std::exchange(rect_, now);
                if (!shown_) return;
                window_.invalidate_moved(old, now);
                window_.recheck_pointer(old, now);
                break;
            }
            case Aspect::Visible: {
                if (shown_ == c_.visible()) return;
                shown_ = c_.visible();
                window_.invalidate(rect_);
                window_.recheck_pointer(rect_, rect_);
                break;
            }
            default:
                if (take_content(what) && shown_) window_.invalidate(rect_);
                break;
        }
    }

protected:
    // Takes the control's new caption or picture; false if `what` is not shown.
    virtual bool take_content(Aspect what) = 0;

    FormWidget& window_;
    Control& c_;

private:
    QRect rect_;
    bool shown_;
};

class PictureView final : public PaintedView {
public:
    PictureView(FormWidget& window, PictureBox& c)
        : PaintedView(window, c),
          picture_(c.picture()),
          stretch_(c.stretch()),
          cross_((c.design().flags & kCrossPointer) != 0) {}

    bool clickable() const override { return true; }
    bool cross_pointer() const override { return cross_; }

    void paint(QPainter& p) const override {
        const QRect& r = rect();
        const QBrush& back = window_.palette().window();
        if (!picture_) {
            p.fillRect(r, back);
            return;
        }
        const QPixmap& pm = picture_->pixels().for_screen(window_.devicePixelRatioF());
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawPixmap(r, pm);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            return;
        }
        // At its own size from the top left corner, the rest of the control
        // in the window's colour.
        const QSizeF size = pm.deviceIndependentSize();
        const bool fits = size.width() <= r.width() && size.height() <= r.height();
        const bool covers = size.width() >= r.width() && size.height() >= r.height() && !pm.hasAlphaChannel();
        if (!covers) p.fillRect(r, back);
        if (fits) {
            p.drawPixmap(r.topLeft(), pm);
        } else {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
            p.drawPixmap(r.topLeft(), pm);
            p.restore();
        }
    }

protected:
    bool take_content(Aspect what) override {
        if (what != Aspect::Picture) return false;
        picture_ = static_cast<const PictureBox&>(c_).picture();
        return true;
    }

private:
    PictureRef picture_;
    bool stretch_;
    bool cross_;
};

// Drawn the way a plain-text QLabel draws itself: top left, the design's
// font and colours, wrapped at the label's width if the design says so.
class LabelView final : public PaintedView {
public:
    LabelView(FormWidget& window, Label& c)
        : PaintedView(window, c), text_(QString::fromStdString(c.caption())), font_(to_qfont(c.design().font)) {
        const ControlRow& row = c.design();
        if (row.back != kDefaultColor) back_ = to_qcolor(row.back);
        if (row.fore != kDefaultColor) fore_ = to_qcolor(row.fore);
        if (row.flags & kWordWrap) flags_ |= Qt::TextWordWrap;
    }

    void paint(QPainter& p) const override {
        const QRect& r = rect();
        if (back_.isValid()) p.fillRect(r, back_);
        if (text_.isEmpty()) return;
        const QPalette& pal = window_.palette();  // in the window's current colour group
        p.setFont(font_);
        p.setPen(fore_.isValid() ? fore_ : pal.color(QPalette::WindowText));
        window_.style()->drawItemText(&p, r, flags_, pal, window_.isEnabled(), text_, QPalette::NoRole);
    }

protected:
    bool take_content(Aspect what) override {
        if (what != Aspect::Caption) return false;
        text_ = QString::fromStdString(static_cast<const Label&>(c_).caption());
        return true;
    }

private:
    QString text_;
    QFont font_;
    QColor back_, fore_;  // invalid: no fill, the window's text colour
    int flags_ = Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight;
};

void FormWidget::paintEvent(QPaintEvent* e) {
    if (painted_.empty()) return;
    const QRect area = e->rect();
    QPainter p(this);
    // The last row first, so that the first one ends up on top.
    for (auto it = painted_.rbegin(); it != painted_.rend(); ++it) {
        const PaintedView& v = **it;
        if (v.shown() && area.intersects(v.rect())) v.paint(p);
    }
}

PaintedView* FormWidget::painted_at(QPoint p) const {
    // A button or scroll bar there has the mouse, or (disabled) swallows it.
    if (childAt(p)) return nullptr;
    for (PaintedView* v : painted_)
        if (v->shown() && v->rect().contains(p)) return v;
    return nullptr;
}

void FormWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    PaintedView* v = painted_at(e->position().toPoint());
    pressed_ = v && v->clickable() ? v : nullptr;
}

// A press and its release are one click on the picture pressed, wherever it
// has moved meanwhile and wherever the release is.
void FormWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !pressed_) return;
    auto& c = static_cast<PictureBox&>(std::exchange(pressed_, nullptr)->control());
    deliver(c, [&c] { c.click(); });
}

void FormWidget::update_pointer() {
    const PaintedView* v = pointer_inside_ ? painted_at(pointer_) : nullptr;
    const bool cross = v && v->cross_pointer();
    if (cross == cross_) return;
    cross_ = cross;
    if (cross)
        setCursor(cross_hair());
    else
        unsetCursor();
}

class ButtonWidget final : public QPushButton, public ControlView {
public:
    ButtonWidget(QWidget* parent, Button& c) : QPushButton(parent), c_(c) {
        setAutoDefault(false);
        setDefault(false);
        setFont(to_qfont(c.design().font));
        setFocusPolicy(c.design().tab_index >= 0 ? Qt::StrongFocus : Qt::NoFocus);
        setText(QString::fromStdString(c.caption()));
        setEnabled(c.enabled());
        apply_geometry(this, c);
        setVisible(c.visible());
        QObject::connect(this, &QPushButton::clicked, this, [this] {
            Button& b = c_;
            deliver(b, [&b] { b.click(); });
        });
    }
    void update(Aspect what) override {
        switch (what) {
            case Aspect::Geometry: apply_geometry(this, c_); break;
            case Aspect::Visible: setVisible(c_.visible()); break;
            case Aspect::Caption: setText(QString::fromStdString(c_.caption())); break;
            case Aspect::Enabled: setEnabled(c_.enabled()); break;
            default: break;
        }
    }

private:
    Button& c_;
};

class ScrollBarWidget final : public QScrollBar, public ControlView {
public:
    ScrollBarWidget(QWidget* parent, ScrollBar& c) : QScrollBar(Qt::Horizontal, parent), c_(c) {
        setRange(c.min(), c.max());
        setSingleStep(1);
        setPageStep(1);
        setTracking(false);  // a drag raises one Change, on release
        setFocusPolicy(c.design().tab_index >= 0 ? Qt::StrongFocus : Qt::NoFocus);
        setValue(c.value());
        apply_geometry(this, c);
        setVisible(c.visible());
        QObject::connect(this, &QScrollBar::valueChanged, this, [this](int v) {
            if (syncing_) return;
            ScrollBar& b = c_;
            deliver(b, [&b, v] { b.set_value(v); });
        });
    }
    ~ScrollBarWidget() override {
        if (g_pressed_bar == this) g_pressed_bar = nullptr;
    }
    void update(Aspect what) override {
        switch (what) {
            case Aspect::Geometry: apply_geometry(this, c_); break;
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

protected:
    void mousePressEvent(QMouseEvent* e) override {
        g_pressed_bar = this;
        QScrollBar::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (g_pressed_bar == this) g_pressed_bar = nullptr;
        QScrollBar::mouseReleaseEvent(e);
    }
    // The keys step the way the level read-out grows: right, down and
    // page down go up a level; left, up and page up go down; Home and End
    // jump to the ends.
    void keyPressEvent(QKeyEvent* e) override {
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

private:
    ScrollBar& c_;
    bool syncing_ = false;
};

}  // namespace

QScrollBar* QtFormView::pressed_scroll_bar() { return g_pressed_bar.data(); }

QtFormView::QtFormView(Form& form) : form_(form) {
    const WindowDesign& d = form.design();
    auto* w = new FormWidget(form);
    window_ = w;
    w->setObjectName(QString::fromUtf8(d.name.data(), qsizetype(d.name.size())));
    w->setWindowTitle(QString::fromUtf8(d.caption.data(), qsizetype(d.caption.size())));
    if (d.frame == Frame::None) w->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    if (d.back != kDefaultColor) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, to_qcolor(d.back));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    if (!d.icon.empty())
        w->setWindowIcon(QIcon(QStringLiteral(":/") + QString::fromUtf8(d.icon.data(), qsizetype(d.icon.size()))));
    w->resize(to_px(d.client_width), to_px(d.client_height));
    if (!d.enabled) w->setEnabled(false);
    if (d.centred) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect r(QPoint(0, 0), w->size());
            r.moveCenter(s->geometry().center());
            w->move(r.topLeft());
        }
    }

    if (const std::string wrong = painted_over_a_widget(d); !wrong.empty())
        qWarning("window %s: %s, but pictures and labels are painted beneath buttons and scroll bars",
                 std::string(d.name).c_str(), wrong.c_str());

    // Qt stacks a later-created sibling on top: create the widgets in
    // reverse design order so the first row ends up on top.
    const auto& controls = form.controls();
    std::map<int, QWidget*> tab_cycle;
    std::vector<PaintedView*> painted;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control& c = **it;
        std::unique_ptr<PaintedView> view;
        QWidget* widget = nullptr;
        switch (c.kind()) {
            case Kind::Picture: view = std::make_unique<PictureView>(*w, static_cast<PictureBox&>(c)); break;
            case Kind::Label: view = std::make_unique<LabelView>(*w, static_cast<Label&>(c)); break;
            case Kind::Button: {
                auto* p = new ButtonWidget(w, static_cast<Button&>(c));
                widget = p;
                c.attach(p);
                break;
            }
            case Kind::ScrollBar: {
                auto* p = new ScrollBarWidget(w, static_cast<ScrollBar&>(c));
                widget = p;
                c.attach(p);
                break;
            }
            case Kind::Timer: break;
        }
        if (view) {
            c.attach(view.get());
            painted.push_back(view.get());
            views_.push_back(std::move(view));
        }
        if (widget) {
            widget->setObjectName(QString::fromStdString(c.name()));
            // Its own pointer: the window's cross-hair is for the pictures.
            widget->setCursor(Qt::ArrowCursor);
            if (c.design().tab_index >= 0) tab_cycle[c.design().tab_index] = widget;
        }
    }
    std::reverse(painted.begin(), painted.end());
    w->set_painted(std::move(painted));

    QWidget* previous = nullptr;
    for (auto& [index, widget] : tab_cycle) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    if (!tab_cycle.empty()) tab_cycle.begin()->second->setFocus(Qt::OtherFocusReason);
}

QtFormView::~QtFormView() {
    for (const auto& c : form_.controls()) c->attach(nullptr);
    if (window_) {
        static_cast<FormWidget*>(window_.data())->detach();
        window_->hide();
        // The window may be in the middle of one of its own events.
        window_->deleteLater();
    }
}

void QtFormView::set_visible(bool on) {
    if (!window_) return;
    window_->setVisible(on);
    if (on) {
        window_->raise();
        window_->activateWindow();
    }
}

void QtFormView::resize_client(float width_twips, float height_twips) {
    if (window_) window_->resize(to_px(width_twips), to_px(height_twips));
}

QWidget* QtFormView::widget_of(const Control& control) const {
    return window_ ? window_->findChild<QWidget*>(QString::fromStdString(control.name()), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

QRect QtFormView::painted_rect(const Control& control) const {
    const auto* v = dynamic_cast<const PaintedView*>(control.view());
    return v ? v->rect() : QRect();
}

}  // namespace rf
