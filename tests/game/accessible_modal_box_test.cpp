// A message box of the game holds every way in that assistive technology
// offers: behind it no press and no level set reaches the game, and work
// asked for before it opened is refused when it runs behind it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/scroll_bar.h"
#include "tests/game/accessible_game_fixture.h"
#include "tests/support/accessible_press.h"

namespace {

using namespace rockfling::testing;

// ---- A message box holds every way in -------------------------------------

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

}  // namespace
