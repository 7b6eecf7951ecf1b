// One movement tick of a vehicle, driven through its timer with scripted
// draws: the keep-or-turn roll, the move, the arrow and the bounce.
#include <deque>
#include <memory>
#include <string>

#include "game_fixture.h"

namespace rockfling::testing {
namespace {

// A vehicle of a known size, so the walls are known: the floor is at
// 7200 - 1350 - 1425 = 4425, the right wall at 9300 - 2625 = 6675.
constexpr float kWidth = 2625, kHeight = 1350;

// The draw that gives roll r (keep below 50) or candidate c.
double roll_draw(int r) { return (r + 0.5) / 51; }
double candidate_draw(int c) { return (c + 0.5) / 8; }

class MotionTest : public SettledGameTest {
protected:
    void SetUp() override {
        SettledGameTest::SetUp();
        for (VehicleSlot s : {vehicle1(), vehicle2()}) {
            s.img.set_width(kWidth);
            s.img.set_height(kHeight);
        }
    }

    VehicleSlot slot(int which) { return which == 1 ? vehicle1() : vehicle2(); }
    VehicleSlot other(int which) { return which == 1 ? vehicle2() : vehicle1(); }

    static void place(VehicleSlot& s, float left, float top, int dir) {
        s.img.set_left(left);
        s.img.set_top(top);
        s.intDir = static_cast<std::int16_t>(dir);
    }

    // One tick of the vehicle's own timer with the two draws scripted.
    void tick(VehicleSlot& s, double roll_u, double candidate_u) {
        host.scripted().push(roll_u);
        host.scripted().push(candidate_u);
        s.tmr.tick();
        ASSERT_EQ(host.scripted().pending(), 0u) << "a tick takes exactly two draws";
    }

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
    int dir;
    std::int16_t step;
    float left, top;  // before
    float want_left, want_top;
};

TEST_F(MotionTest, EachDirectionMovesByTheStepAndLightsItsOwnArrow) {
    const DirectionCase cases[] = {
        {0, 50, 3000, 2500, 3050, 2500},
        {1, 50, 3000, 2500, 2950, 2500},
        {2, 50, 3000, 2500, 3000, 2550},
        {3, 50, 3000, 2500, 3000, 2450},
        {4, 50, 3000, 2500, 3045, 2545},
        {5, 50, 3000, 2500, 2955, 2545},
        {6, 50, 3000, 2500, 3045, 2455},
        {7, 50, 3000, 2500, 2955, 2455},
        // The mix phase's step.
        {0, 500, 3000, 2500, 3500, 2500},
        {4, 500, 3000, 2500, 3450, 2950},
        {7, 500, 3000, 2500, 2550, 2050},
        // Positions are single precision, worked out in double precision.
        {4, 50, 100.3f, 2500, static_cast<float>(static_cast<double>(100.3f) + 50 * 0.9), 2545},
        {7, 50, 3000.7f, 2500.1f, static_cast<float>(static_cast<double>(3000.7f) - 50 * 0.9),
         static_cast<float>(static_cast<double>(2500.1f) - 50 * 0.9)},
    };
    for (int which : {1, 2})
        for (bool shown : {false, true})  // a hidden vehicle moves just the same
            for (const auto& c : cases) {
                SCOPED_TRACE("vehicle " + std::to_string(which) + (shown ? " shown" : " hidden") + ", dir " +
                             std::to_string(c.dir) + ", step " + std::to_string(c.step));
                VehicleSlot s = slot(which), o = other(which);
                s.img.set_visible(shown);
                for (auto* a : s.imgGo) a->show();  // stale arrows of earlier ticks
                for (auto* a : o.imgGo) a->hide();
                o.imgGo[5]->show();  // the other vehicle's arrow is not ours to hide
                place(s, c.left, c.top, c.dir);
                const float other_left = o.img.left(), other_top = o.img.top();
                v().intStep = c.step;
                const int candidate = (c.dir + 3) % 8;

                tick(s, roll_draw(0), candidate_draw(candidate));

                EXPECT_EQ(s.img.left(), c.want_left);
                EXPECT_EQ(s.img.top(), c.want_top);
                EXPECT_EQ(s.intDir, c.dir) << "keeping its heading ignores the candidate";
                EXPECT_EQ(s.intRoll, 0);
                EXPECT_EQ(s.intNewDir, candidate);
                EXPECT_EQ(only_lit(s), c.dir);
                EXPECT_EQ(s.img.visible(), shown);
                EXPECT_EQ(lit(o.imgGo), 1);
                EXPECT_EQ(o.img.left(), other_left);
                EXPECT_EQ(o.img.top(), other_top);
            }
}

struct BounceCase {
    const char* what;
    int dir;
    float left, top;  // before the move
    float want_left, want_top;
    int want_dir;
    float width = kWidth;
};

TEST_F(MotionTest, AfterTheMoveTheFirstWallThatIsHitTurnsTheVehicle) {
    const BounceCase cases[] = {
        {"top-left corner zone", 1, 150, 800, 170, 870, 4},
        {"corner zone wins over the top strip", 3, 100, 750, 170, 770, 4},
        {"corner zone ends at Left 240", 1, 290, 900, 240, 900, 1},
        {"corner zone ends at Top 975", 1, 200, 975, 150, 975, 1},
        {"top strip, sides not looked at", 3, 7000, 750, 7000, 800, 2},
        {"touching the top strip is allowed", 3, 3000, 785, 3000, 735, 3},
        {"floor", 2, 3000, 4400, 3000, 4350, 3},
        {"touching the floor is allowed", 2, 3000, 4375, 3000, 4425, 2},
        {"floor wins over the left side", 5, 20, 4400, -25, 4345, 3},
        {"left side", 1, 30, 2500, 80, 2500, 0},
        {"Left 0 is allowed", 1, 50, 2500, 0, 2500, 1},
        {"left side before right side for a vehicle wider than the window", 1, 0, 2500, 50, 2500, 0, 10000},
        {"right side", 0, 6650, 2500, 6600, 2500, 1},
        {"touching the right side is allowed", 0, 6625, 2500, 6675, 2500, 0},
    };
    for (int which : {1, 2})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", vehicle " + std::to_string(which));
            VehicleSlot s = slot(which);
            s.img.set_width(c.width);
            place(s, c.left, c.top, c.dir);
            v().intStep = 50;

            tick(s, roll_draw(10), candidate_draw(6));

            EXPECT_EQ(s.img.left(), c.want_left);
            EXPECT_EQ(s.img.top(), c.want_top);
            EXPECT_EQ(s.intDir, c.want_dir);
            EXPECT_EQ(only_lit(s), c.dir) << "the arrow shows the move, not the bounce";
            s.img.set_width(kWidth);
        }
}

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
    tick(s, roll_draw(0), candidate_draw(0));
    EXPECT_EQ(s.img.top(), 3150);
    EXPECT_EQ(s.intDir, 3);

    place(s, 5650, 2000, 0);
    tick(s, roll_draw(0), candidate_draw(0));
    EXPECT_EQ(s.img.left(), 5600);
    EXPECT_EQ(s.intDir, 1);
}

TEST_F(MotionTest, ATurnDropsOneStepShowsDownAndTakesTheCandidateNextTick) {
    for (int which : {1, 2}) {
        SCOPED_TRACE("vehicle " + std::to_string(which));
        VehicleSlot s = slot(which);
        place(s, 3000, 2500, 3);  // heading up
        tick(s, roll_draw(50), candidate_draw(6));
        EXPECT_EQ(s.img.left(), 3000);
        EXPECT_EQ(s.img.top(), 2550);
        EXPECT_EQ(only_lit(s), 2);
        EXPECT_EQ(s.intRoll, 50);
        EXPECT_EQ(s.intDir, 6);

        tick(s, roll_draw(0), candidate_draw(1));
        EXPECT_EQ(s.img.left(), 3045);
        EXPECT_EQ(s.img.top(), 2505);
        EXPECT_EQ(only_lit(s), 6);
        EXPECT_EQ(s.intDir, 6);
    }
}

TEST_F(MotionTest, RollOfFiftyIsTheOnlyTurn) {
    struct Case {
        double u;
        bool turns;
    };
    const Case cases[] = {{0.0, false}, {49.9 / 51, false}, {50.01 / 51, true}, {0.999999, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        VehicleSlot s = vehicle1();
        place(s, 3000, 2500, 0);
        tick(s, c.u, candidate_draw(5));
        EXPECT_EQ(s.intDir, c.turns ? 5 : 0);
        EXPECT_EQ(s.img.left(), c.turns ? 3000 : 3050);
        EXPECT_EQ(s.img.top(), c.turns ? 2550 : 2500);
    }
}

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
    const int reseeds = host.scripted().reseeds(), draws = host.scripted().draws();
    tick(s, roll_draw(3), candidate_draw(4));
    tick(s, roll_draw(50), candidate_draw(4));
    EXPECT_EQ(host.scripted().reseeds() - reseeds, 4);
    EXPECT_EQ(host.scripted().draws() - draws, 4);

    std::string log;
    // Roll first: 0 keeps heading left; were the candidate drawn first, 0.99 would roll 50 and turn.
    host.set_random(std::make_unique<RecordingRandom>(log, std::deque<double>{0.0, 0.99}));
    place(s, 3000, 2500, 1);
    s.tmr.tick();
    EXPECT_EQ(log, "RDRD");
    EXPECT_EQ(s.intRoll, 0);
    EXPECT_EQ(s.intNewDir, 7);
    EXPECT_EQ(s.img.left(), 2950);
}

}  // namespace
}  // namespace rockfling::testing
