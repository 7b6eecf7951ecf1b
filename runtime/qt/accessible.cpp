#include "runtime/qt/accessible.h"

#include <QAccessibleActionInterface>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/qt/button_widget.h"
#include "runtime/qt/deliver.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/scroll_bar_widget.h"

namespace rf {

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
// Where Qt has no announcement (QAccessibleAnnouncementEvent and the
// Announcement event came with Qt 6.8; before it, a toolkit could not ask a
// screen reader to speak): a notification belonging to the window, not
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
