#include "runtime/controls/qt_views.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <map>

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

namespace {

QPointer<QScrollBar> g_pressed_bar;

void apply_geometry(QWidget* w, const Control& c) {
    w->setGeometry(to_px(c.left()), to_px(c.top()), std::max(0, to_px(c.width())), std::max(0, to_px(c.height())));
}

// Routes a widget's input into the runtime unless the program has ended.
template <class F>
void deliver(const Control& c, F&& f) {
    Runtime& rt = c.form().runtime();
    if (rt.ended()) return;
    rt.dispatch(std::function<void()>(std::forward<F>(f)));
}

class FormWidget final : public QWidget {
public:
    explicit FormWidget(Form& form) : form_(&form) {}
    void detach() { form_ = nullptr; }

protected:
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
    Form* form_;
};

// Without a picture control's view: a plain widget drawing a shared pixmap.
class PictureWidget final : public QWidget, public ControlView {
public:
    PictureWidget(QWidget* parent, PictureBox& c) : QWidget(parent), c_(c) {
        // Not marked opaque on purpose: for an opaque widget a move copies its
        // pixels inside the backing store, which costs a moving vehicle more
        // than repainting its old and new rectangles.
        if (c.design().flags & kCrossPointer) {
            static const QCursor cross(QPixmap(QStringLiteral(":/crosshair.png")), 16, 16);
            setCursor(cross);
        }
        apply_geometry(this, c);
        setVisible(c.visible());
    }
    void update(Aspect what) override {
        switch (what) {
            case Aspect::Geometry: apply_geometry(this, c_); break;
            case Aspect::Visible: setVisible(c_.visible()); break;
            case Aspect::Picture: QWidget::update(); break;
            default: break;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const auto& pic = c_.picture();
        if (!pic) {
            p.fillRect(rect(), palette().window());
            return;
        }
        const QPixmap& pm = pic->pixels().for_screen(devicePixelRatioF());
        if (c_.stretch()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(rect(), pm);
        } else {
            p.fillRect(rect(), palette().window());
            p.drawPixmap(QPointF(0, 0), pm);
        }
    }
    // A press followed by its release is one click, wherever the picture
    // has moved meanwhile; Qt sends the release to the pressed widget.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) pressed_ = true;
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton || !pressed_) return;
        pressed_ = false;
        PictureBox& c = c_;
        deliver(c, [&c] { c.click(); });
    }

private:
    PictureBox& c_;
    bool pressed_ = false;
};

class LabelWidget final : public QLabel, public ControlView {
public:
    LabelWidget(QWidget* parent, Label& c) : QLabel(parent), c_(c) {
        const ControlRow& row = c.design();
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWordWrap((row.flags & kWordWrap) != 0);
        setFont(to_qfont(row.font));
        setMargin(0);
        setIndent(0);
        QPalette pal = palette();
        if (row.back != kDefaultColor) {
            pal.setColor(QPalette::Window, to_qcolor(row.back));
            setAutoFillBackground(true);
        }
        if (row.fore != kDefaultColor) pal.setColor(QPalette::WindowText, to_qcolor(row.fore));
        setPalette(pal);
        setText(QString::fromStdString(c.caption()));
        apply_geometry(this, c);
        setVisible(c.visible());
    }
    void update(Aspect what) override {
        switch (what) {
            case Aspect::Geometry: apply_geometry(this, c_); break;
            case Aspect::Visible: setVisible(c_.visible()); break;
            case Aspect::Caption: setText(QString::fromStdString(c_.caption())); break;
            default: break;
        }
    }

private:
    Label& c_;
};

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

    // Qt stacks a later-created sibling on top: create in reverse design
    // order so the first row ends up on top.
    const auto& controls = form.controls();
    std::map<int, QWidget*> tab_cycle;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control& c = **it;
        std::unique_ptr<ControlView> view;
        QWidget* widget = nullptr;
        switch (c.kind()) {
            case Kind::Picture: {
                auto* p = new PictureWidget(w, static_cast<PictureBox&>(c));
                widget = p;
                c.attach(p);
                break;
            }
            case Kind::Label: {
                auto* p = new LabelWidget(w, static_cast<Label&>(c));
                widget = p;
                c.attach(p);
                break;
            }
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
        if (widget) {
            widget->setObjectName(QString::fromStdString(c.name()));
            if (c.design().tab_index >= 0) tab_cycle[c.design().tab_index] = widget;
        }
    }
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

}  // namespace rf
