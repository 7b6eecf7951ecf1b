#include "runtime/qt/form_view.h"
#include "runtime/qt/window_retirement.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <map>
#include <utility>

#include "runtime/qt/accessible.h"
#include "runtime/qt/button_widget.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/label_view.h"
#include "runtime/qt/picture_view.h"
#include "runtime/qt/scroll_bar_widget.h"

namespace rf {

QScrollBar* QtFormView::pressed_scroll_bar() { return ScrollBarWidget::pressed(); }

QtFormView::QtFormView(Form& form) : form_(form) {
    const WindowDesign& d = form.design();
    // Qt asks the game's factory for the window's interface: it is there
    // before the first window is.
    install_accessibility();
    auto* w = new FormWidget(form);
    window_ = w;
    w->setObjectName(to_qstring(d.name));
    w->setWindowTitle(to_qstring(form.caption()));
    if (d.frame == Frame::None) w->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    if (d.back != kDefaultColor) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, to_qcolor(d.back));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    if (!d.icon.empty()) w->setWindowIcon(QIcon(QStringLiteral(":/") + to_qstring(d.icon)));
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
    std::vector<PaintedControl*> painted;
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
            widget->setObjectName(to_qstring(c.name()));
            if (const std::string name = c.accessible_name(); !name.empty())
                widget->setAccessibleName(to_qstring(name));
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

// The form has already detached its controls from these views (~Form).
QtFormView::~QtFormView() {
    if (window_) {
        for (const auto& view : views_) static_cast<PaintedView&>(*view).leave_window();
        static_cast<FormWidget*>(window_.data())->detach();
        // The window may be in the middle of one of its own events.
        retire_window(window_);
    }
}

void QtFormView::set_visible(bool on) {
    if (!window_) return;
    if (on && !shown_once_) {
        shown_once_ = true;
        if (form_.design().frame == Frame::Sizable) fit_to_screen();
    }
    window_->setVisible(on);
    if (on) {
        window_->raise();
        window_->activateWindow();
    }
}

// A window larger than the screen would open with part of it, the bottom
// row of buttons perhaps, out of reach. Such a window opens fitted to the
// screen's free area instead, at its top left corner; its Resize handler
// lays it out for that size. A window that fits opens as designed.
void QtFormView::fit_to_screen() {
    QScreen* screen = window_->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // The window manager's frame is not known before the window is shown:
    // count the frame the runtime assumes for every window.
    const QSize frame(to_px(kFrameWidthTwips), to_px(kFrameHeightTwips));
    const QSize most = room.size() - frame;
    const QSize want = window_->size();
    if (want.width() <= most.width() && want.height() <= most.height()) return;
    window_->resize(want.boundedTo(most));
    window_->move(room.topLeft());
}

void QtFormView::resize_client(float width_twips, float height_twips) {
    if (window_) window_->resize(to_px(width_twips), to_px(height_twips));
}

}  // namespace rf
