// What a screen reader is told of the game: one short sentence per change
// (a hit, a vehicle coming into play or leaving it, the level the game
// chose, the end of the mix phase), in order, and nothing per movement
// tick. Message boxes appear in the record as "[text]" where they opened.
#include <functional>

#include "game_fixture.h"
#include "rules/levels.h"

namespace rockfling::testing {
namespace {

using Lines = std::vector<std::string>;

class Announcements;

struct Row {
    const char* name;
    std::function<void(Announcements&)> setup;  // told nothing of what it does
    std::function<void(Announcements&)> act;
    Lines expected;
};

class Announcements : public BareGameTest, public ::testing::WithParamInterface<Row> {
public:
    static std::vector<Row> rows();

protected:
    void run_row() {
        const Row& row = GetParam();
        row.setup(*this);
        host.announcements.clear();
        host.on_box = [this](const rf::TestHost::Box& box) { host.announcements.push_back("[" + box.text + "]"); };
        row.act(*this);
    }

    void settle() { boot_and_settle(); }
    // Every level open, `level` chosen by the player.
    void at_level(int level) {
        boot_and_settle();
        w().cmdAllLevels.on_click();
        w().hsbSpeed.set_value(level);
    }
    void ticks(std::int64_t ms) { host.advance(ms); }
    void hits(rf::PictureBox& vehicle, int n) {
        for (int i = 0; i < n; ++i) {
            park();
            ASSERT_TRUE(shoot(vehicle));
        }
    }
};

std::vector<Row> Announcements::rows() {
    const auto nothing = [](Announcements&) {};
    const auto settled = [](Announcements& t) { t.settle(); };
    Lines level_one_hits;
    for (int i = 1; i <= 6; ++i) level_one_hits.push_back("Vehicle 1: " + std::to_string(i) + " of 6 hits");
    Lines completing_level_one = {"Vehicle 1 in play"};
    completing_level_one.insert(completing_level_one.end(), level_one_hits.begin(), level_one_hits.end());
    completing_level_one.insert(completing_level_one.end(),
                                {"Vehicle 1 leaves play", "[" + std::string(kAdvance) + "]", "Level 2", "Ready"});

    return {
        {"StartUpEndsWithReady", nothing, [](Announcements& t) { t.settle(); }, {"Ready"}},
        {"StartOnLevelOne", settled, [](Announcements& t) { t.w().cmdGo.click(); }, {"Vehicle 1 in play"}},
        {"StartOnLevelTwo",
         [](Announcements& t) { t.at_level(2); },
         [](Announcements& t) { t.w().cmdGo.click(); },
         {"Vehicle 1 in play", "Vehicle 2 in play"}},
        {"StartAgainWhileInPlay",
         settled,
         [](Announcements& t) {
             t.w().cmdGo.click();
             t.w().cmdGo.click();
         },
         {"Vehicle 1 in play"}},
        {"AHit",
         [](Announcements& t) {
             t.settle();
             t.w().cmdGo.click();
         },
         [](Announcements& t) { t.hits(t.w().imgCitadis, 1); },
         {"Vehicle 1: 1 of 6 hits"}},
        {"TicksSayNothing",
         [](Announcements& t) {
             t.at_level(2);
             t.w().cmdGo.click();
         },
         [](Announcements& t) { t.ticks(5000); },
         {}},
        {"StopWithAVehicleInPlay",
         [](Announcements& t) {
             t.settle();
             t.w().cmdGo.click();
         },
         [](Announcements& t) {
             t.w().cmdStop.click();
             t.ticks(2 * mix_tick_ms());
         },
         {"Vehicle 1 leaves play", "Ready"}},
        {"StopWithNothingInPlay",
         settled,
         [](Announcements& t) {
             t.w().cmdStop.click();
             t.ticks(2 * mix_tick_ms());
         },
         {"Ready"}},
        {"CompletingLevelOne", settled,
         [](Announcements& t) {
             t.w().cmdGo.click();
             t.hits(t.w().imgCitadis, 6);
             t.ticks(2 * mix_tick_ms());
         },
         completing_level_one},
        {"OneOfTwoVehiclesDone",
         [](Announcements& t) {
             t.at_level(2);
             t.w().cmdGo.click();
             t.hits(t.w().imgSiemens, 3);
         },
         [](Announcements& t) { t.hits(t.w().imgSiemens, 1); },
         {"Vehicle 2: 4 of 4 hits", "Vehicle 2 leaves play"}},
        {"CompletingTheLastLevel",
         [](Announcements& t) {
             t.at_level(kLastLevel);
             t.w().cmdGo.click();
             t.hits(t.w().imgSiemens, 7);
             t.hits(t.w().imgCitadis, 6);
         },
         [](Announcements& t) { t.hits(t.w().imgCitadis, 1); },
         {"Vehicle 1: 7 of 7 hits", "Vehicle 1 leaves play", "[" + std::string(kFinished) + "]", "Level 1"}},
        {"ARefusalFallsBackOnce",
         settled,
         [](Announcements& t) { t.w().hsbSpeed.set_value(4); },
         {"[" + std::string(kNotThird) + "]", "[" + std::string(kNotSecond) + "]", "[" + std::string(kNotFirst) + "]",
          "Level 1"}},
        {"ARefusalAfterLevelOne",
         [](Announcements& t) {
             t.settle();
             t.w().cmdGo.click();
             t.hits(t.w().imgCitadis, 6);
         },
         [](Announcements& t) { t.w().hsbSpeed.set_value(kLastLevel); },
         {"[" + std::string(kNotFifth) + "]", "[" + std::string(kNotFourth) + "]", "[" + std::string(kNotThird) + "]",
          "[" + std::string(kNotSecond) + "]", "Level 2"}},
        {"APlayersOwnLevelChoiceIsTheBarsToTell",
         [](Announcements& t) { t.at_level(1); },
         [](Announcements& t) { t.w().hsbSpeed.set_value(3); },
         {}},
    };
}

TEST_P(Announcements, OneSentencePerChangeInOrder) {
    run_row();
    EXPECT_EQ(host.announcements, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Game, Announcements, ::testing::ValuesIn(Announcements::rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The announcements are for assistive technology only: the window shows
// what it showed before.
TEST_F(SettledGameTest, AnnouncingAHitLeavesTheCaptionsAsTheyWere) {
    w().cmdGo.click();
    park();
    ASSERT_TRUE(shoot(w().imgCitadis));
    EXPECT_EQ(w().lblHitsCitadis.caption(), "1");
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "6");
    EXPECT_EQ(w().lblCitadisTitle.caption(), "Vehicle 1:");
    EXPECT_EQ(host.announcements.back(), "Vehicle 1: 1 of 6 hits");
}

}  // namespace
}  // namespace rockfling::testing
