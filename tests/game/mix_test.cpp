// Start-up in simulated time, the mix phase, Start and Stop.
#include "game_fixture.h"

namespace rockfling::testing {
namespace {

TEST_F(BareGameTest, SplashHandsOverToTheMainWindowAfterThreeSeconds) {
    // BareGameTest leaves the start to the test; one ms before splash_ms() the splash is still up
    // and the main window is not yet loaded.
    game.start();
    host.advance(splash_ms() - 1);
    EXPECT_TRUE(game.frmSplashTransport_Pelkor.loaded());
    EXPECT_TRUE(game.frmSplashTransport_Pelkor->visible());
    EXPECT_FALSE(game.frmTransport_Pelkor.loaded());

    // On the last ms the splash is unloaded and the main window is loaded and shown, with no
    // message.
    host.advance(1);
    EXPECT_FALSE(game.frmSplashTransport_Pelkor.loaded());
    ASSERT_TRUE(game.frmTransport_Pelkor.loaded());
    EXPECT_TRUE(game.frmTransport_Pelkor->visible());
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(GameTest, LoadSetsTheStartingState) {
    // Starting values after the main window loads: no hits, only level 1 open, the play step 50,
    // both headings 1, the mix timer armed and level 1's picture.
    EXPECT_EQ(v().intHitsCitadis, 0);
    EXPECT_EQ(v().intHitsSiemens, 0);
    EXPECT_EQ(v().intLevelsOpen, 1);
    EXPECT_EQ(v().intStep, 50);
    EXPECT_EQ(v().intDirCitadis, 1);
    EXPECT_EQ(v().intDirSiemens, 1);
    EXPECT_TRUE(w().tmrMix.enabled());
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix2"));
}

TEST_F(GameTest, StartUpMixesOnceThenWaitsForStart) {
    // Positions before the mix, to show further down that the vehicles moved.
    const float left1 = w().imgCitadis.left(), left2 = w().imgSiemens.left();
    const float top1 = w().imgCitadis.top(), top2 = w().imgSiemens.top();

    // Until the first mix tick nothing moves, and Start is allowed.
    host.advance(mix_tick_ms() - 1);
    EXPECT_TRUE(w().cmdGo.enabled());
    EXPECT_FALSE(w().tmrCitadis.enabled());
    EXPECT_EQ(v().intStep, 50);

    host.advance(1);  // the first tick begins the mix phase
    // The covers are shown and the step is set to 500 as both vehicle timers start.
    EXPECT_FALSE(w().cmdGo.enabled());
    EXPECT_TRUE(w().lblCoverup1.visible());
    EXPECT_TRUE(w().lblCoverup2.visible());
    EXPECT_EQ(v().intStep, 500);
    EXPECT_TRUE(w().tmrCitadis.enabled());
    EXPECT_TRUE(w().tmrSiemens.enabled());

    // Just short of the second tick, still mixing.
    host.advance(mix_tick_ms() - 1);
    // Both move unseen under the covers.
    EXPECT_FALSE(w().imgCitadis.visible());
    EXPECT_FALSE(w().imgSiemens.visible());
    // A move on either axis counts, since the heading decides which coordinate changes.
    EXPECT_TRUE(w().imgCitadis.left() != left1 || w().imgCitadis.top() != top1);
    EXPECT_TRUE(w().imgSiemens.left() != left2 || w().imgSiemens.top() != top2);
    // One arrow per vehicle, since each tick lights only the arrow of its own move.
    EXPECT_EQ(lit(w().imgGoCitadis), 1);
    EXPECT_EQ(lit(w().imgGoSiemens), 1);
    w().cmdGo.click();  // refused while mixing
    // After the refused Start the vehicle stays hidden and the instructions stay up.
    EXPECT_FALSE(w().imgCitadis.visible());
    EXPECT_TRUE(w().lblInstructions.visible());

    host.advance(1);  // the second tick ends it
    EXPECT_TRUE(idle());
    // Both counters show 0 once the mix ends.
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");
    EXPECT_EQ(w().lblHitsSiemens.caption(), "0");

    // Ten seconds later the game is still at rest: no timer runs and no message has come.
    host.advance(10'000);
    EXPECT_TRUE(idle());
    EXPECT_EQ(host.running_timers(), 0);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(GameTest, StartBeforeTheFirstMixTickIsCalledOffByThatTick) {
    // Start at 200 ms, before the mix begins, sends vehicle 1 out and hides the instructions.
    host.advance(200);
    w().cmdGo.click();
    EXPECT_TRUE(w().imgCitadis.visible());
    EXPECT_TRUE(w().tmrCitadis.enabled());
    EXPECT_FALSE(w().lblInstructions.visible());

    host.advance(mix_tick_ms() - 200);  // the tick finds vehicle 1 running: it ends a mix that never began
    EXPECT_TRUE(idle());
    // Every timer is off, vehicle 1's included, so that first start is lost.
    EXPECT_EQ(host.running_timers(), 0);

    // A second Start, made after the mix timer is off, runs normally: 2000 ms later vehicle 1 is
    // still out and no mix tick has called it off.
    w().cmdGo.click();
    host.advance(2000);
    EXPECT_TRUE(w().imgCitadis.visible());
    EXPECT_TRUE(w().tmrCitadis.enabled());
    EXPECT_FALSE(w().tmrMix.enabled());
}

TEST_F(GameTest, StopDuringTheMixPhaseMixesAgain) {
    // Just past the first mix tick, the mix phase is running.
    host.advance(mix_tick_ms() + 200);
    ASSERT_EQ(v().intStep, 500);
    // Stop during the mix turns the vehicle timers and arrows off but leaves the mix timer on.
    w().cmdStop.click();
    EXPECT_FALSE(w().tmrCitadis.enabled());
    EXPECT_FALSE(w().tmrSiemens.enabled());
    EXPECT_EQ(lit_arrows(), 0);
    EXPECT_TRUE(w().tmrMix.enabled());

    host.advance(300);  // the tick finds vehicle 1 stopped: a new mix phase
    EXPECT_TRUE(w().tmrCitadis.enabled());
    EXPECT_TRUE(w().tmrSiemens.enabled());
    EXPECT_FALSE(w().cmdGo.enabled());
    // The step stays at the mix value 500 for the new mix.
    EXPECT_EQ(v().intStep, 500);

    // One more mix tick ends it.
    host.advance(mix_tick_ms());
    EXPECT_TRUE(idle());
}

class StartStopTest : public SettledGameTest {
protected:
    void SetUp() override {
        SettledGameTest::SetUp();
        // All levels are opened before each test so that any level can be chosen without a
        // refusal.
        w().cmdAllLevels.on_click();
    }
};

class StartOnLevelTest : public StartStopTest, public ::testing::WithParamInterface<int> {};

// Levels 2, 4, 5 and 6 send out both vehicles, levels 1 and 3 send out vehicle 1 only.
TEST_P(StartOnLevelTest, StartSendsOutVehicleTwoOnlyOnTwoVehicleLevels) {
    const int level = GetParam();
    w().hsbSpeed.set_value(level);
    // An "x" in each counter shows which ones Start resets: vehicle 2's stays "x" on one-vehicle
    // levels.
    w().lblHitsCitadis.set_caption("x");
    w().lblHitsSiemens.set_caption("x");
    w().cmdGo.click();
    const bool two = level == 2 || level >= 4;
    EXPECT_FALSE(w().lblInstructions.visible());
    EXPECT_TRUE(w().imgCitadis.visible());
    EXPECT_TRUE(w().tmrCitadis.enabled());
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");
    EXPECT_EQ(w().imgSiemens.visible(), two);
    EXPECT_EQ(w().tmrSiemens.enabled(), two);
    EXPECT_EQ(w().lblHitsSiemens.caption(), two ? "0" : "x");

    // Stop and two mix ticks bring each case back to rest.
    w().cmdStop.click();
    host.advance(2 * mix_tick_ms());
    EXPECT_TRUE(idle());
}

INSTANTIATE_TEST_SUITE_P(Level, StartOnLevelTest, ::testing::Range(1, 7), LevelName());

class OneVehicleLevelTest : public StartStopTest, public ::testing::WithParamInterface<int> {};

TEST_P(OneVehicleLevelTest, StartOnAOneVehicleLevelLeavesARunningVehicleTwoAlone) {
    const int level = GetParam();
    // On level 2 vehicle 2 takes 2 hits and vehicle 1 takes one, all below target 4, so both stay
    // out.
    w().hsbSpeed.set_value(2);
    w().cmdGo.click();
    host.advance(100);
    park();
    ASSERT_TRUE(shoot(w().imgSiemens));
    ASSERT_TRUE(shoot(w().imgSiemens));
    ASSERT_TRUE(shoot(w().imgCitadis));

    // Switching to a one-vehicle level and pressing Start again resets vehicle 1 only; vehicle 2
    // keeps running with its 2 hits.
    w().hsbSpeed.set_value(level);
    w().cmdGo.click();
    EXPECT_EQ(v().intHitsCitadis, 0);
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");
    EXPECT_EQ(v().intHitsSiemens, 2);
    EXPECT_EQ(w().lblHitsSiemens.caption(), "2");
    EXPECT_TRUE(w().imgSiemens.visible());
    EXPECT_TRUE(w().tmrSiemens.enabled());

    w().cmdStop.click();
    host.advance(2 * mix_tick_ms());
    EXPECT_TRUE(idle());
}

INSTANTIATE_TEST_SUITE_P(Level, OneVehicleLevelTest, ::testing::Values(1, 3), LevelName());

TEST_F(StartStopTest, StartWhileBothRunOnlyResetsTheCounters) {
    w().hsbSpeed.set_value(2);
    w().cmdGo.click();
    host.advance(17 * 3 + 10);  // 10 ms past a tick of both (period 17)
    park();
    ASSERT_TRUE(shoot(w().imgCitadis));
    ASSERT_TRUE(shoot(w().imgSiemens));
    ASSERT_TRUE(shoot(w().imgSiemens));
    // A copy of the shared variables, for comparing the headings after Start.
    const ModVariablesPelkor before = v();

    w().cmdGo.click();

    // Counters reset, headings kept, step 50, both vehicles back at their starting left 500 and
    // 5000, the period unchanged and Start still enabled.
    EXPECT_EQ(v().intHitsCitadis, 0);
    EXPECT_EQ(v().intHitsSiemens, 0);
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");
    EXPECT_EQ(w().lblHitsSiemens.caption(), "0");
    EXPECT_EQ(v().intDirCitadis, before.intDirCitadis);
    EXPECT_EQ(v().intDirSiemens, before.intDirSiemens);
    EXPECT_EQ(v().intStep, 50);
    EXPECT_EQ(w().imgCitadis.left(), 500);
    EXPECT_EQ(w().imgSiemens.left(), 5000);
    EXPECT_TRUE(w().imgCitadis.visible() && w().imgSiemens.visible());
    EXPECT_EQ(w().tmrCitadis.interval(), 17);
    EXPECT_FALSE(w().tmrMix.enabled());
    EXPECT_TRUE(w().cmdGo.enabled());

    // The running timers keep their beat: the next tick is 7 ms away.
    host.advance(7);
    // At 68 ms (4 × 17 = 61 + 7) both timers tick; had Start restarted them, no tick would come
    // yet and the vehicles would still sit at (500, 1200) and (5000, 2800).
    EXPECT_TRUE(w().imgCitadis.left() != 500 || w().imgCitadis.top() != 1200);
    EXPECT_TRUE(w().imgSiemens.left() != 5000 || w().imgSiemens.top() != 2800);
}

TEST_F(StartStopTest, StopTakesBothOffAndMixesAgain) {
    // Level 2 with both vehicles out, one hit on each and arrows lit before Stop.
    w().hsbSpeed.set_value(2);
    w().cmdGo.click();
    host.advance(100);
    park();
    ASSERT_TRUE(shoot(w().imgCitadis));
    ASSERT_TRUE(shoot(w().imgSiemens));
    ASSERT_GT(lit_arrows(), 0);

    // Stop takes both vehicles off, zeroes the counters and labels, darkens the arrows and arms
    // the mix timer.
    w().cmdStop.click();
    EXPECT_FALSE(w().imgCitadis.visible() || w().imgSiemens.visible());
    EXPECT_FALSE(w().tmrCitadis.enabled() || w().tmrSiemens.enabled());
    EXPECT_EQ(v().intHitsCitadis, 0);
    EXPECT_EQ(v().intHitsSiemens, 0);
    EXPECT_EQ(w().lblHitsCitadis.caption(), "0");
    EXPECT_EQ(w().lblHitsSiemens.caption(), "0");
    EXPECT_EQ(lit_arrows(), 0);
    EXPECT_TRUE(w().tmrMix.enabled());

    // The first mix tick starts the mix, the second ends it.
    host.advance(mix_tick_ms());
    EXPECT_EQ(v().intStep, 500);
    EXPECT_FALSE(w().cmdGo.enabled());
    host.advance(mix_tick_ms());
    EXPECT_TRUE(idle());
}

}  // namespace
}  // namespace rockfling::testing
