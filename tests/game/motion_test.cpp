// One movement tick of a vehicle, driven through its timer with scripted
// draws: the keep-or-turn roll, the move, the arrow and the bounce.
#include <deque>
#include <memory>
#include <string>
#include <tuple>

#include "game_fixture.h"
#include "rules/direction.h"

namespace rockfling::testing {
namespace {

// A vehicle of a known size, so the walls are known: the floor is at
// 7200 - 1350 - 1425 = 4425, the right wall at 9300 - 2625 = 6675.
constexpr float kWidth = 2625, kHeight = 1350;

// The draw that gives roll r (keep below 50) or candidate c.
double roll_draw(int r) { return (r + 0.5) / 51; }
// Each draw aims at the middle of its slice: roll 50 is 50.5 / 51 ≈ 0.990 and candidate 6 is 6.5 /
// 8 = 0.8125. RollTest's edges at 49.9 / 51 and 50.01 / 51 show a draw is read as its value times
// 51, cut to a whole number.
double candidate_draw(int c) { return (c + 0.5) / 8; }

class MotionTest : public SettledGameTest {
protected:
    // Both vehicles get the size kWidth × kHeight, so the floor and the right wall sit where the
    // constants above say.
    void SetUp() override {
        SettledGameTest::SetUp();
        for (VehicleSlot s : {vehicle1(), vehicle2()}) {
            s.img.set_width(kWidth);
            s.img.set_height(kHeight);
        }
    }

    // slot and other map 1 and 2 to the two vehicles, so one test body runs on either.
    VehicleSlot slot(int which) { return which == 1 ? vehicle1() : vehicle2(); }
    VehicleSlot other(int which) { return which == 1 ? vehicle2() : vehicle1(); }

    // Sets position and heading directly, with no move.
    static void place(VehicleSlot& s, float left, float top, int dir) {
        s.img.set_left(left);
        s.img.set_top(top);
        s.intDir = static_cast<std::int16_t>(dir);
    }

    // One tick of the vehicle's own timer with the two draws scripted.
    void tick(VehicleSlot& s, double roll_u, double candidate_u) {
        // Roll first, then candidate: the order in which a tick draws them, as the last test
        // checks.
        host.scripted().push(roll_u);
        host.scripted().push(candidate_u);
        s.tmr.tick();
        ASSERT_EQ(host.scripted().pending(), 0u) << "a tick takes exactly two draws";
    }

    // Returns the index of the one lit arrow, -1 when none is lit and -2 when more than one is, so
    // a stale arrow fails any compare with a direction.
    static int only_lit(const VehicleSlot& s) {
        int code = -1;
        for (int c = 0; c < 8; ++c)
            if (s.imgGo[static_cast<std::size_t>(c)]->visible()) {
                if (code != -1) return -2;  // more than one
                code = c;
            }
        return code;
    }
};

struct DirectionCase {
    const char* name;
    int dir;
    // Written into intStep before the tick.
    std::int16_t step;
    float left, top;  // before
    float want_left, want_top;
};

// Straight moves go a full step; diagonals go 0.9 of a step on each axis, so 50 × 0.9 = 45 and 500
// × 0.9 = 450. All rows start clear of every wall.
const DirectionCase kDirectionCases[] = {
    {"Right", dir::kRight, 50, 3000, 2500, 3050, 2500},
    {"Left", dir::kLeft, 50, 3000, 2500, 2950, 2500},
    {"Down", dir::kDown, 50, 3000, 2500, 3000, 2550},
    {"Up", dir::kUp, 50, 3000, 2500, 3000, 2450},
    {"DownRight", dir::kDownRight, 50, 3000, 2500, 3045, 2545},
    {"DownLeft", dir::kDownLeft, 50, 3000, 2500, 2955, 2545},
    {"UpRight", dir::kUpRight, 50, 3000, 2500, 3045, 2455},
    {"UpLeft", dir::kUpLeft, 50, 3000, 2500, 2955, 2455},
    // The mix phase's step.
    {"RightAtTheMixStep", dir::kRight, 500, 3000, 2500, 3500, 2500},
    {"DownRightAtTheMixStep", dir::kDownRight, 500, 3000, 2500, 3450, 2950},
    {"UpLeftAtTheMixStep", dir::kUpLeft, 500, 3000, 2500, 2550, 2050},
    // Positions are single precision, worked out in double precision.
    {"DownRightFromAFractionalLeft", dir::kDownRight, 50, 100.3f, 2500,
     static_cast<float>(static_cast<double>(100.3f) + 50 * 0.9), 2545},
    {"UpLeftFromAFractionalPlace", dir::kUpLeft, 50, 3000.7f, 2500.1f,
     static_cast<float>(static_cast<double>(3000.7f) - 50 * 0.9),
     static_cast<float>(static_cast<double>(2500.1f) - 50 * 0.9)},
};

// Either vehicle, shown or hidden (a hidden vehicle moves just the same).
using DirectionRow = std::tuple<int, bool, DirectionCase>;

// Every row runs on both vehicles, shown and hidden: 2 × 2 × 13 = 52 instances.
class DirectionTest : public MotionTest, public ::testing::WithParamInterface<DirectionRow> {};

TEST_P(DirectionTest, EachDirectionMovesByTheStepAndLightsItsOwnArrow) {
    const auto& [which, shown, c] = GetParam();
    VehicleSlot s = slot(which), o = other(which);
    s.img.set_visible(shown);
    for (auto* a : s.imgGo) a->show();  // stale arrows of earlier ticks
    for (auto* a : o.imgGo) a->hide();
    o.imgGo[5]->show();  // the other vehicle's arrow is not ours to hide
    place(s, c.left, c.top, c.dir);
    // The other vehicle's place, to show that a tick moves only its own vehicle.
    const float other_left = o.img.left(), other_top = o.img.top();
    v().intStep = c.step;
    // (dir + 3) % 8 never equals dir, so a kept heading can be told from a taken candidate; dir 7
    // gives candidate 2.
    const int candidate = (c.dir + 3) % 8;

    // Roll 0 keeps the heading.
    tick(s, roll_draw(0), candidate_draw(candidate));

    EXPECT_EQ(s.img.left(), c.want_left);
    EXPECT_EQ(s.img.top(), c.want_top);
    EXPECT_EQ(s.intDir, c.dir) << "keeping its heading ignores the candidate";
    // The roll and the candidate are stored even when the candidate is not taken.
    EXPECT_EQ(s.intRoll, 0);
    EXPECT_EQ(s.intNewDir, candidate);
    EXPECT_EQ(only_lit(s), c.dir);
    EXPECT_EQ(s.img.visible(), shown);
    // Only the other vehicle's arrow lit above is still on.
    EXPECT_EQ(lit(o.imgGo), 1);
    EXPECT_EQ(o.img.left(), other_left);
    EXPECT_EQ(o.img.top(), other_top);
}

// "Vehicle1Shown_Right"
std::string direction_row_name(const ::testing::TestParamInfo<DirectionRow>& info) {
    const auto& [which, shown, c] = info.param;
    // Joins vehicle, visibility and row name into one test name.
    return "Vehicle" + std::to_string(which) + (shown ? "Shown" : "Hidden") + "_" + c.name;
}

INSTANTIATE_TEST_SUITE_P(Moves, DirectionTest,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Bool(),
                                            ::testing::ValuesIn(kDirectionCases)),
                         direction_row_name);

struct BounceCase {
    const char* name;
    int dir;
    float left, top;  // before the move
    float want_left, want_top;
    int want_dir;
    // Width can be set per row; the right wall is 9300 minus the width.
    float width = kWidth;
};

// Rows pin the wall order after the move: the top-left corner zone (left below 240 and top below
// 975) before the top strip, the top strip before the right side, the floor before the left side,
// the left before the right. A wall pushes back two steps (4400 + 50 = 4450 > 4425, back to 4350);
// the corner pushes 70 down and right (100 + 70 = 170). Touching a wall exactly is allowed.
const BounceCase kBounceCases[] = {
    {"TopLeftCornerZone", dir::kLeft, 150, 800, 170, 870, dir::kDownRight},
    {"CornerZoneWinsOverTheTopStrip", dir::kUp, 100, 750, 170, 770, dir::kDownRight},
    {"CornerZoneEndsAtLeft240", dir::kLeft, 290, 900, 240, 900, dir::kLeft},
    {"CornerZoneEndsAtTop975", dir::kLeft, 200, 975, 150, 975, dir::kLeft},
    {"TopStripSidesNotLookedAt", dir::kUp, 7000, 750, 7000, 800, dir::kDown},
    {"TouchingTheTopStripIsAllowed", dir::kUp, 3000, 785, 3000, 735, dir::kUp},
    {"Floor", dir::kDown, 3000, 4400, 3000, 4350, dir::kUp},
    {"TouchingTheFloorIsAllowed", dir::kDown, 3000, 4375, 3000, 4425, dir::kDown},
    {"FloorWinsOverTheLeftSide", dir::kDownLeft, 20, 4400, -25, 4345, dir::kUp},
    {"LeftSide", dir::kLeft, 30, 2500, 80, 2500, dir::kRight},
    {"Left0IsAllowed", dir::kLeft, 50, 2500, 0, 2500, dir::kLeft},
    {"LeftSideBeforeRightSideForAVehicleWiderThanTheWindow", dir::kLeft, 0, 2500, 50, 2500, dir::kRight, 10000},
    {"RightSide", dir::kRight, 6650, 2500, 6600, 2500, dir::kLeft},
    {"TouchingTheRightSideIsAllowed", dir::kRight, 6625, 2500, 6675, 2500, dir::kRight},
};

using BounceRow = std::tuple<int, BounceCase>;

class BounceTest : public MotionTest, public ::testing::WithParamInterface<BounceRow> {};

TEST_P(BounceTest, AfterTheMoveTheFirstWallThatIsHitTurnsTheVehicle) {
    const auto& [which, c] = GetParam();
    VehicleSlot s = slot(which);
    // Set before placing so that each row's right wall follows its width; width 10000 puts the
    // wall at -700, left of 0.
    s.img.set_width(c.width);
    place(s, c.left, c.top, c.dir);
    v().intStep = 50;

    // Roll 10 keeps the heading; candidate 6 is never used.
    tick(s, roll_draw(10), candidate_draw(6));

    EXPECT_EQ(s.img.left(), c.want_left);
    EXPECT_EQ(s.img.top(), c.want_top);
    EXPECT_EQ(s.intDir, c.want_dir);
    EXPECT_EQ(only_lit(s), c.dir) << "the arrow shows the move, not the bounce";
}

// "Vehicle1_Floor"
std::string bounce_row_name(const ::testing::TestParamInfo<BounceRow>& info) {
    const auto& [which, c] = info.param;
    return "Vehicle" + std::to_string(which) + "_" + c.name;
}

INSTANTIATE_TEST_SUITE_P(Walls, BounceTest,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::ValuesIn(kBounceCases)),
                         bounce_row_name);

// At step 500 the floor bounce is 1000 (4500 back to 3500) and the corner push is 700 (150 + 700 =
// 850, 750 + 700 = 1450), the same two steps and 1.4 steps as at step 50.
TEST_F(MotionTest, BouncesScaleWithTheMixStep) {
    VehicleSlot s = vehicle1();
    v().intStep = 500;
    place(s, 3000, 4000, 2);  // 4500 is below the floor
    tick(s, roll_draw(0), candidate_draw(0));
    EXPECT_EQ(s.img.top(), 3500);
    EXPECT_EQ(s.intDir, 3);

    place(s, 600, 1200, 7);  // to (150, 750): the corner zone
    tick(s, roll_draw(0), candidate_draw(0));
    EXPECT_EQ(s.img.left(), 850);
    EXPECT_EQ(s.img.top(), 1450);
    EXPECT_EQ(s.intDir, 4);
}

TEST_F(MotionTest, WallsFollowTheWindowsOuterSize) {
    w().form.resize(8300, 6000);  // floor 6000 - 1350 - 1425 = 3225, right wall 8300 - 2625 = 5675
    VehicleSlot s = vehicle1();
    place(s, 3000, 3200, 2);
    // Down 50 to 3250 passes the new floor at 3225, so the vehicle bounces back to 3150, heading
    // up.
    tick(s, roll_draw(0), candidate_draw(0));
    EXPECT_EQ(s.img.top(), 3150);
    EXPECT_EQ(s.intDir, 3);

    // Right 50 to 5700 passes the new right wall at 5675, so it goes back to 5600, heading left.
    place(s, 5650, 2000, 0);
    tick(s, roll_draw(0), candidate_draw(0));
    EXPECT_EQ(s.img.left(), 5600);
    EXPECT_EQ(s.intDir, 1);
}

class TurnTest : public MotionTest, public ::testing::WithParamInterface<int> {};

// A roll of 50 takes the candidate as the new heading, but this tick moves one step down and
// lights the down arrow whatever the old heading was; the next tick, with roll 0, moves along the
// candidate: up-right, +45 and -45.
TEST_P(TurnTest, ATurnDropsOneStepShowsDownAndTakesTheCandidateNextTick) {
    VehicleSlot s = slot(GetParam());
    place(s, 3000, 2500, 3);  // heading up
    tick(s, roll_draw(50), candidate_draw(6));
    EXPECT_EQ(s.img.left(), 3000);
    EXPECT_EQ(s.img.top(), 2550);
    EXPECT_EQ(only_lit(s), 2);
    EXPECT_EQ(s.intRoll, 50);
    EXPECT_EQ(s.intDir, 6);

    // Candidate 1 is drawn but ignored, as roll 0 keeps heading 6.
    tick(s, roll_draw(0), candidate_draw(1));
    EXPECT_EQ(s.img.left(), 3045);
    EXPECT_EQ(s.img.top(), 2505);
    EXPECT_EQ(only_lit(s), 6);
    EXPECT_EQ(s.intDir, 6);
}

INSTANTIATE_TEST_SUITE_P(Vehicle, TurnTest, ::testing::Values(1, 2), [](const ::testing::TestParamInfo<int>& info) {
    return "Vehicle" + std::to_string(info.param);
});

struct RollCase {
    const char* name;
    double u;
    bool turns;
};

class RollTest : public MotionTest, public ::testing::WithParamInterface<RollCase> {};

// A vehicle heading right: a turn moves it down to 2550 with heading 5, a keep moves it right to
// 3050.
TEST_P(RollTest, RollOfFiftyIsTheOnlyTurn) {
    const RollCase& c = GetParam();
    VehicleSlot s = vehicle1();
    place(s, 3000, 2500, 0);
    tick(s, c.u, candidate_draw(5));
    EXPECT_EQ(s.intDir, c.turns ? 5 : 0);
    EXPECT_EQ(s.img.left(), c.turns ? 3000 : 3050);
    EXPECT_EQ(s.img.top(), c.turns ? 2550 : 2500);
}

// At the top edge, 0.999999 × 51 ≈ 50.99 still reads as roll 50.
INSTANTIATE_TEST_SUITE_P(Rolls, RollTest,
                         ::testing::Values(RollCase{"LowestDrawKeeps", 0.0, false},
                                           RollCase{"Roll49Keeps", 49.9 / 51, false},
                                           RollCase{"Roll50Turns", 50.01 / 51, true},
                                           RollCase{"HighestDrawTurns", 0.999999, true}),
                         RowName());

// Heading right at 4400, a turn drops the vehicle to 4450, past the floor at 4425, so the floor
// bounce moves it back 100 to 4350 and sets heading 3 in place of candidate 5; the arrow still
// shows the down move.
TEST_F(MotionTest, ATurnIntoTheFloorIsOverruledByTheBounce) {
    VehicleSlot s = vehicle2();
    place(s, 3000, 4400, 0);
    tick(s, roll_draw(50), candidate_draw(5));  // drops to 4450, below the floor
    EXPECT_EQ(s.img.top(), 4350);
    EXPECT_EQ(s.img.left(), 3000);
    EXPECT_EQ(s.intDir, 3);
    EXPECT_EQ(only_lit(s), 2);
}

// Records the order of reseeds (R) and draws (D).
class RecordingRandom final : public rf::Random {
public:
    // log is held by reference and must outlive this source; values are handed out front first,
    // and 0.0 once they run out.
    explicit RecordingRandom(std::string& log, std::deque<double> values) : log_(log), values_(std::move(values)) {}
    void randomize() override { log_ += 'R'; }
    double next() override {
        log_ += 'D';
        if (values_.empty()) return 0.0;
        const double u = values_.front();
        values_.pop_front();
        return u;
    }

private:
    std::string& log_;
    std::deque<double> values_;
};

TEST_F(MotionTest, EachTickReseedsBeforeEachOfItsTwoDrawsRollFirst) {
    VehicleSlot s = vehicle1();
    place(s, 3000, 2500, 1);
    // The scripted source counts reseeds and draws; only the difference over the two ticks is
    // checked.
    const int reseeds = host.scripted().reseeds(), draws = host.scripted().draws();
    tick(s, roll_draw(3), candidate_draw(4));
    tick(s, roll_draw(50), candidate_draw(4));
    // Two ticks give four reseeds and four draws: one reseed before every draw.
    EXPECT_EQ(host.scripted().reseeds() - reseeds, 4);
    EXPECT_EQ(host.scripted().draws() - draws, 4);

    std::string log;
    // Roll first: 0 keeps heading left; were the candidate drawn first, 0.99 would roll 50 and turn.
    host.set_random(std::make_unique<RecordingRandom>(log, std::deque<double>{0.0, 0.99}));
    place(s, 3000, 2500, 1);
    s.tmr.tick();
    // Reseed, draw, reseed, draw.
    EXPECT_EQ(log, "RDRD");
    EXPECT_EQ(s.intRoll, 0);
    // 0.99 × 8 = 7.92 reads as candidate 7, which is stored though not taken; the vehicle moves
    // left 50 to 2950.
    EXPECT_EQ(s.intNewDir, 7);
    EXPECT_EQ(s.img.left(), 2950);
}

}  // namespace
}  // namespace rockfling::testing
