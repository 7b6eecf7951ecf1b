// What assistive technology finds in the game's windows, on real widgets
// (offscreen platform). The offscreen platform has no bridge, so a recorder
// stands in for one; the fixture is the game past the splash and the
// start-up mix phase.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/state/mod_variables_pelkor.h"
#include "runtime/forms/control.h"
#include "runtime/qt/accessible.h"
#include "runtime/qt/painted_view.h"
#include "tests/support/startup.h"
#include "tests/support/views.h"
#include "tests/support/widget_game.h"
#include "windows/game.h"
#include "windows/main_window/main_window.h"

namespace rockfling::testing {

using Role = QAccessible::Role;

// One event as a bridge would get it: what happened, to whom (by name).
struct Event {
    QAccessible::Event type;
    QAccessibleInterface* target;
    QString name;
    QString removed, inserted;    // text updates
    std::optional<QString> said;  // what an announcement says
};

inline Event recorded(QAccessibleEvent& e) {
    QAccessibleInterface* target = e.accessibleInterface();
    Event out{e.type(), target, target ? target->text(QAccessible::Name) : QString(), {}, {}, {}};
    if (e.type() == QAccessible::TextUpdated) {
        const auto& update = static_cast<QAccessibleTextUpdateEvent&>(e);
        out.removed = update.textRemoved();
        out.inserted = update.textInserted();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement.
    if (e.type() == QAccessible::Announcement) out.said = static_cast<QAccessibleAnnouncementEvent&>(e).message();
#else
    // A notification showing with its new name.
    if (e.type() == QAccessible::ObjectShow && target && target->role() == QAccessible::Notification)
        out.said = out.name;
#endif
    return out;
}

// Whether the event is part of an announcement rather than about a control.
inline bool announcing(const Event& e) {
    return e.said || (e.target && e.target->role() == QAccessible::Notification) ||
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
           e.type == QAccessible::Announcement;
#else
           false;
#endif
}

// Listens in the program while it lives, as a screen reader would through
// the platform's bridge, and keeps every event the windows raise.
class Recorder {
public:
    Recorder() {
        rf::set_accessibility_listener([this](QAccessibleEvent& e) { events.push_back(recorded(e)); });
    }
    ~Recorder() { rf::set_accessibility_listener(nullptr); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // "ObjectShow Vehicle 1", in order, for the events about painted
    // controls (Qt's own widgets tell of their own changes).
    std::vector<std::string> painted() const {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.target && !e.target->object() && !announcing(e)) out.push_back(describe(e));
        return out;
    }
    // The sentences announced, in order.
    std::vector<std::string> said() const {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.said) out.push_back(e.said->toStdString());
        return out;
    }
    static std::string describe(const Event& e) {
        static const std::pair<QAccessible::Event, const char*> kNames[] = {
            {QAccessible::ObjectCreated, "ObjectCreated"}, {QAccessible::ObjectDestroyed, "ObjectDestroyed"},
            {QAccessible::ObjectShow, "ObjectShow"},       {QAccessible::ObjectHide, "ObjectHide"},
            {QAccessible::NameChanged, "NameChanged"},     {QAccessible::TextUpdated, "TextUpdated"},
        };
        std::string type = "event " + std::to_string(int(e.type));
        for (const auto& [t, name] : kNames)
            if (t == e.type) type = name;
        std::string out = type + " " + e.name.toStdString();
        if (e.type == QAccessible::TextUpdated)
            out += " '" + e.removed.toStdString() + "'->'" + e.inserted.toStdString() + "'";
        return out;
    }

    std::vector<Event> events;
};

using Lines = std::vector<std::string>;

inline std::string role_name(Role r) {
    switch (r) {
        case QAccessible::Window: return "window";
        case QAccessible::Button: return "button";
        case QAccessible::ScrollBar: return "scroll bar";
        case QAccessible::StaticText: return "text";
        case QAccessible::Graphic: return "graphic";
        default: return "role " + std::to_string(int(r));
    }
}

// "text: Vehicle 1:" for each child of `parent`, in order.
inline Lines describe_children(QAccessibleInterface* parent) {
    Lines out;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* c = parent->child(i);
        out.push_back(role_name(c->role()) + ": " + c->text(QAccessible::Name).toStdString());
    }
    return out;
}

// The game on the test host with real widgets, past the splash and the
// start-up mix phase: Start can be pressed.
class AccessibleGame : public ::testing::Test, protected WidgetGame {
protected:
    void SetUp() override {
        start_and_settle();
        ASSERT_TRUE(window()->isVisible());
    }
    void TearDown() override { close(); }

    rockfling::MainWindow& w() { return game->main(); }
    rockfling::ModVariablesPelkor& v() { return game->modVariablesPelkor; }
    QWidget* window() { return main_widget(); }
    QAccessibleInterface* tree() { return QAccessible::queryAccessibleInterface(window()); }

    // A control's accessible interface, whether or not it is in the tree.
    QAccessibleInterface* of(const rf::Control& c) {
        if (auto* painted = dynamic_cast<rf::PaintedView*>(c.view())) return painted->accessible();
        return QAccessible::queryAccessibleInterface(rf::widget_of(c));
    }
    bool in_tree(const rf::Control& c) { return tree()->indexOfChild(of(c)) >= 0; }
    // Where the window paints a picture or label, on the screen.
    QRect on_screen(const rf::Control& c) {
        const QRect r = rf::painted_rect(c);
        return QRect(window()->mapToGlobal(r.topLeft()), r.size());
    }

    // Vehicle ticks that keep their heading: the roll under 50, any candidate.
    void keep_heading_for(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            host.scripted().push(0.0);
            host.scripted().push(0.5);
        }
        host.advance(ticks * vehicle_tick_ms());
    }
    // Vehicle 1 in mid-field, away from every wall, moving left.
    void start_vehicle_one() {
        w().cmdGo.click();
        w().imgCitadis.set_left(3000);
        w().imgCitadis.set_top(2500);
        v().intDirCitadis = 1;
    }
};

}  // namespace rockfling::testing
