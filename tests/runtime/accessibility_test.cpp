// What assistive technology finds in the game's windows, on real widgets
// (offscreen platform): the accessible tree that Qt's bridge hands to a
// screen reader (names, roles, states, extents, text and values), the press
// action of a vehicle, and the events that tell of changes. The offscreen
// platform has no bridge, so a recorder stands in for one.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/state/mod_variables_pelkor.h"
#include "runtime/forms/button.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/qt/accessible.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/host.h"
#include "runtime/qt/painted_view.h"
#include "runtime/qt/window_retirement.h"
#include "runtime/testing/test_host.h"
#include "runtime/testing/views.h"
#include "tests/common/startup.h"
#include "tests/common/widget_game.h"
#include "windows/game.h"
#include "windows/main_window/main_window.h"
#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash_design.h"
#include "windows/vehicles_library/vehicles_library_design.h"

namespace {

using Role = QAccessible::Role;

// One event as a bridge would get it: what happened, to whom (by name).
struct Event {
    QAccessible::Event type;
    QAccessibleInterface* target;
    QString name;
    QString removed, inserted;    // text updates
    std::optional<QString> said;  // what an announcement says
};

Event recorded(QAccessibleEvent& e) {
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
bool announcing(const Event& e) {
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

std::string role_name(Role r) {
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
Lines describe_children(QAccessibleInterface* parent) {
    Lines out;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* c = parent->child(i);
        out.push_back(role_name(c->role()) + ": " + c->text(QAccessible::Name).toStdString());
    }
    return out;
}

// The game on the test host with real widgets, past the splash and the
// start-up mix phase: Start can be pressed.
class AccessibleGame : public ::testing::Test, protected rockfling::testing::WidgetGame {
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
        host.advance(ticks * rockfling::testing::vehicle_tick_ms());
    }
    // Vehicle 1 in mid-field, away from every wall, moving left.
    void start_vehicle_one() {
        w().cmdGo.click();
        w().imgCitadis.set_left(3000);
        w().imgCitadis.set_top(2500);
        v().intDirCitadis = 1;
    }
};

// ---- The tree ------------------------------------------------------------

TEST_F(AccessibleGame, TheMainWindowIsAFrameNamedByItsTitleHoldingWhatThePlayerSees) {
    QAccessibleInterface* root = tree();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), QStringLiteral("Rockfling"));
    EXPECT_FALSE(root->state().invisible);

    // Design order. Absent: the developer buttons, the vehicles and arrows
    // (hidden until Start), the covers (hidden after the mix phase), the
    // bands and the logo (decorative).
    const Lines expected = {
        "button: Stop",
        "button: Start",
        "scroll bar: Level",
        "button: Exit",
        "text: 0",  // lblHitsSiemens
        "text: Vehicle 2:",
        "text: 0",  // lblTotalHitsSiemens
        "text: 6",  // lblTotalHitsCitadis
        "text: 0",  // lblHitsCitadis
        "text: Hits: /",
        "text: 1",  // lblSpeed
        "text: Vehicle 1:",
        "text: 1 2 3 4 5 6",
        "text: Level:",
        "text: Hits: /",
        "text: Would you just love to vandalise some Public Transport, but don't want to get fined? Well, then Orvo "
        "Rockfling is for you. Just click 'Start' and aim you Super Rockfling at a vehicle and click to shoot! It gets "
        "harder as you go along...",
    };
    EXPECT_EQ(describe_children(root), expected);

    // Every one lies on the window, in screen coordinates.
    const QRect client(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    EXPECT_EQ(root->rect(), client);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* c = root->child(i);
        SCOPED_TRACE(c->text(QAccessible::Name).toStdString());
        EXPECT_EQ(root->indexOfChild(c), i);
        EXPECT_EQ(c->parent(), root);
        EXPECT_FALSE(c->state().invisible);
        EXPECT_TRUE(client.contains(c->rect())) << c->rect().x() << "," << c->rect().y();
    }
    EXPECT_EQ(root->child(root->childCount()), nullptr);
    EXPECT_EQ(root->child(-1), nullptr);
}

TEST_F(AccessibleGame, LabelsAreTextWithTheirCaptionWhereTheWindowPaintsThem) {
    struct Case {
        const rf::Label* label;
        const char* name;
    };
    const Case cases[] = {
        {&w().lblCitadisTitle, "Vehicle 1:"},
        {&w().lblHitsDescCitadis, "Hits: /"},  // blanks run together in the name
        {&w().lblSpeed, "1"},
        {&w().lblTotalHitsCitadis, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->name());
        QAccessibleInterface* a = of(*c.label);
        EXPECT_EQ(a->role(), QAccessible::StaticText);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_TRUE(a->state().readOnly);
        EXPECT_EQ(a->rect(), on_screen(*c.label));
        QAccessibleTextInterface* text = a->textInterface();
        ASSERT_NE(text, nullptr);
        const QString caption = QString::fromStdString(c.label->caption());  // as shown, blanks and all
        EXPECT_EQ(text->text(0, text->characterCount()), caption);
        EXPECT_EQ(text->characterCount(), caption.size());
        // A point inside finds it in the window (the level bar covers the
        // right of the level number).
        const QPoint inside = a->rect().topLeft() + QPoint(1, 1);
        EXPECT_EQ(tree()->childAt(inside.x(), inside.y()), a);
    }
}

TEST_F(AccessibleGame, TheLevelBarIsNamedByItsLabelAndGivesTheLevelAsItsValue) {
    QAccessibleInterface* bar = of(w().hsbSpeed);
    EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Level"));
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 1);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 6);

    // All levels open: a level chosen by the game shows in the value.
    v().intLevelsOpen = 6;
    w().hsbSpeed.set_value(4);
    EXPECT_EQ(value->currentValue().toInt(), 4);
    EXPECT_EQ(of(w().lblSpeed)->text(QAccessible::Name), QStringLiteral("4"));
}

TEST_F(AccessibleGame, ALevelSetThroughTheValueIsAppliedFromTheEventLoop) {
    // The request that sets it returns before a refusal's box opens.
    QAccessibleValueInterface* value = of(w().hsbSpeed)->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue(2);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(w().hsbSpeed.value(), 1);

    QCoreApplication::processEvents();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.front().text, "You haven't completed the first level yet.");
    EXPECT_EQ(w().hsbSpeed.value(), 1);
    EXPECT_EQ(value->currentValue().toInt(), 1);

    // An open level is applied the same way.
    v().intLevelsOpen = 2;
    value->setCurrentValue(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(w().hsbSpeed.value(), 2);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "4");
    EXPECT_EQ(host.boxes.size(), 1u);
}

TEST_F(AccessibleGame, TheDeveloperButtonsAreAbsentAndJoinTheTreeOnlyWhileShown) {
    for (rf::Button* b : w().cmdDir) EXPECT_FALSE(in_tree(*b)) << b->name();
    EXPECT_FALSE(in_tree(w().cmdAllLevels));
    EXPECT_FALSE(in_tree(w().cmdVehiclesShow));

    Recorder recorder;
    w().cmdAllLevels.show();
    EXPECT_TRUE(in_tree(w().cmdAllLevels));
    w().cmdAllLevels.hide();
    EXPECT_FALSE(in_tree(w().cmdAllLevels));

    // The window's children changed both times, as a bridge must hear.
    std::vector<QAccessible::Event> told;
    for (const Event& e : recorder.events)
        if (e.target == of(w().cmdAllLevels) &&
            (e.type == QAccessible::ObjectCreated || e.type == QAccessible::ObjectDestroyed))
            told.push_back(e.type);
    EXPECT_EQ(told, (std::vector<QAccessible::Event>{QAccessible::ObjectCreated, QAccessible::ObjectDestroyed}));
}

// ---- Vehicles and arrows ---------------------------------------------------

TEST_F(AccessibleGame, StartBringsVehicleOneIntoTheTreeAsAGraphicNamedByItsTitle) {
    EXPECT_FALSE(in_tree(w().imgCitadis));
    EXPECT_FALSE(in_tree(w().imgSiemens));
    start_vehicle_one();

    QAccessibleInterface* vehicle = of(w().imgCitadis);
    ASSERT_TRUE(in_tree(w().imgCitadis));
    EXPECT_FALSE(in_tree(w().imgSiemens));  // level 1 has one vehicle
    EXPECT_EQ(vehicle->role(), QAccessible::Graphic);
    EXPECT_EQ(vehicle->text(QAccessible::Name), QStringLiteral("Vehicle 1"));
    EXPECT_EQ(of(w().imgSiemens)->text(QAccessible::Name), QStringLiteral("Vehicle 2"));
    EXPECT_FALSE(vehicle->state().invisible);
    EXPECT_TRUE(of(w().imgSiemens)->state().invisible);
    ASSERT_NE(vehicle->actionInterface(), nullptr);
    EXPECT_EQ(vehicle->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Its title names it, and the relation says so.
    const auto labels = vehicle->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first, of(w().lblCitadisTitle));

    // Where it is now, tick after tick, read when asked.
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(vehicle->rect(), on_screen(w().imgCitadis));
        const QPoint centre = vehicle->rect().center();
        EXPECT_EQ(tree()->childAt(centre.x(), centre.y()), vehicle);
        const QRect before = vehicle->rect();
        keep_heading_for(1);
        EXPECT_NE(vehicle->rect(), before);
    }

    // The name follows the title's caption.
    w().lblCitadisTitle.set_caption("Tram 1:");
    EXPECT_EQ(vehicle->text(QAccessible::Name), QStringLiteral("Tram 1"));
}

TEST_F(AccessibleGame, TheLitArrowOfACompassIsNamedAfterItsHeading) {
    const std::array<const char*, 8> headings = {"right",      "left",      "down",     "up",
                                                 "down-right", "down-left", "up-right", "up-left"};
    start_vehicle_one();
    for (int code = 0; code < 8; ++code) {
        SCOPED_TRACE(headings[std::size_t(code)]);
        w().imgCitadis.set_left(3000);
        w().imgCitadis.set_top(2500);
        v().intDirCitadis = std::int16_t(code);
        keep_heading_for(1);
        Lines lit;
        for (rf::PictureBox* arrow : w().imgGoCitadis) {
            QAccessibleInterface* a = of(*arrow);
            EXPECT_EQ(a->role(), QAccessible::Graphic);
            EXPECT_EQ(a->actionInterface(), nullptr) << "an arrow takes no press";
            if (in_tree(*arrow)) lit.push_back(a->text(QAccessible::Name).toStdString());
        }
        EXPECT_EQ(lit, Lines{headings[std::size_t(code)]});
        for (rf::PictureBox* arrow : w().imgGoSiemens) EXPECT_FALSE(in_tree(*arrow));
    }
}

TEST_F(AccessibleGame, PressingVehicleOneScoresAHitThroughTheGame) {
    start_vehicle_one();
    QAccessibleInterface* vehicle = of(w().imgCitadis);
    QAccessibleActionInterface* action = vehicle->actionInterface();
    ASSERT_NE(action, nullptr);

    action->doAction(QAccessibleActionInterface::pressAction());
    // From the event loop, as a mouse click comes: the request returns first.
    EXPECT_EQ(v().intHitsCitadis, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(v().intHitsCitadis, 1);
    EXPECT_EQ(w().lblHitsCitadis.caption(), "1");
    EXPECT_EQ(of(w().lblHitsCitadis)->text(QAccessible::Name), QStringLiteral("1"));

    // Other actions do nothing; a hidden vehicle takes no press.
    action->doAction(QAccessibleActionInterface::increaseAction());
    of(w().imgSiemens)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(v().intHitsCitadis, 1);
    EXPECT_EQ(v().intHitsSiemens, 0);

    // The sixth press completes the level, with its message box.
    for (int i = 0; i < 5; ++i) action->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.front().text, "You did it! Advance to the next level.");
    EXPECT_EQ(w().hsbSpeed.value(), 2);
}

// ---- Events ----------------------------------------------------------------

TEST_F(AccessibleGame, ShowingAndHidingAVehicleChangesTheTreeAndItsShowingState) {
    const std::string instructions = of(w().lblInstructions)->text(QAccessible::Name).toStdString();
    Recorder recorder;
    start_vehicle_one();  // the instructions make way for the vehicle
    keep_heading_for(1);  // which lights its arrow
    EXPECT_EQ(recorder.painted(),
              (Lines{"ObjectHide " + instructions, "ObjectDestroyed " + instructions, "ObjectCreated Vehicle 1",
                     "ObjectShow Vehicle 1", "ObjectCreated left", "ObjectShow left"}));

    recorder.events.clear();
    w().cmdStop.click();
    EXPECT_EQ(recorder.painted(),
              (Lines{"ObjectHide Vehicle 1", "ObjectDestroyed Vehicle 1", "ObjectHide left", "ObjectDestroyed left"}));
    EXPECT_FALSE(in_tree(w().imgCitadis));
    EXPECT_FALSE(in_tree(*w().imgGoCitadis[1]));
}

TEST_F(AccessibleGame, ACaptionChangeIsAnnouncedAndAMovementTickIsNot) {
    start_vehicle_one();
    keep_heading_for(1);
    Recorder recorder;

    // Ticks that move the vehicle and keep its heading change nothing that
    // assistive technology is told of: it reads the position when it asks.
    keep_heading_for(10);
    EXPECT_EQ(recorder.events.size(), 0u) << Recorder::describe(recorder.events.front());

    // A hit: the count's new caption, as a name and as a text change.
    w().imgCitadis.click();
    EXPECT_EQ(recorder.painted(), (Lines{"NameChanged 1", "TextUpdated 1 '0'->'1'"}));
    for (const Event& e : recorder.events)
        if (!announcing(e)) {
            EXPECT_EQ(e.target, of(w().lblHitsCitadis));
        }

    // The same caption again tells nothing.
    recorder.events.clear();
    w().lblHitsCitadis.set_caption("1");
    EXPECT_EQ(recorder.painted(), Lines{});
}

TEST_F(AccessibleGame, CaptionsOfHiddenLabelsAndDecorativePicturesAreNotAnnounced) {
    Recorder recorder;
    w().lblCoverup1.set_caption("Busy");  // hidden
    w().imgStripTop.hide();               // decorative
    w().imgStripTop.show();
    EXPECT_EQ(recorder.painted(), Lines{});
    EXPECT_FALSE(in_tree(w().imgStripTop));
    EXPECT_FALSE(in_tree(w().imgPelkorLogo));
}

TEST_F(AccessibleGame, WithNothingListeningNothingIsBuilt) {
    ASSERT_FALSE(rf::accessibility_active());
    start_vehicle_one();
    keep_heading_for(3);
    w().imgCitadis.click();
    w().cmdStop.click();
    // No event means no accessible object either: none was made for the
    // controls that changed.
    const std::vector<const rf::Control*> changed = {&w().imgCitadis, &w().lblHitsCitadis, w().imgGoCitadis[1]};
    for (const rf::Control* c : changed)
        EXPECT_FALSE(dynamic_cast<const rf::PaintedView*>(c->view())->has_accessible()) << c->name();
    // It is there all the same for whoever asks (Stop set the count back).
    EXPECT_EQ(of(w().lblHitsCitadis)->text(QAccessible::Name), QStringLiteral("0"));
}

// ---- A message box holds every way in -------------------------------------

// Whether assistive technology is offered a Press on it now.
bool offers_press(QAccessibleInterface* a) {
    QAccessibleActionInterface* action = a->actionInterface();
    return action && action->actionNames().contains(QAccessibleActionInterface::pressAction());
}

TEST_F(AccessibleGame, BehindARefusalsBoxNoWayInReachesTheGame) {
    // Five hits on level 1, then level 6 asked for through the bar's value:
    // each way in is tried while the refusal's box is open.
    start_vehicle_one();
    for (int i = 0; i < 5; ++i) w().imgCitadis.click();
    ASSERT_EQ(v().intHitsCitadis, 5);

    auto press = [this](const rf::Control& c) {
        return [this, &c] {
            QAccessibleInterface* a = of(c);
            EXPECT_FALSE(offers_press(a)) << c.name();
            if (QAccessibleActionInterface* action = a->actionInterface())
                action->doAction(QAccessibleActionInterface::pressAction());
        };
    };
    // The work a button's press ends with, run behind the box.
    auto click_widget = [this](const rf::Control& c) {
        return [this, &c] { qobject_cast<QPushButton*>(rf::widget_of(c))->click(); };
    };
    struct Way {
        const char* name;
        std::function<void()> attempt;
    };
    const Way ways[] = {
        {"press Vehicle 1", press(w().imgCitadis)},
        {"press Stop", press(w().cmdStop)},
        {"press Start", press(w().cmdGo)},
        {"press Exit", press(w().cmdExit)},
        {"press the hidden all-levels button", press(w().cmdAllLevels)},
        {"set the level", [this] { of(w().hsbSpeed)->valueInterface()->setCurrentValue(3); }},
        {"Stop's click", click_widget(w().cmdStop)},
        {"Exit's click", click_widget(w().cmdExit)},
    };
    int most_open = 0;
    bool tried = false;
    host.on_box = [&](const rf::TestHost::Box&) {
        most_open = std::max(most_open, host.open_boxes());
        if (std::exchange(tried, true)) return;
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            way.attempt();
        }
        QCoreApplication::processEvents();  // as the box's own event loop runs posted work
    };
    of(w().hsbSpeed)->valueInterface()->setCurrentValue(6);
    QCoreApplication::processEvents();

    ASSERT_TRUE(tried);
    EXPECT_EQ(v().intHitsCitadis, 5);
    EXPECT_EQ(w().lblHitsCitadis.caption(), "5");
    EXPECT_TRUE(w().imgCitadis.visible());
    EXPECT_TRUE(w().tmrCitadis.enabled());
    EXPECT_FALSE(host.ended());
    EXPECT_EQ(v().intLevelsOpen, 1);
    // The refusals' own fall-back, one level at a time, and nothing else.
    EXPECT_EQ(w().hsbSpeed.value(), 1);
    std::vector<std::string> texts;
    for (const auto& b : host.boxes) texts.push_back(b.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "You haven't completed the fifth level yet.", "You haven't completed the fourth level yet.",
                         "You haven't completed the third level yet.", "You haven't completed the second level yet.",
                         "You haven't completed the first level yet."}));
    EXPECT_EQ(most_open, 1);

    // With the boxes gone every way is open again.
    EXPECT_TRUE(offers_press(of(w().imgCitadis)));
    EXPECT_TRUE(offers_press(of(w().cmdStop)));
    EXPECT_TRUE(offers_press(of(w().cmdExit)));
}

TEST_F(AccessibleGame, WorkAskedForBeforeABoxOpensIsRefusedWhenItRunsBehindIt) {
    start_vehicle_one();
    QAccessibleInterface* vehicle = of(w().imgCitadis);
    ASSERT_TRUE(offers_press(vehicle));
    vehicle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    of(w().hsbSpeed)->valueInterface()->setCurrentValue(2);

    // A box opens before the event loop gets to either; its own loop runs them.
    int ran = 0;
    host.on_box = [&](const rf::TestHost::Box&) {
        QCoreApplication::processEvents();
        ++ran;
    };
    rt.message_box("Level 6 is locked.");
    QCoreApplication::processEvents();

    EXPECT_EQ(ran, 1);
    EXPECT_EQ(v().intHitsCitadis, 0);
    EXPECT_EQ(w().hsbSpeed.value(), 1);
    EXPECT_EQ(host.boxes.size(), 1u);  // no refusal of its own
}

// The real program's box, modal over a window of its own design: its event
// loop runs the work that assistive technology posted, and refuses it.
constexpr rf::ControlRow kBehindRows[] = {
    {.kind = rf::Kind::Button,
     .name = "cmdGo",
     .left = 300,
     .top = 1500,
     .width = 855,
     .height = 615,
     .caption = "Go",
     .tab_index = 0},
    {.kind = rf::Kind::ScrollBar,
     .name = "hsbLevel",
     .left = 1500,
     .top = 1500,
     .width = 1695,
     .height = 255,
     .min = 1,
     .max = 6,
     .value = 1,
     .tab_index = 1,
     .accessible_name = "Level"},
    {.kind = rf::Kind::Picture,
     .name = "imgTarget",
     .left = 300,
     .top = 300,
     .width = 900,
     .height = 900,
     .accessible_name = "Target"},
};
constexpr rf::WindowDesign kBehindWindow{
    .name = "frmBehind", .caption = "Behind", .client_width = 4500, .client_height = 2500, .controls = kBehindRows};

TEST(AccessibleBehindARealBox, NothingAskedForThroughAssistiveTechnologyRunsWhileTheBoxIsOpen) {
    rf::QtHost host;
    rf::Runtime rt(host);
    rf::FormSlot slot(rt, kBehindWindow);
    int pictures = 0, buttons = 0, changes = 0;
    slot->get<rf::PictureBox>("imgTarget").on_click = [&] { ++pictures; };
    slot->get<rf::Button>("cmdGo").on_click = [&] { ++buttons; };
    slot->get<rf::ScrollBar>("hsbLevel").on_change = [&] { ++changes; };
    slot.show();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<rf::QtFormView*>(slot->view());
    ASSERT_NE(view, nullptr);
    QAccessibleInterface* picture =
        dynamic_cast<rf::PaintedView*>(slot->get<rf::PictureBox>("imgTarget").view())->accessible();
    QWidget* button_widget = rf::widget_of(slot->get<rf::Button>("cmdGo"));
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(button_widget);
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(rf::widget_of(slot->get<rf::ScrollBar>("hsbLevel")));
    ASSERT_TRUE(offers_press(picture));
    ASSERT_TRUE(offers_press(button));

    // Asked for before the box opens; run by its loop.
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    bar->valueInterface()->setCurrentValue(4);
    bool tried = false, offered = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        tried = box != nullptr;
        // Asked for while it is open.
        offered = offers_press(picture) || offers_press(button);
        picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        bar->valueInterface()->setCurrentValue(5);
        qobject_cast<QPushButton*>(button_widget)->click();  // how a press's animation ends
        // Closed once the loop has run all of that.
        QTimer::singleShot(0, [box] {
            if (box) box->done(QMessageBox::Ok);
        });
    });
    rt.message_box("Level 6 is locked.");
    QCoreApplication::processEvents();

    EXPECT_TRUE(tried);
    EXPECT_FALSE(offered);
    EXPECT_EQ(pictures, 0);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(slot->get<rf::ScrollBar>("hsbLevel").value(), 1);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 1);

    // Open again once it is gone.
    EXPECT_TRUE(offers_press(picture));
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(pictures, 1);
    slot.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Where a press lands ---------------------------------------------------

TEST_F(AccessibleGame, AVehicleIsPressedOnlyWhereAClickOnItCouldLand) {
    // Level 2 has both vehicles in play, vehicle 1 drawn above vehicle 2.
    v().intLevelsOpen = 2;
    w().hsbSpeed.set_value(2);
    w().cmdGo.click();
    rf::PictureBox& one = w().imgCitadis;
    rf::PictureBox& two = w().imgSiemens;
    ASSERT_EQ(one.height(), two.height());
    ASSERT_LT(two.width(), one.width());
    const float right = w().form.client_width();
    const float bottom = w().form.client_height();
    auto at = [](rf::PictureBox& p, float left, float top) { p.move(left, top, p.width(), p.height()); };

    struct Case {
        const char* name;
        std::function<void()> place;
        bool pressable;
    };
    const Case cases[] = {
        {"apart", [&] { at(one, 300, 1200), at(two, 5000, 2800); }, true},
        {"wholly under vehicle 1", [&] { at(one, 3000, 2000), at(two, 3000 + 5 * 15, 2000); }, false},
        {"half under vehicle 1", [&] { at(one, 3000, 2000), at(two, 3000 + 80 * 15, 2000); }, true},
        {"outside the window on the right", [&] { at(one, 300, 1200), at(two, right + 300, 2000); }, false},
        {"outside the window below", [&] { at(one, 300, 1200), at(two, 3000, bottom + 300); }, false},
        {"partly outside the window", [&] { at(one, 300, 1200), at(two, right - 30 * 15, 2000); }, true},
        {"under the Start button",
         [&] {
             at(one, 300, 1200);
             two.move(w().cmdGo.left() + 60, w().cmdGo.top() + 60, 300, 300);
         },
         false},
    };
    auto* form = qobject_cast<rf::FormWidget*>(window());
    ASSERT_NE(form, nullptr);
    const auto* painted = dynamic_cast<const rf::PaintedView*>(two.view());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.place();
        v().intHitsSiemens = 0;
        QAccessibleInterface* a = of(two);
        EXPECT_EQ(offers_press(a), c.pressable);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        EXPECT_EQ(v().intHitsSiemens, c.pressable ? 1 : 0);
        // One rule with the mouse: where a press would land, a click lands too.
        const std::optional<QPoint> point = form->click_point(*painted);
        EXPECT_EQ(point.has_value(), c.pressable);
        if (!point) continue;
        QTest::mouseClick(window(), Qt::LeftButton, {}, *point);
        EXPECT_EQ(v().intHitsSiemens, 2);
        EXPECT_TRUE(offers_press(of(one))) << "vehicle 1 stays pressable";
    }
}

// ---- What the player is told ----------------------------------------------

TEST_F(AccessibleGame, EachChangeIsAnnouncedOnceAndAMovementTickIsNot) {
    Recorder recorder;
    start_vehicle_one();
    keep_heading_for(10);
    w().imgCitadis.click();
    keep_heading_for(10);
    EXPECT_EQ(recorder.said(), (Lines{"Vehicle 1 in play", "Vehicle 1: 1 of 6 hits"}));
    EXPECT_EQ(host.announcements.back(), "Vehicle 1: 1 of 6 hits");
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Each from a notification of the main window, not one of its controls,
    // that keeps its sentence: read late, it still says what it said.
    Lines kept;
    for (const Event& e : recorder.events) {
        if (!e.said) continue;
        QAccessibleInterface* notification = e.target;
        EXPECT_EQ(notification->role(), QAccessible::Notification);
        EXPECT_EQ(notification->parent(), tree());
        EXPECT_EQ(tree()->indexOfChild(notification), -1);
        EXPECT_FALSE(notification->state().invisible);
        kept.push_back(notification->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(kept, recorder.said());
#endif
}

TEST_F(AccessibleGame, AHiddenButtonTakesItsCaptionOnlyOnceShown) {
    // Qt tells assistive technology of every caption a button takes; a
    // hidden one has none to tell of.
    auto* all = qobject_cast<QPushButton*>(rf::widget_of(w().cmdAllLevels));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->text(), QString());
    w().cmdAllLevels.set_caption("All");
    EXPECT_EQ(all->text(), QString());
    w().cmdAllLevels.show();
    EXPECT_EQ(all->text(), QStringLiteral("All"));
    EXPECT_EQ(of(w().cmdAllLevels)->text(QAccessible::Name), QStringLiteral("All"));
    EXPECT_EQ(qobject_cast<QPushButton*>(rf::widget_of(w().cmdGo))->text(), QStringLiteral("Start"));
}

// ---- Other windows and the designs -----------------------------------------

TEST(AccessibleSplash, TheSplashIsAFrameNamedAfterTheProgramWithItsCreditLineAlone) {
    rf::TestHost host{/*widgets=*/true};
    rf::Runtime rt{host};
    {
        rockfling::Game game{rt};
        game.start();
        auto* view = dynamic_cast<rf::QtFormView*>(game.frmSplashTransport_Pelkor->view());
        ASSERT_NE(view, nullptr);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(view->window());
        EXPECT_EQ(root->role(), QAccessible::Window);
        ASSERT_FALSE(QGuiApplication::applicationDisplayName().isEmpty());
        EXPECT_EQ(root->text(QAccessible::Name), QGuiApplication::applicationDisplayName());
        const std::string credit = game.frmSplashTransport_Pelkor->get<rf::Label>("lblDesc").caption();
        EXPECT_EQ(describe_children(root), Lines{"text: " + credit});  // the picture is decorative
        EXPECT_TRUE(root->child(0)->state().disabled);                 // so is the whole window
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A closed window stays a moment, hidden, for clients still asking about
// it; so do the labels it showed, out of its tree, answering as they last
// did, until the window itself goes.
TEST(AccessibleSplash, ItsCreditLineStillAnswersUntilTheClosedSplashGoes) {
    rf::TestHost host{/*widgets=*/true};
    rf::Runtime rt{host};
    {
        rockfling::Game game{rt};
        game.start();
        auto* view = dynamic_cast<rf::QtFormView*>(game.frmSplashTransport_Pelkor->view());
        ASSERT_NE(view, nullptr);
        QPointer<QWidget> window = view->window();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
        ASSERT_EQ(root->childCount(), 1);
        const QAccessible::Id credit = QAccessible::uniqueId(root->child(0));
        const QString name = root->child(0)->text(QAccessible::Name);

        rt.dispatch([&] { game.frmSplashTransport_Pelkor.unload(); });
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(root->childCount(), 0);
        QAccessibleInterface* left = QAccessible::accessibleInterface(credit);
        ASSERT_NE(left, nullptr) << "the credit line went with the form, before its window";
        EXPECT_TRUE(left->isValid());
        EXPECT_EQ(left->text(QAccessible::Name), name);
        EXPECT_EQ(left->textInterface()->text(0, left->textInterface()->characterCount()), name);
        EXPECT_TRUE(left->state().invisible);
        EXPECT_TRUE(left->rect().isEmpty());
        EXPECT_EQ(left->parent(), root);

        rf::delete_retired_windows();
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(QAccessible::accessibleInterface(credit), nullptr) << "it outlived its window";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Of Qt's messages only the bridge's word that it offers no bus of the
// program's own is dropped: whatever else the bridge says reaches stderr.
TEST(AccessibleMessages, OnlyTheBusAddressWarningIsDropped) {
    const QString asked = QStringLiteral(
        R"(AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root")");
    struct Case {
        QtMsgType type;
        const char* category;
        QString message;
        bool dropped;
    };
    const Case cases[] = {
        {QtWarningMsg, "qt.accessibility.atspi", asked, true},
        {QtWarningMsg, "qt.accessibility.atspi",
         QStringLiteral(R"(Could not find accessible on path: "/org/a11y/atspi/accessible/2147483650")"), false},
        {QtWarningMsg, "qt.accessibility.atspi",
         QStringLiteral(
             R"(AtSpiAdaptor::applicationInterface does not implement "SetId" "/org/a11y/atspi/accessible/root")"),
         false},
        {QtWarningMsg, "qt.accessibility.atspi",
         QStringLiteral(
             R"(Could not find application interface for: "/org/a11y/atspi/accessible/1" "GetApplicationBusAddress")"),
         false},
        {QtWarningMsg, "default", asked, false},
        {QtWarningMsg, nullptr, asked, false},
        {QtCriticalMsg, "qt.accessibility.atspi", asked, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rf::is_bus_address_warning(c.type, c.category, c.message), c.dropped)
            << (c.category ? c.category : "(none)") << ": " << c.message.toStdString();
}

TEST(AccessibleDesigns, EveryLabelledByNamesALabelOfItsOwnWindow) {
    for (const rf::WindowDesign* d :
         {&rockfling::kMainWindowDesign, &rockfling::kSplashDesign, &rockfling::kVehiclesLibraryDesign}) {
        for (const rf::ControlRow& row : d->controls) {
            if (row.labelled_by.empty()) continue;
            SCOPED_TRACE(std::string(d->name) + "." + std::string(row.name));
            const rf::ControlRow* label = nullptr;
            for (const rf::ControlRow& other : d->controls)
                if (other.name == row.labelled_by) label = &other;
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->kind, rf::Kind::Label);
        }
    }
}

TEST(AccessibleDesigns, EveryPictureOfTheMainWindowIsNamedOrDecorative) {
    for (const rf::ControlRow& row : rockfling::kMainWindowDesign.controls) {
        if (row.kind != rf::Kind::Picture) continue;
        SCOPED_TRACE(std::string(row.name));
        const bool named = !row.labelled_by.empty() || !row.accessible_name.empty();
        const bool decorative = (row.flags & rf::kDecorative) != 0;
        EXPECT_NE(named, decorative);
    }
}

}  // namespace
