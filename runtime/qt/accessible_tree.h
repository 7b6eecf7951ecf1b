// What assistive technology finds beneath the windows' own interfaces: how
// it hears of a change, the interfaces of the windowless pictures and labels
// and how long they live, and a window's list of children. The window and
// the views build on this; what a window, a button or the level bar is to
// assistive technology, and the game's announcements, are in accessible.h.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "runtime/forms/control.h"
#include "runtime/forms/form.h"

namespace rf {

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
// Tells of `what` about `about`.
void tell(QAccessibleInterface* about, QAccessible::Event what);

class LeftAccessibles;

// A picture or a label as assistive technology reads it. It has no widget of
// its own: its view, painted by its window, answers for it here. Its
// interface is made on the first request and kept, through Qt's registry,
// until the view goes.
class AccessiblePainted {
public:
    AccessiblePainted() = default;
    AccessiblePainted(const AccessiblePainted&) = delete;
    AccessiblePainted& operator=(const AccessiblePainted&) = delete;
    // The view deletes the interface itself (forget_accessible), while it
    // can still answer the questions a deletion may bring.
    virtual ~AccessiblePainted();

    virtual Control& control() const = 0;
    // The window that paints it.
    virtual QWidget& window() const = 0;
    // Where the window paints it, in the window's coordinates.
    virtual const QRect& rect() const = 0;
    virtual bool shown() const = 0;
    virtual bool decorative() const = 0;
    // A label's caption as shown; none for a picture.
    virtual const QString* shown_text() const { return nullptr; }
    // Whether a click on it could land now, as the mouse finds it; and such
    // a click, run from the event loop.
    virtual bool click_could_land() const { return false; }
    virtual void click_later() {}

    // Whether assistive technology finds it in its window: shown, and not
    // a decorative picture.
    bool in_accessible_tree() const { return shown() && !decorative(); }
    // In the tree of a window on screen: only such a control tells
    // assistive technology of its changes.
    bool in_tree_on_screen() const { return in_accessible_tree() && window().isVisible(); }

    // Its interface, made on the first request.
    QAccessibleInterface* accessible();
    bool has_accessible() const { return accessible_ != nullptr; }  // made already
    // Its view goes with its window's form, while the window stays a
    // moment, hidden (window_retirement.h): the interface stays with the
    // window, out of its tree, answering as it last did, so that a client
    // still asking about it gets an answer; the window deletes it when it
    // goes itself. Called while the control is still there.
    void leave_window(LeftAccessibles& left);

protected:
    // Deletes the interface, if it was made; for the view's destructor.
    void forget_accessible();

private:
    QAccessibleInterface* accessible_ = nullptr;  // owned through Qt's registry, by its id
    QAccessible::Id accessible_id_ = 0;
};

// A painted control was shown or hidden: it joins or leaves the window's
// tree, and the showing state changes with it.
void tell_visibility(AccessiblePainted& view);
// A label's caption changed from `old`: its text and (unless the design
// names it otherwise) its name.
void tell_caption(AccessiblePainted& view, const QString& old);

// The interfaces a window's pictures and labels left with it when its form
// went. They go when the window goes, without a word: clients heard that
// the window closed, and a word of their going now (Qt 6.11 sends one for
// every interface deleted) would only bring questions nothing is left to
// answer.
// Upstream: we found neither a Qt bug report nor the Qt change that began
// to send that word. No version fence: Qt 6.11, the newest Qt the game
// builds with, sends it, and on a Qt that sends none, silencing an
// interface just before it is deleted changes nothing.
class LeftAccessibles {
public:
    LeftAccessibles() = default;
    LeftAccessibles(const LeftAccessibles&) = delete;
    LeftAccessibles& operator=(const LeftAccessibles&) = delete;
    ~LeftAccessibles();
    void keep(QAccessible::Id id) { ids_.push_back(id); }

private:
    std::vector<QAccessible::Id> ids_;
};

// What assistive technology finds in a window, in design order: every
// control shown, buttons and scroll bars as Qt presents them, pictures and
// labels through their views; decorative pictures left out. Listed when
// first asked for after a control came or went.
class AccessibleChildren {
public:
    // Of the window's form; none once the form has gone.
    const std::vector<QAccessibleInterface*>& of(const Form* form);
    void changed() { listed_ = false; }

private:
    std::vector<QAccessibleInterface*> children_;
    bool listed_ = false;
};

}  // namespace rf
