// Hits on the vehicles: counting, a vehicle leaving at its target, and the
// end of a level with the mix phase that follows it.
#include "game_fixture.h"

namespace rockfling::testing {
namespace {

class HitsTest : public SettledGameTest {
protected:
    // Level chosen, Start pressed, the vehicles on the move for a while (so
    // arrows are lit), then parked apart.
    void play(int level, int open) {
        // The open count is written straight into the shared variables so the level chosen next is
        // not refused; level must not exceed open, or the scroll bar falls back to an open level
        // and the check below fails.
        v().intLevelsOpen = static_cast<std::int16_t>(open);
        w().hsbSpeed.set_value(level);
        ASSERT_EQ(w().hsbSpeed.value(), level);
        w().cmdGo.click();
        // 100 ms of simulated time lets the vehicle timers tick several times, so each vehicle has
        // an arrow lit before park() sets them apart.
        host.advance(100);
        park();
    }
    // Each shot must land, and a miss is reported with its shot number counted from 1, so the loop
    // stops at the first miss.
    void shoot_times(rf::PictureBox& vehicle, int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(shoot(vehicle)) << "shot " << i + 1;
    }
};

TEST_F(HitsTest, SixthHitOnLevelOneCompletesItAndOpensLevelTwo) {
    // Level 1's target is 6, as in the levels table, so hits 1 to 5 only count: each raises the
    // counter and its label by one.
    play(1, 1);
    for (int hit = 1; hit <= 5; ++hit) {
        ASSERT_TRUE(shoot(w().imgCitadis));
        EXPECT_EQ(v().intHitsCitadis, hit);
        EXPECT_EQ(w().lblHitsCitadis.caption(), std::to_string(hit));
    }
    // No message comes before the target, and the arrows are still lit; the check inside the box
    // below sees them dark.
    EXPECT_TRUE(host.boxes.empty());
    ASSERT_GT(lit_arrows(), 0);

    bool checked = false;
    // on_box runs while the message is up, inside the sixth shot's handling, so it sees the state
    // between the vehicle leaving and the next level being applied: the mix timer already on, the
    // level still 1.
    host.on_box = [&](const rf::TestHost::Box&) {
        // While the player reads the message.
        EXPECT_FALSE(w().imgCitadis.visible());
        EXPECT_FALSE(w().tmrCitadis.enabled());
        EXPECT_TRUE(w().tmrMix.enabled());
        EXPECT_EQ(lit_arrows(), 0);
        EXPECT_EQ(v().intLevelsOpen, 1);
        EXPECT_EQ(w().hsbSpeed.value(), 1);
        checked = true;
    };
    ASSERT_TRUE(shoot(w().imgCitadis));
    EXPECT_TRUE(checked);
    // Exactly one message, the advance text; after it returns, level 2 is opened and chosen with
    // its settings: picture imgPix15, targets 4 and 4, period 17, and the counter back at 0.
    EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(kAdvance)});
    EXPECT_EQ(v().intLevelsOpen, 2);
    EXPECT_EQ(w().hsbSpeed.value(), 2);
    EXPECT_EQ(w().lblSpeed.caption(), "2");
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix15"));
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "4");
    EXPECT_EQ(w().lblTotalHitsSiemens.caption(), "4");
    EXPECT_EQ(w().tmrCitadis.interval(), 17);
    EXPECT_EQ(v().intHitsCitadis, 0);
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");

    // The mix timer was enabled before the message, so its first tick lands mix_tick_ms later: one
    // ms short of it Start is still enabled, and on the tick the mix phase begins with the step at
    // 500.
    host.advance(mix_tick_ms() - 1);
    EXPECT_TRUE(w().cmdGo.enabled());
    host.advance(1);
    EXPECT_FALSE(w().cmdGo.enabled());
    EXPECT_EQ(v().intStep, 500);
    // A second tick ends the mix, and the game rests idle with no further message.
    host.advance(mix_tick_ms());
    EXPECT_TRUE(idle());
    EXPECT_EQ(host.boxes.size(), 1u);
}

// Which vehicle reaches its target first.
class FirstToFinishTest : public HitsTest, public ::testing::WithParamInterface<bool> {};

// Level 2 sends out both vehicles with target 4 each; the parameter picks which one reaches 4
// first.
TEST_P(FirstToFinishTest, OnLevelTwoTheFirstToReachItsTargetLeavesAndTheLastCompletes) {
    const bool vehicle2_first = GetParam();
    play(2, 2);
    // Clearing the recorded boxes leaves only the messages raised by the shots below.
    host.boxes.clear();
    VehicleSlot first = vehicle2_first ? vehicle2() : vehicle1();
    VehicleSlot last = vehicle2_first ? vehicle1() : vehicle2();

    // The later vehicle takes 2 hits first, so its count is below target when the other one
    // finishes.
    shoot_times(last.img, 2);
    shoot_times(first.img, 4);
    // Reaching its target while the other vehicle is still out only takes this vehicle off:
    // hidden, timer off, counter and label reset, with no message and no mix.
    EXPECT_FALSE(first.img.visible());
    EXPECT_FALSE(first.tmr.enabled());
    EXPECT_EQ(first.intHits, 0);
    EXPECT_EQ(first.lblHits.caption(), "0");
    EXPECT_TRUE(last.img.visible());
    EXPECT_TRUE(last.tmr.enabled());
    EXPECT_EQ(last.lblHits.caption(), "2");
    EXPECT_FALSE(w().tmrMix.enabled());
    EXPECT_TRUE(host.boxes.empty());

    // Hits 3 and 4 on the last vehicle complete the level: the advance message, level 3 opened and
    // chosen, and vehicle 1's target now level 3's 10.
    shoot_times(last.img, 2);
    EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(kAdvance)});
    EXPECT_FALSE(last.img.visible());
    EXPECT_EQ(last.lblHits.caption(), "0");
    EXPECT_EQ(v().intLevelsOpen, 3);
    EXPECT_EQ(w().hsbSpeed.value(), 3);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "10");

    // Two mix ticks: the first starts the mix phase, the second ends it.
    host.advance(2 * mix_tick_ms());
    EXPECT_TRUE(idle());
}

INSTANTIATE_TEST_SUITE_P(Order, FirstToFinishTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    // Names the two instances by which vehicle finishes first.
    return std::string(info.param ? "Vehicle2First" : "Vehicle1First");
});

struct TargetCase {
    const char* name;
    const char* target;
    // completes_at is the hit on which the level completes, so on that shot the message shows and
    // the counter resets.
    int completes_at;  // 0: never
};

class TargetTest : public HitsTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTest, OnlyAPositiveNumberIsATarget) {
    const TargetCase& c = GetParam();
    play(1, 1);
    host.boxes.clear();
    // The target label is overwritten after play() set it to level 1's 6, so the caption given
    // decides whether any hit completes.
    w().lblTotalHitsCitadis.set_caption(c.target);
    // Cases that never complete fire 12 shots, twice the level's own target, to show that no count
    // ends them.
    const int shots = c.completes_at ? c.completes_at : 12;
    for (int i = 1; i <= shots; ++i) {
        ASSERT_TRUE(shoot(w().imgCitadis));
        // The counter label is checked after every shot except a completing one, where it falls
        // back to 0.
        if (i < shots || !c.completes_at) {
            EXPECT_EQ(w().lblHitsCitadis.caption(), std::to_string(i));
        }
    }
    // Of these cases only "  3" completes: leading blanks still read as 3, while empty,
    // non-numeric, zero and negative captions leave vehicle 1 running and level 2 closed.
    EXPECT_EQ(host.boxes.size(), c.completes_at ? 1u : 0u);
    EXPECT_EQ(w().imgCitadis.visible(), c.completes_at == 0);
    EXPECT_EQ(v().intLevelsOpen, c.completes_at ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetTest,
                         ::testing::Values(TargetCase{"Empty", "", 0}, TargetCase{"NotANumber", "abc", 0},
                                           TargetCase{"Zero", "0", 0}, TargetCase{"Negative", "-2", 0},
                                           TargetCase{"ThreeAfterBlanks", "  3", 3}),
                         RowName());

// Level 4 gives both vehicles target 10; after 5 hits the scroll bar drops to level 2, whose
// target 4 is below the count.
TEST_F(HitsTest, ACounterAboveALoweredTargetFinishesOnTheNextHit) {
    // Vehicle 2 still in play: vehicle 1 leaves.
    play(4, 4);
    shoot_times(w().imgCitadis, 5);  // of 10
    w().hsbSpeed.set_value(2);       // target now 4
    // Changing level does not touch the counter.
    EXPECT_EQ(w().lblHitsCitadis.caption(), "5");
    ASSERT_TRUE(w().imgCitadis.visible());
    // Hit 6 exceeds target 4 and finishes the vehicle; vehicle 2 is still out, so vehicle 1 just
    // leaves with no message.
    ASSERT_TRUE(shoot(w().imgCitadis));
    EXPECT_FALSE(w().imgCitadis.visible());
    EXPECT_FALSE(w().tmrCitadis.enabled());
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");
    EXPECT_TRUE(host.boxes.empty());

    // Vehicle 1 alone: the level is complete.
    w().cmdStop.click();
    // Stop and two mix ticks bring the game back to rest before the second round.
    host.advance(2 * mix_tick_ms());
    // Level 3 sends out vehicle 1 only, so the same finish over a lowered target now completes the
    // level.
    play(3, 4);
    shoot_times(w().imgCitadis, 5);
    w().hsbSpeed.set_value(2);
    ASSERT_TRUE(shoot(w().imgCitadis));
    EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(kAdvance)});
    // Completing at level 2 with 4 open moves to level 3 (the level shown plus one) and opens
    // level 5 (the open count plus one).
    EXPECT_EQ(w().hsbSpeed.value(), 3);
    EXPECT_EQ(v().intLevelsOpen, 5);
}

// Completing level 1 with 3 open chooses level 2 (1 + 1) and opens a fourth level (3 + 1), not
// level 2.
TEST_F(HitsTest, ReplayingLevelOneOpensOneMoreLevelAndMovesToLevelTwo) {
    play(1, 3);
    shoot_times(w().imgCitadis, 6);
    EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(kAdvance)});
    EXPECT_EQ(v().intLevelsOpen, 4);
    EXPECT_EQ(w().hsbSpeed.value(), 2);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "4");
}

TEST_F(HitsTest, CompletingLevelSixCongratulatesAndReturnsToLevelOneWithoutMixing) {
    // Level 6 targets are 7 each: vehicle 2 leaves after its 7 hits, while 6 hits on vehicle 1
    // stay below target.
    play(6, 6);
    shoot_times(w().imgSiemens, 7);
    ASSERT_FALSE(w().imgSiemens.visible());
    shoot_times(w().imgCitadis, 6);
    ASSERT_TRUE(host.boxes.empty());

    bool checked = false;
    // While the message is up, vehicle 1 is off and the arrows are dark, with level 6 still shown.
    host.on_box = [&](const rf::TestHost::Box&) {
        EXPECT_FALSE(w().imgCitadis.visible());
        EXPECT_FALSE(w().tmrCitadis.enabled());
        EXPECT_EQ(lit_arrows(), 0);
        EXPECT_EQ(w().hsbSpeed.value(), 6);
        checked = true;
    };
    ASSERT_TRUE(shoot(w().imgCitadis));
    EXPECT_TRUE(checked);
    // The finished message replaces the advance one; the game returns to level 1 with its settings
    // (target 6, period 20, imgPix2) while the open count stays at 6.
    EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(kFinished)});
    EXPECT_EQ(w().hsbSpeed.value(), 1);
    EXPECT_EQ(w().lblSpeed.caption(), "1");
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "6");
    EXPECT_EQ(w().tmrCitadis.interval(), 20);
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix2"));
    EXPECT_EQ(v().intLevelsOpen, 6);
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");
    EXPECT_TRUE(idle());

    host.advance(5000);  // no mix phase follows
    EXPECT_TRUE(idle());
    // No timer runs at all, so nothing is left to tick after the last level.
    EXPECT_EQ(host.running_timers(), 0);
    EXPECT_EQ(host.boxes.size(), 1u);
}

struct ReadingCase {
    const char* name;
    std::int64_t reading_ms;  // the time the player spends reading the box
};

class ReadingTest : public HitsTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ReadingTest, TheGameEndsIdleWhicheverWayTheMixAndTheMessageInterleave) {
    const std::int64_t reading = GetParam().reading_ms;
    play(1, 1);
    host.boxes.clear();
    // Advancing simulated time inside the box lets the mix timer tick while the message is still
    // up; the case names tell where the reading time falls against the mix.
    host.on_box = [&](const rf::TestHost::Box&) { host.advance(reading); };
    shoot_times(w().imgCitadis, 6);
    // Cleared before the final advance so that any later box does not advance time again.
    host.on_box = nullptr;
    EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(kAdvance)});
    // Another 2000 ms lets any mix still in progress run to its end.
    host.advance(2000);

    // Whatever the interleaving, the end state is the same idle level 2 with its settings for both
    // vehicles.
    EXPECT_TRUE(idle());
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");
    EXPECT_EQ(w().lblHitsSiemens.caption(), "0");
    EXPECT_EQ(v().intLevelsOpen, 2);
    EXPECT_EQ(w().hsbSpeed.value(), 2);
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix15"));
    EXPECT_EQ(w().tmrCitadis.interval(), 17);
    EXPECT_EQ(w().tmrSiemens.interval(), 17);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "4");
    EXPECT_EQ(w().lblTotalHitsSiemens.caption(), "4");
}

INSTANTIATE_TEST_SUITE_P(Reading, ReadingTest,
                         ::testing::Values(ReadingCase{"AtOnce", 0}, ReadingCase{"PastTheStartOfTheMix", 600},
                                           ReadingCase{"PastTheEndOfTheMix", 2000}),
                         RowName());

}  // namespace
}  // namespace rockfling::testing
