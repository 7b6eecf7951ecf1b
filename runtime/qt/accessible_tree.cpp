#include "runtime/qt/accessible_tree.h"

#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QPointer>
#include <utility>

#include "runtime/forms/picture_box.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/deliver.h"

namespace rf {

// Telling -------------------------------------------------------------------

namespace {

std::function<void(QAccessibleEvent&)> g_listener;

}  // namespace

bool accessibility_active() { return g_listener || QAccessible::isActive(); }

void notify_accessibility(QAccessibleEvent& event) {
    if (g_listener) g_listener(event);
    QAccessible::updateAccessibility(&event);
}

void set_accessibility_listener(std::function<void(QAccessibleEvent&)> listener) { g_listener = std::move(listener); }

void tell(QAccessibleInterface* about, QAccessible::Event what) {
    QAccessibleEvent event(about, what);
    notify_accessibility(event);
}

// A hidden control is not in the tree: it comes and goes with its
// visibility, and the showing state changes with it.
void tell_visibility(AccessiblePainted& view) {
    if (view.decorative() || !view.window().isVisible()) return;
    QAccessibleInterface* a = view.accessible();
    if (view.shown()) {
        tell(a, QAccessible::ObjectCreated);
        tell(a, QAccessible::ObjectShow);
    } else {
        tell(a, QAccessible::ObjectHide);
        tell(a, QAccessible::ObjectDestroyed);
    }
}

// A new caption (a hit count, the level number) changes the label's text
// and, unless the design names it otherwise, its name.
void tell_caption(AccessiblePainted& view, const QString& old) {
    const QString& now = *view.shown_text();
    if (!view.in_tree_on_screen() || old == now) return;
    if (view.control().accessible_name().empty()) tell(view.accessible(), QAccessible::NameChanged);
    QAccessibleTextUpdateEvent changed(view.accessible(), 0, old, now);
    notify_accessibility(changed);
}

// Pictures and labels ---------------------------------------------------------

namespace {

// What pictures and labels share for assistive technology. The view owns
// it; it lives in the window's accessible tree while the view is shown.
// When the view goes with its window's form, it stays a while, out of every
// tree, answering as it last did (see AccessiblePainted::leave_window).
class PaintedAccessible : public QAccessibleInterface {
public:
    explicit PaintedAccessible(AccessiblePainted& view) : view_(&view), window_(&view.window()) {}

    // Its view is gone: it keeps its name and nothing else.
    virtual void leave() {
        name_ = text(QAccessible::Name);
        view_ = nullptr;
    }
    // It goes without a word: a client never heard of its going, so it is
    // not told now either, when nothing of it could answer a question.
    void silence() { silent_ = true; }

    bool isValid() const override { return !silent_ && !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override {
        QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        if (!view_) return out;
        const std::string_view by = view_->control().design().labelled_by;
        if (!(match & QAccessible::Label) || by.empty()) return out;
        if (const Control* label = view_->control().form().find(by))
            if (auto* v = dynamic_cast<AccessiblePainted*>(label->view()); v && v->in_accessible_tree())
                out.append({v->accessible(), QAccessible::Label});
        return out;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        return view_ ? to_qstring(view_->control().accessible_name()) : name_;
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Where the window paints it, in screen coordinates; nowhere once it has left.
    QRect rect() const override {
        if (!view_) return {};
        const QRect& r = view_->rect();
        return QRect(view_->window().mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!view_) {
            s.invisible = true;
            return s;
        }
        const QWidget& w = view_->window();
        s.invisible = !view_->shown() || !w.isVisible();
        s.offscreen = !w.rect().intersects(view_->rect());
        s.disabled = !w.isEnabled();
        return s;
    }

protected:
    AccessiblePainted* view_;  // none once it has left

private:
    QPointer<QWidget> window_;
    QString name_;
    bool silent_ = false;
};

// A label: static text named by its caption (blanks run together), whose
// text is the caption as shown.
class LabelAccessible final : public PaintedAccessible, public QAccessibleTextInterface {
public:
    using PaintedAccessible::PaintedAccessible;

    void leave() override {
        shown_text_ = *view_->shown_text();
        PaintedAccessible::leave();  // keeps the name the caption gives
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const QString named = PaintedAccessible::text(t);
        return named.isEmpty() && view_ ? view_->shown_text()->simplified() : named;
    }
    QAccessible::State state() const override {
        QAccessible::State s = PaintedAccessible::state();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // Read-only text: no caret to speak of, no selection.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const QString& shown() const { return view_ ? *view_->shown_text() : shown_text_; }

    QString shown_text_;  // once it has left
};

// A picture: a graphic named by its design. One with a Click handler can be
// pressed where a click on it could land, which clicks it through the
// runtime as the mouse does, from the event loop. While it cannot be
// clicked (hidden, covered, outside the window, or a message box open) it
// offers no Press, so a request for one fails.
class PictureAccessible final : public PaintedAccessible, public QAccessibleActionInterface {
public:
    using PaintedAccessible::PaintedAccessible;

    QAccessible::Role role() const override { return QAccessible::Graphic; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && has_handler()) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return pressable() ? QStringList{pressAction()} : QStringList{}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && pressable()) view_->click_later();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool has_handler() const { return view_ && static_cast<const PictureBox&>(view_->control()).on_click != nullptr; }
    bool pressable() const { return has_handler() && !input_blocked(view_->control()) && view_->click_could_land(); }
};

}  // namespace

AccessiblePainted::~AccessiblePainted() = default;

QAccessibleInterface* AccessiblePainted::accessible() {
    if (!accessible_) {
        if (control().kind() == Kind::Label)
            accessible_ = new LabelAccessible(*this);
        else
            accessible_ = new PictureAccessible(*this);
        accessible_id_ = QAccessible::registerAccessibleInterface(accessible_);
    }
    return accessible_;
}

void AccessiblePainted::leave_window(LeftAccessibles& left) {
    if (accessible_id_ == 0) return;
    static_cast<PaintedAccessible*>(accessible_)->leave();
    left.keep(std::exchange(accessible_id_, 0));
    accessible_ = nullptr;
}

void AccessiblePainted::forget_accessible() {
    if (accessible_id_ != 0) QAccessible::deleteAccessibleInterface(std::exchange(accessible_id_, 0));
    accessible_ = nullptr;
}

LeftAccessibles::~LeftAccessibles() {
    for (const QAccessible::Id id : ids_) {
        if (auto* painted = dynamic_cast<PaintedAccessible*>(QAccessible::accessibleInterface(id))) painted->silence();
        QAccessible::deleteAccessibleInterface(id);
    }
}

// A window's children -------------------------------------------------------

const std::vector<QAccessibleInterface*>& AccessibleChildren::of(const Form* form) {
    if (listed_) return children_;
    listed_ = true;
    children_.clear();
    if (!form) return children_;
    for (const auto& c : form->controls()) {
        ControlView* view = c->view();
        if (auto* painted = dynamic_cast<AccessiblePainted*>(view)) {
            if (painted->in_accessible_tree()) children_.push_back(painted->accessible());
        } else if (auto* widget = dynamic_cast<QWidget*>(view); widget && !widget->isHidden()) {
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widget)) children_.push_back(i);
        }
    }
    return children_;
}

}  // namespace rf
