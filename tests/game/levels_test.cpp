// Choosing a level with the scroll bar: pictures, pace and targets, and the
// refusal of levels not yet opened.
#include "game_fixture.h"

namespace rockfling::testing {
namespace {

struct Picture {
    const char* control;  // library control, or null for "left alone"
    // Pixel sizes; the control's width and height are checked as these times 15.
    int width_px, height_px;
};

struct LevelCase {
    const char* name;
    int level;
    Picture picture1, picture2;
    int period1, period2;  // 0: left alone
    const char* target1;
    const char* target2;  // null: left alone
};

// One row per level. Levels 1 and 3 leave vehicle 2's picture and target alone, yet level 3 still
// sets vehicle 2's period to 1; only level 1 leaves that period as well.
const LevelCase kLevelCases[] = {
    {"Level1", 1, {"imgPix2", 175, 90}, {nullptr, 0, 0}, 20, 0, "6", nullptr},
    {"Level2", 2, {"imgPix15", 159, 90}, {"imgPix1", 147, 90}, 17, 17, "4", "4"},
    {"Level3", 3, {"imgPix19", 61, 55}, {nullptr, 0, 0}, 17, 1, "10", nullptr},
    {"Level4", 4, {"imgPix3", 112, 72}, {"imgPix16", 104, 72}, 1, 1, "10", "10"},
    {"Level5", 5, {"imgPix21", 62, 61}, {"imgPix13", 76, 61}, 1, 1, "3", "3"},
    {"Level6", 6, {"imgPix4", 68, 43}, {"imgPix20", 66, 43}, 1, 1, "7", "7"},
};

class LevelTest : public SettledGameTest {};

class OpenLevelTest : public LevelTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(OpenLevelTest, EachOpenLevelSetsItsPicturesPaceAndTargets) {
    const LevelCase& c = GetParam();
    // With every level open first, none of these choices is refused, which the empty box list at
    // the end confirms.
    w().cmdAllLevels.on_click();
    // A move to another level first makes the next assignment a real change; assigning the level
    // already shown raises nothing, as SameLevelTest shows.
    w().hsbSpeed.set_value(c.level == 1 ? 2 : 1);
    // Marks on everything a level might leave alone.
    w().imgSiemens.set_picture(library("imgPix5"));
    const rf::PictureRef mark = w().imgSiemens.picture();
    w().tmrSiemens.set_interval(99);
    w().lblTotalHitsSiemens.set_caption("x");
    // Step 500 is a mark too: every level that is applied sets it back to 50.
    v().intStep = 500;

    w().hsbSpeed.set_value(c.level);

    EXPECT_EQ(w().lblSpeed.caption(), std::to_string(c.level));
    EXPECT_EQ(v().intStep, 50);
    EXPECT_EQ(w().imgCitadis.picture(), library(c.picture1.control));
    // Sizes compare exactly, so a level must set the picture's size to the pixel size times 15;
    // for example 175 px becomes 2625.
    EXPECT_EQ(w().imgCitadis.width(), c.picture1.width_px * 15.0f);
    EXPECT_EQ(w().imgCitadis.height(), c.picture1.height_px * 15.0f);
    EXPECT_EQ(w().tmrCitadis.interval(), c.period1);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), c.target1);
    if (c.picture2.control) {
        EXPECT_EQ(w().imgSiemens.picture(), library(c.picture2.control));
        EXPECT_EQ(w().imgSiemens.width(), c.picture2.width_px * 15.0f);
        EXPECT_EQ(w().imgSiemens.height(), c.picture2.height_px * 15.0f);
    } else {
        // Levels without a second picture must keep the marked one rather than load another.
        EXPECT_EQ(w().imgSiemens.picture(), mark);
    }
    // Period 0 and a null target mean left alone, so the marks 99 and "x" must survive.
    EXPECT_EQ(w().tmrSiemens.interval(), c.period2 ? c.period2 : 99);
    EXPECT_EQ(w().lblTotalHitsSiemens.caption(), c.target2 ? c.target2 : "x");
    EXPECT_TRUE(host.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, OpenLevelTest, ::testing::ValuesIn(kLevelCases), RowName());

// Only level 1 is open on a settled game, so choosing 6 is refused five times, each refusal
// stepping the bar down by one and raising the next change.
TEST_F(LevelTest, ClosedLevelsAreRefusedOneByOneDownToAnOpenOne) {
    struct Seen {
        std::string text;
        int value;
        rf::PictureRef picture1;
    };
    std::vector<Seen> seen;
    // At each message, records the refusal text, the bar's value and vehicle 1's picture as they
    // stand while the message is up.
    host.on_box = [&](const rf::TestHost::Box& b) {
        seen.push_back({b.text, w().hsbSpeed.value(), w().imgCitadis.picture()});
    };

    w().hsbSpeed.set_value(6);  // only level 1 is open

    // The picture seen is already that of the refused level, so a level's picture is applied
    // before it is checked against the open count; at value 6 vehicle 1 already shows imgPix4.
    const struct {
        std::string_view text;
        int value;
        const char* picture1;  // set before the refusal
    } want[] = {
        {kNotFifth, 6, "imgPix4"},   {kNotFourth, 5, "imgPix21"}, {kNotThird, 4, "imgPix3"},
        {kNotSecond, 3, "imgPix19"}, {kNotFirst, 2, "imgPix15"},
    };
    ASSERT_EQ(seen.size(), std::size(want));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].text, want[i].text);
        EXPECT_EQ(seen[i].value, want[i].value);
        EXPECT_EQ(seen[i].picture1, library(want[i].picture1));
    }
    // The chain stops at level 1, which is applied in full.
    EXPECT_EQ(w().hsbSpeed.value(), 1);
    EXPECT_EQ(w().lblSpeed.caption(), "1");
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix2"));
    EXPECT_EQ(w().tmrCitadis.interval(), 20);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "6");
    EXPECT_EQ(v().intLevelsOpen, 1);
    // Refused levels leave their pictures behind, nothing else.
    EXPECT_EQ(w().imgSiemens.picture(), library("imgPix1"));
    // Vehicle 2 kept level 2's imgPix1, the last second-vehicle picture set on the way down, but
    // its target and period are still the starting ones.
    EXPECT_EQ(w().lblTotalHitsSiemens.caption(), "0");
    EXPECT_EQ(w().tmrSiemens.interval(), 20);
}

TEST_F(LevelTest, AClosedLevelFallsBackToTheHighestOpenOne) {
    // With 2 open, choosing 3 is refused once and lands on level 2, applied in full for both
    // vehicles.
    v().intLevelsOpen = 2;
    w().hsbSpeed.set_value(3);
    EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(kNotSecond)});
    EXPECT_EQ(w().hsbSpeed.value(), 2);
    EXPECT_EQ(w().lblSpeed.caption(), "2");
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix15"));
    EXPECT_EQ(w().imgSiemens.picture(), library("imgPix1"));
    EXPECT_EQ(w().tmrCitadis.interval(), 17);
    EXPECT_EQ(w().tmrSiemens.interval(), 17);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "4");
    EXPECT_EQ(w().lblTotalHitsSiemens.caption(), "4");
}

class BackToThreeTest : public LevelTest, public ::testing::WithParamInterface<int> {};

// From levels 4 to 6, which all set vehicle 2, going back to 3 changes vehicle 1 only: vehicle 2's
// picture and target stay as the earlier level left them.
TEST_P(BackToThreeTest, GoingBackToLevelThreeKeepsVehicleTwoAsItWas) {
    w().cmdAllLevels.on_click();
    w().hsbSpeed.set_value(GetParam());
    const rf::PictureRef picture2 = w().imgSiemens.picture();
    const std::string target2 = w().lblTotalHitsSiemens.caption();

    w().hsbSpeed.set_value(3);
    EXPECT_EQ(w().imgSiemens.picture(), picture2);
    EXPECT_EQ(w().lblTotalHitsSiemens.caption(), target2);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "10");
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix19"));
}

INSTANTIATE_TEST_SUITE_P(From, BackToThreeTest, ::testing::Values(4, 5, 6), LevelName());

struct SameLevelCase {
    const char* name;
    int level;
    int step;  // the player's arrow, clamped at the ends; 0: the value assigned again
};

class SameLevelTest : public LevelTest, public ::testing::WithParamInterface<SameLevelCase> {};

// Marks on the caption, the target and the step show whether a change was handled; none is, since
// the value does not change.
TEST_P(SameLevelTest, AssigningTheSameLevelRaisesNothing) {
    const SameLevelCase& c = GetParam();
    w().cmdAllLevels.on_click();
    w().hsbSpeed.set_value(c.level);
    w().lblSpeed.set_caption("?");
    w().lblTotalHitsCitadis.set_caption("?");
    v().intStep = 500;
    // At the edges the arrow is clamped: left at 1 and right at 6 leave the value where it was.
    if (c.step != 0)
        w().hsbSpeed.step(c.step);
    else
        w().hsbSpeed.set_value(c.level);
    EXPECT_EQ(w().hsbSpeed.value(), c.level);
    EXPECT_EQ(w().lblSpeed.caption(), "?");
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "?");
    EXPECT_EQ(v().intStep, 500);
    EXPECT_TRUE(host.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, SameLevelTest,
                         ::testing::Values(SameLevelCase{"LeftArrowOnLevel1", 1, -1},
                                           SameLevelCase{"RightArrowOnLevel6", 6, +1},
                                           SameLevelCase{"Level3AssignedAgain", 3, 0}),
                         RowName());

TEST_F(GameTest, ALevelChosenWhileMixingSlowsTheRestOfTheMix) {
    // On GameTest the start-up mix timer is still armed, so just past its first tick the mix phase
    // runs at step 500.
    host.advance(mix_tick_ms() + 100);
    ASSERT_EQ(v().intStep, 500);
    w().hsbSpeed.step(+1);  // level 2 is closed: back to level 1, applied
    EXPECT_EQ(box_texts(), std::vector<std::string>{std::string(kNotFirst)});
    // Applying level 1 sets the step back to 50, even in the middle of the mix.
    EXPECT_EQ(v().intStep, 50);

    // The mix goes on at the play step.
    VehicleSlot one = vehicle1();
    one.img.set_left(3000);
    one.img.set_top(2500);
    one.intDir = 0;
    // Two scripted draws, roll then candidate, as every tick takes; the roll of 0.0 keeps heading
    // 0, right.
    host.scripted().push(0.0);
    host.scripted().push(0.0);
    one.tmr.tick();
    // 3000 + 50: the rest of the mix moves at the play step, not 500.
    EXPECT_EQ(one.img.left(), 3050);

    // mix_tick_ms + 100 plus mix_tick_ms - 100 reaches the second mix tick, which ends the mix as
    // usual.
    host.advance(mix_tick_ms() - 100);
    EXPECT_TRUE(idle());
}

}  // namespace
}  // namespace rockfling::testing
