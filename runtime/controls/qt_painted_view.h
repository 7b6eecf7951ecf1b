// What pictures and labels share on the Qt side: they are windowless, painted
// by their window. The view keeps what the window shows of its control
// (place, visibility, content), so that a change repaints the pixels of the
// old state and of the new one, and painting and the mouse always agree with
// the screen.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRect>
#include <functional>

#include "runtime/controls/control.h"
#include "runtime/controls/qt_form_widget.h"

class QPainter;

namespace rf {

class PaintedView : public ControlView {
public:
    PaintedView(FormWidget& window, Control& c);
    ~PaintedView() override;

    Control& control() const { return c_; }
    const QRect& rect() const { return rect_; }
    bool shown() const { return shown_; }

    virtual void paint(QPainter& p) const = 0;
    // Whether a press on it starts a click (labels take the press and do nothing).
    virtual bool clickable() const { return false; }
    virtual bool cross_pointer() const { return false; }
    // A click by the player, through the runtime.
    virtual void click() {}

    void sync(Aspect what) override;

    // What assistive technology sees of it, made on the first request and
    // kept until the view goes.
    QAccessibleInterface* accessible();
    bool has_accessible() const { return accessible_ != nullptr; }  // made already
    // Whether assistive technology finds it in its window: shown, and not
    // a decorative picture.
    bool in_accessible_tree() const { return shown_ && !decorative_; }
    FormWidget& window() const { return window_; }

protected:
    // Takes the control's new caption or picture; false if `what` is not shown.
    virtual bool take_content(Aspect what) = 0;
    virtual QAccessibleInterface* make_accessible() = 0;
    // Tells assistive technology about it. Only called once
    // accessibility_active() said yes, and only of a control in the tree of
    // a window on screen.
    void announce(QAccessible::Event what);
    void announce(QAccessibleEvent& event);
    bool in_tree_on_screen() const { return in_accessible_tree() && window_.isVisible(); }

    FormWidget& window_;
    Control& c_;

private:
    void announce_visibility();

    QRect rect_;
    bool shown_;
    bool decorative_;
    QAccessibleInterface* accessible_ = nullptr;  // owned through Qt's registry, by its id
    QAccessible::Id accessible_id_ = 0;
};

// Whether anything reads accessibility events: assistive technology through
// the platform's bridge, or a listener in the program. Checked before any
// event is built, so that with nobody listening the accessible side costs
// nothing.
bool accessibility_active();
// Hands an event to assistive technology, and to the listener if one is set.
void notify_accessibility(QAccessibleEvent& event);
// A listener in the program gets every event the windows raise (tests use
// one: the offscreen platform has no bridge, and Qt drops events there).
void set_accessibility_listener(std::function<void(QAccessibleEvent&)> listener);

// What pictures and labels share for assistive technology. The view owns
// it; it lives in the window's accessible tree while the view is shown.
class PaintedAccessible : public QAccessibleInterface {
public:
    explicit PaintedAccessible(PaintedView& view) : view_(view) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    // Where the window paints it, in screen coordinates.
    QRect rect() const override;
    QAccessible::State state() const override;

protected:
    PaintedView& view_;
};

}  // namespace rf
