// The window of a form on the Qt side. It paints its windowless controls
// (pictures and labels) beneath its child widgets, routes the mouse to them
// and shows the pointer of what lies under it.
#pragma once

#include <QAccessibleInterface>
#include <QBasicTimer>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "runtime/forms/control.h"
#include "runtime/forms/form.h"
#include "runtime/forms/runtime.h"
#include "runtime/qt/accessible_tree.h"
#include "runtime/qt/deliver.h"

class QPainter;

namespace rf {

// A windowless control (a picture or a label) as its window sees it: painted
// beneath the window's child widgets, where its view says, and clicked
// through the window. Its view (painted_view.h) implements it.
class PaintedControl : public AccessiblePainted {
public:
    virtual void paint(QPainter& p) const = 0;
    // Whether a press on it starts a click (labels take the press and do nothing).
    virtual bool clickable() const { return false; }
    virtual bool cross_pointer() const { return false; }
    // A click by the player, through the runtime.
    virtual void click() {}
};

class FormWidget final : public QWidget {
    Q_OBJECT

public:
    explicit FormWidget(Form& form);
    ~FormWidget() override;
    // The form is going away: forget it and its controls.
    void detach();
    Form* form() const { return form_; }
    // In design order: the first is on top.
    void set_painted(std::vector<PaintedControl*> views);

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

    // What assistive technology finds in the window (AccessibleChildren).
    const std::vector<QAccessibleInterface*>& accessible_children() { return accessible_children_.of(form_); }
    void children_changed() { accessible_children_.changed(); }
    // A painted control's view went (with the form) and left its interface
    // here: it goes when the window goes.
    LeftAccessibles& left_accessibles() { return left_accessibles_; }

    // Where a click on a painted control could land: a point of it inside
    // the window that no button, scroll bar or painted control above it
    // covers, as the mouse's own hit test finds it; none while it is hidden.
    std::optional<QPoint> click_point(const PaintedControl& view) const;
    // A click on a painted control asked for by assistive technology: it
    // runs from the event loop, as a mouse click does, so that a message
    // box it opens does not hold up the request. Whether a click could land
    // on it is checked again then.
    void click_later(PaintedControl* view);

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
    PaintedControl* painted_at(QPoint p) const;
    void place_controls();
    void update_pointer();

    Form* form_;
    std::vector<PaintedControl*> painted_views_;
    std::vector<QRect> dirty_rects_;  // to repaint, apart or overlapping
    QBasicTimer repaint_timer_;
    PaintedControl* pressed_ = nullptr;  // the picture a left press went to, until its release
    AccessibleChildren accessible_children_;
    LeftAccessibles left_accessibles_;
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
