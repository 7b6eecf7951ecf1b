// What assistive technology is told of changes in the game's windows: the
// events about painted controls, and the sentences announced, once each,
// never for a movement tick.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <string>
#include <vector>

#include "runtime/forms/button.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "tests/game/accessible_game_fixture.h"

namespace {

using namespace rockfling::testing;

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

}  // namespace
