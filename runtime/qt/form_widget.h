// The window of a form on the Qt side. It paints its windowless controls
// (pictures and labels) beneath its child widgets, routes the mouse to them
// and shows the pointer of what lies under it.
#pragma once

#include <QAccessibleInterface>
#include <QBasicTimer>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/forms/control.h"
#include "runtime/forms/form.h"
#include "runtime/forms/runtime.h"

namespace rf {

class PaintedView;

// Whether input to the control's window is refused: the program has ended,
// or a message box is open over every window, as the mouse finds it.
inline bool input_blocked(const Control& c) {
    const Runtime& rt = c.form().runtime();
    return rt.ended() || rt.box_open();
}

// Routes a widget's input into the runtime: every way in (mouse, keys,
// assistive technology) comes through here, and is checked here when the
// work runs, not only when it was asked for. False if it was refused.
template <class F>
bool deliver(const Control& c, F&& f) {
    if (input_blocked(c)) return false;
    c.form().runtime().dispatch(std::function<void()>(std::forward<F>(f)));
    return true;
}

class FormWidget final : public QWidget {
    Q_OBJECT

public:
    explicit FormWidget(Form& form);
    ~FormWidget() override;
    // The form is going away: forget it and its controls.
    void detach();
    Form* form() const { return form_; }
    // In design order: the first is on top.
    void set_painted(std::vector<PaintedView*> views);

    // Marks part of the window for repainting once the running handler has
    // returned. Not through QWidget::update: its first call after every
    // paint posts an event, and waking the event loop for it cost a moving
    // vehicle several times what the rest of its tick does. A zero timer
    // repaints whatever collected meanwhile, for every control at once.
    void invalidate(const QRect& area);
    // A painted control left `old` for `now` (either may be empty).
    void invalidate_moved(const QRect& old, const QRect& now);
    // Something painted changed there: the control under a resting pointer
    // may be another one now.
    void recheck_pointer(const QRect& old, const QRect& now) {
        if (pointer_inside_ && (old.contains(pointer_at_) || now.contains(pointer_at_))) update_pointer();
    }

    // What assistive technology finds in the window, in design order: every
    // control shown, buttons and scroll bars as Qt presents them, pictures
    // and labels through their views; decorative pictures left out. Listed
    // when first asked for after a control came or went.
    const std::vector<QAccessibleInterface*>& accessible_children();
    void children_changed() { children_listed_ = false; }
    // A painted control's view went (with the form) and left its interface
    // here: it goes when the window goes.
    void keep_left_accessible(QAccessible::Id id) { left_accessibles_.push_back(id); }

    // Where a click on a painted control could land: a point of it inside
    // the window that no button, scroll bar or painted control above it
    // covers, as the mouse's own hit test finds it; none while it is hidden.
    std::optional<QPoint> click_point(const PaintedView& view) const;
    // A click on a painted control asked for by assistive technology: it
    // runs from the event loop, as a mouse click does, so that a message
    // box it opens does not hold up the request. Whether a click could land
    // on it is checked again then.
    void click_later(PaintedView* view);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // The second press of a double click is a press like the first.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent*) override { pointer_inside_ = false; }
    void timerEvent(QTimerEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    // A button or scroll bar shown or hidden joins or leaves the accessible tree.
    void childEvent(QChildEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    PaintedView* painted_at(QPoint p) const;
    void update_pointer();

    Form* form_;
    std::vector<PaintedView*> painted_views_;
    std::vector<QRect> dirty_rects_;  // to repaint, apart or overlapping
    QBasicTimer repaint_timer_;
    PaintedView* pressed_ = nullptr;  // the picture a left press went to, until its release
    std::vector<QAccessibleInterface*> accessible_children_;
    std::vector<QAccessible::Id> left_accessibles_;
    bool children_listed_ = false;
    QPoint pointer_at_;
    bool pointer_inside_ = false;
    bool cross_hair_shown_ = false;  // the cross-hair is the window's pointer
};

// The game's window of the moment, for a message box to open over and for
// the game to speak from: the active window when it is one of the game's,
// else one of the game's windows that shows and still has its form; none
// while no window of the game shows (then a box, or nothing, is active).
// Windows are told by their kind, never by their names.
FormWidget* game_window();

}  // namespace rf
