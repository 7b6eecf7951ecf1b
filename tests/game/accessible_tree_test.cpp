// What assistive technology reads of the game's windows: the accessible tree
// that Qt's bridge hands to a screen reader (names, roles, states, extents,
// text and values), the vehicles and the arrows, the press action of a
// vehicle and where a press can land, and the designs' names.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/translations.h"
#include "runtime/qt/window_retirement.h"
#include "tests/game/accessible_game_fixture.h"
#include "tests/support/accessible_press.h"
#include "tests/support/test_host.h"
#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash_design.h"
#include "windows/vehicles_library/vehicles_library_design.h"

namespace {

using namespace rockfling::testing;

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

// The level bar's left arrow lies over the right of the level number. A
// click there goes to the bar, so a screen reader asking what is under the
// pointer must hear the bar too, not the number painted beneath it.
TEST_F(AccessibleGame, WhereTheLevelBarCoversTheLevelNumberThePointFindsTheBar) {
    auto* bar = qobject_cast<QScrollBar*>(rf::widget_of(w().hsbSpeed));
    ASSERT_NE(bar, nullptr);
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    const QRect arrow = bar->style()
                            ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, bar)
                            .translated(bar->pos());
    const QRect both = arrow & rf::painted_rect(w().lblSpeed);
    ASSERT_FALSE(both.isEmpty()) << "the level bar's left arrow no longer covers the level number";
    const QPoint at = both.center();
    ASSERT_EQ(window()->childAt(at), bar) << "a click there reaches the bar";

    const QPoint on_screen = window()->mapToGlobal(at);
    QAccessibleInterface* found = tree()->childAt(on_screen.x(), on_screen.y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, of(w().hsbSpeed)) << "found " << role_name(found->role()) << " "
                                       << found->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(of(w().lblSpeed)->rect().contains(on_screen)) << "the number lies beneath the point";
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

// French shortens the captions by the level bar and before the hits ("Niv. :",
// "Imp."); a screen reader still hears the whole words, in the tree it
// lists and on the controls themselves.
class AccessibleGameInFrench : public AccessibleGame {
private:
    rf::PlayerLanguage french_{QStringList{"fr"}};  // before the game starts
};

TEST_F(AccessibleGameInFrench, ShortenedCaptionsStillNameTheirControlsInWholeWords) {
    ASSERT_EQ(w().lblSpeedDesc.caption(), "Niv.\u202f:");
    ASSERT_TRUE(w().lblHitsDescCitadis.caption().starts_with("Imp.")) << w().lblHitsDescCitadis.caption();
    EXPECT_EQ(of(w().hsbSpeed)->text(QAccessible::Name), QStringLiteral("Niveau"));
    for (const rf::Label* hits : {&w().lblHitsDescCitadis, &w().lblHitsDescSiemens}) {
        SCOPED_TRACE(hits->name());
        EXPECT_EQ(of(*hits)->text(QAccessible::Name), QString::fromUtf8("Impacts\u202f: /"));
        // Its text is still the caption as shown.
        QAccessibleTextInterface* text = of(*hits)->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), QString::fromStdString(hits->caption()));
    }
    const Lines listed = describe_children(tree());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "scroll bar: Niveau"), listed.end());
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "text: Impacts\u202f: /"), 2);
}

// In every language, the controls named after a caption that a language may
// shorten are named in whole words: no abbreviation's full stop.
TEST(AccessibleDesigns, EveryLanguageNamesTheLevelBarAndTheHitsLabelsInWholeWords) {
    const QStringList languages = rf::game_languages();
    ASSERT_GT(languages.size(), 1);
    for (const QString& language : languages) {
        rf::PlayerLanguage player({language});
        ASSERT_EQ(player.translations().language(), language);
        rf::TestHost host;
        rf::Runtime rt(host);
        rf::FormSlot slot(rt, rockfling::kMainWindowDesign);
        for (const char* control : {"hsbSpeed", "lblHitsDescCitadis", "lblHitsDescSiemens"}) {
            const std::string name = slot.get().find(control)->accessible_name();
            EXPECT_TRUE(!name.empty() && name.find('.') == std::string::npos)
                << language.toStdString() << ": " << control << " is named \"" << name << "\"";
        }
    }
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
