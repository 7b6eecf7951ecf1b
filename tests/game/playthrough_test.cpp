// The whole game as a player goes through it: start-up, six levels won by
// clicking at the moving vehicles, the closing message and back to level 1.
#include "game_fixture.h"

namespace rockfling::testing {
namespace {

class PlaythroughTest : public BareGameTest {
protected:
    // Waits (in small steps) until the vehicle's centre is on the client area
    // and nothing else is over it, then clicks there.
    ::testing::AssertionResult aim_and_shoot(rf::PictureBox& vehicle) {
        MainWindow& m = w();
        for (int tries = 0; tries < 1000; ++tries) {
            const float x = vehicle.left() + vehicle.width() / 2;
            const float y = vehicle.top() + vehicle.height() / 2;
            const bool on_field = x >= 0 && y >= 0 && x < m.form.client_width() && y < m.form.client_height();
            if (on_field && m.form.control_at(x, y) == &vehicle) return shoot(vehicle);
            host.advance(7);
        }
        return ::testing::AssertionFailure() << vehicle.name() << " never came clear";
    }

    ::testing::AssertionResult hit(rf::PictureBox& vehicle, int times) {
        for (int i = 0; i < times; ++i) {
            if (!vehicle.visible()) return ::testing::AssertionFailure() << vehicle.name() << " left after " << i;
            host.advance(31);  // the player takes a moment between shots
            if (auto r = aim_and_shoot(vehicle); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult library_out_of_sight() {
        if (game.frmTransport_Vehicles.loaded() && game.frmTransport_Vehicles->visible())
            return ::testing::AssertionFailure() << "the library window is showing";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(PlaythroughTest, FromStartUpThroughAllSixLevelsAndBackToLevelOne) {
    struct Level {
        int level;
        const char* target1;
        const char* target2;  // null when vehicle 2 stays home
        int period1;
    };
    const Level levels[] = {
        {1, "6", nullptr, 20}, {2, "4", "4", 17}, {3, "10", nullptr, 17},
        {4, "10", "10", 1},    {5, "3", "3", 1},  {6, "7", "7", 1},
    };
    std::vector<std::string> want_boxes;
    host.on_box = [&](const rf::TestHost::Box& b) {
        // Vehicles must not be clickable behind the message.
        EXPECT_FALSE(w().imgCitadis.visible()) << b.text;
        EXPECT_FALSE(w().imgSiemens.visible()) << b.text;
    };

    boot();
    ASSERT_TRUE(library_out_of_sight());
    for (const Level& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.level));
        host.advance(2 * mix_tick_ms());  // the mix phase at start-up or after the last level
        ASSERT_TRUE(idle());
        EXPECT_EQ(v().intLevelsOpen, l.level);
        EXPECT_EQ(w().hsbSpeed.value(), l.level);
        EXPECT_EQ(w().lblSpeed.caption(), std::to_string(l.level));
        EXPECT_EQ(w().lblTotalHitsCitadis.caption(), l.target1);
        EXPECT_EQ(w().tmrCitadis.interval(), l.period1);
        if (l.target2) {
            EXPECT_EQ(w().lblTotalHitsSiemens.caption(), l.target2);
            EXPECT_EQ(w().tmrSiemens.interval(), l.period1);
        }

        w().cmdGo.click();
        EXPECT_EQ(w().imgSiemens.visible(), l.target2 != nullptr);
        if (l.target2) {
            ASSERT_TRUE(hit(w().imgSiemens, std::stoi(l.target2)));
            EXPECT_FALSE(w().imgSiemens.visible()) << "vehicle 2 leaves at its target";
            EXPECT_EQ(host.boxes.size(), want_boxes.size());
        }
        ASSERT_TRUE(hit(w().imgCitadis, std::stoi(l.target1)));
        want_boxes.emplace_back(l.level < 6 ? kAdvance : kFinished);
        EXPECT_EQ(box_texts(), want_boxes);
        EXPECT_TRUE(library_out_of_sight());
    }

    // Back at level 1, all levels open, no mix phase after the last message.
    EXPECT_TRUE(idle());
    EXPECT_EQ(w().hsbSpeed.value(), 1);
    EXPECT_EQ(w().lblSpeed.caption(), "1");
    EXPECT_EQ(v().intLevelsOpen, 6);
    EXPECT_EQ(w().lblTotalHitsCitadis.caption(), "6");
    EXPECT_EQ(w().tmrCitadis.interval(), 20);
    EXPECT_EQ(w().imgCitadis.picture(), library("imgPix2"));

    // Any level may now be chosen without a word.
    w().hsbSpeed.set_value(6);
    EXPECT_EQ(w().hsbSpeed.value(), 6);
    EXPECT_EQ(host.boxes.size(), 6u);
    w().hsbSpeed.set_value(1);
    w().cmdGo.click();
    host.advance(1000);
    EXPECT_TRUE(w().imgCitadis.visible());
    EXPECT_FALSE(w().imgSiemens.visible());
    EXPECT_TRUE(library_out_of_sight());
}

}  // namespace
}  // namespace rockfling::testing
