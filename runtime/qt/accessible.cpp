#include "runtime/qt/accessible.h"

#include <QAccessibleActionInterface>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/forms/picture_box.h"
#include "runtime/qt/button_widget.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/label_view.h"
#include "runtime/qt/painted_view.h"
#include "runtime/qt/scroll_bar_widget.h"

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

namespace {

void tell(QAccessibleInterface* about, QAccessible::Event what) {
    QAccessibleEvent event(about, what);
    notify_accessibility(event);
}

}  // namespace

// A hidden control is not in the tree: it comes and goes with its
// visibility, and the showing state changes with it.
void tell_visibility(PaintedView& view) {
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
void tell_caption(LabelView& view, const QString& old) {
    if (!view.in_tree_on_screen() || old == view.text()) return;
    if (view.control().accessible_name().empty()) tell(view.accessible(), QAccessible::NameChanged);
    QAccessibleTextUpdateEvent changed(view.accessible(), 0, old, view.text());
    notify_accessibility(changed);
}

// Pictures and labels ---------------------------------------------------------

namespace {

// What pictures and labels share for assistive technology. The view owns
// it; it lives in the window's accessible tree while the view is shown.
// When the view goes with its window's form, it stays a while, out of every
// tree, answering as it last did (see leave_painted_accessible).
class PaintedAccessible : public QAccessibleInterface {
public:
    explicit PaintedAccessible(PaintedView& view) : view_(&view), window_(&view.window()) {}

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
            if (auto* v = dynamic_cast<PaintedView*>(label->view()); v && v->in_accessible_tree())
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
        const FormWidget& w = view_->window();
        s.invisible = !view_->shown() || !w.isVisible();
        s.offscreen = !w.rect().intersects(view_->rect());
        s.disabled = !w.isEnabled();
        return s;
    }

protected:
    PaintedView* view_;  // none once it has left

private:
    QPointer<FormWidget> window_;
    QString name_;
    bool silent_ = false;
};

// A label: static text named by its caption (blanks run together), whose
// text is the caption as shown.
class LabelAccessible final : public PaintedAccessible, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(LabelView& view) : PaintedAccessible(view), label_(&view) {}

    void leave() override {
        PaintedAccessible::leave();  // keeps the name the caption gives
        shown_text_ = label_->text();
        label_ = nullptr;
    }

    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        const QString named = PaintedAccessible::text(t);
        return named.isEmpty() && label_ ? label_->text().simplified() : named;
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
    const QString& shown() const { return label_ ? label_->text() : shown_text_; }

    const LabelView* label_;  // none once it has left
    QString shown_text_;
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
        if (name == pressAction() && pressable()) view_->window().click_later(view_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool has_handler() const { return view_ && static_cast<const PictureBox&>(view_->control()).on_click != nullptr; }
    bool pressable() const {
        return has_handler() && !input_blocked(view_->control()) && view_->window().click_point(*view_).has_value();
    }
};

}  // namespace

QAccessibleInterface* make_painted_accessible(PaintedView& view) {
    if (auto* label = dynamic_cast<LabelView*>(&view)) return new LabelAccessible(*label);
    return new PictureAccessible(view);
}

void leave_painted_accessible(QAccessibleInterface* a) {
    if (auto* painted = dynamic_cast<PaintedAccessible*>(a)) painted->leave();
}

void delete_painted_accessible(QAccessible::Id id) {
    if (auto* painted = dynamic_cast<PaintedAccessible*>(QAccessible::accessibleInterface(id))) painted->silence();
    QAccessible::deleteAccessibleInterface(id);
}

// Windows, buttons and the level bar ------------------------------------------

namespace {

// A window: a frame named by its caption (a window without one by the
// program's name), whose children are its controls as the player sees them.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString title = widget()->windowTitle();
        return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    }
    int childCount() const override { return int(kids().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& k = kids();
        return index >= 0 && std::size_t(index) < k.size() ? k[std::size_t(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& k = kids();
        const auto it = std::find(k.begin(), k.end(), child);
        return it == k.end() ? -1 : int(it - k.begin());
    }
    // Buttons and the scroll bar lie above every painted control; among
    // painted controls the first in design order is on top.
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto& k = kids();
        for (const bool widgets : {true, false})
            for (QAccessibleInterface* c : k)
                if ((c->object() != nullptr) == widgets && c->rect().contains(x, y)) return c;
        return nullptr;
    }

private:
    const std::vector<QAccessibleInterface*>& kids() const {
        return static_cast<FormWidget*>(widget())->accessible_children();
    }
};

// A push button, pressed through assistive technology as Qt presses it (a
// short animated click), while a click could reach it: shown, enabled and
// no message box open. Otherwise it offers no Press.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(ButtonWidget* b) : QAccessibleWidget(b, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString named = widget()->accessibleName();
        return named.isEmpty() ? button()->text() : named;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (pressable()) names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name != pressAction()) return QAccessibleWidget::doAction(name);
        if (pressable()) button()->animateClick();  // its click goes through deliver
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{} : QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    ButtonWidget* button() const { return static_cast<ButtonWidget*>(widget()); }
    bool pressable() const {
        return button()->isEnabled() && button()->isVisible() && !input_blocked(button()->control());
    }
};

// The level bar: a scroll bar with a value. A value set through it is
// applied from the event loop, as a key press is, through the same gate, so
// a refused level's message box never holds up the request that asked for
// it (a screen reader would otherwise wait, unable to read the box, until
// its request timed out); while a box is open it is refused.
class ScrollBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(ScrollBarWidget* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override {
        if (input_blocked(bar()->control())) return;
        QPointer<ScrollBarWidget> b = bar();
        const int v = value.toInt();
        QMetaObject::invokeMethod(
            b,
            [b, v] {
                if (!b) return;
                ScrollBar& c = b->control();
                deliver(c, [&c, v] { c.set_value(v); });
            },
            Qt::QueuedConnection);
    }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    ScrollBarWidget* bar() const { return static_cast<ScrollBarWidget*>(widget()); }
};

// The one factory, keyed by class: Qt asks it first for each class of an
// object, most derived first.
QAccessibleInterface* factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(FormWidget::staticMetaObject.className()))
        return new FormAccessible(static_cast<FormWidget*>(object));
    if (class_name == QLatin1String(ButtonWidget::staticMetaObject.className()))
        return new ButtonAccessible(static_cast<ButtonWidget*>(object));
    if (class_name == QLatin1String(ScrollBarWidget::staticMetaObject.className()))
        return new ScrollBarAccessible(static_cast<ScrollBarWidget*>(object));
    return nullptr;
}

// Where Qt's messages go after the filter.
QtMessageHandler g_next_handler = nullptr;

void drop_bus_address_warning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!is_bus_address_warning(type, context.category, message) && g_next_handler)
        g_next_handler(type, context, message);
}

}  // namespace

bool is_bus_address_warning(QtMsgType type, const char* category, const QString& message) {
    return type == QtWarningMsg && category && qstrcmp(category, "qt.accessibility.atspi") == 0 &&
           message.contains(QLatin1String("does not implement")) &&
           message.contains(QLatin1String("\"GetApplicationBusAddress\""));
}

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        g_next_handler = qInstallMessageHandler(drop_bus_address_warning);
        return true;
    }();
    (void)installed;
}

// Announcements ---------------------------------------------------------------

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Where Qt has no announcement: a notification belonging to the window, not
// among its controls, that shows with the sentence as its name (a screen
// reader speaks a notification as it shows). Each sentence has one of its
// own, so that a reader that asks for the name late, after the next
// sentence, still hears this one.
class NotificationAccessible final : public QAccessibleInterface {
public:
    NotificationAccessible(FormWidget* window, const QString& text) : window_(window), text_(text) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return window_ ? QRect(window_->mapToGlobal(QPoint(0, 0)), QSize(0, 0)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !window_ || !window_->isVisible();
        return s;
    }

private:
    QPointer<FormWidget> window_;
    QString text_;
};

// A window's latest notifications; they go with the window, or when later
// ones take their place.
class Notifications final : public QObject {
public:
    static constexpr std::size_t kKept = 16;

    static Notifications& of(FormWidget* window) {
        constexpr auto kName = "rf-notifications";
        if (auto* made = window->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
            return *static_cast<Notifications*>(made);
        auto* made = new Notifications(window);
        made->setObjectName(QLatin1String(kName));
        return *made;
    }
    ~Notifications() override {
        for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    void say(FormWidget* window, const QString& text) {
        auto* made = new NotificationAccessible(window, text);
        ids_.push_back(QAccessible::registerAccessibleInterface(made));
        tell(made, QAccessible::ObjectShow);
        if (ids_.size() > kKept) {
            QAccessible::deleteAccessibleInterface(ids_.front());
            ids_.erase(ids_.begin());
        }
    }

private:
    explicit Notifications(QObject* parent) : QObject(parent) {}
    std::vector<QAccessible::Id> ids_;
};
#endif

}  // namespace

void announce_to_assistive_technology(const QString& text) {
    if (!accessibility_active()) return;
    FormWidget* window = game_window();
    if (!window) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    notify_accessibility(event);
#else
    Notifications::of(window).say(window, text);
#endif
}

}  // namespace rf
