// The whole game on the test host: simulated time, scripted message boxes
// and scripted random draws. Helpers act the way a player does: clicks go to
// the topmost visible control under the mouse.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/state/mod_variables_pelkor.h"
#include "rules/vehicle.h"
#include "runtime/forms/button.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/runtime.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/forms/timer.h"
#include "tests/support/startup.h"
#include "tests/support/test_host.h"
#include "windows/game.h"
#include "windows/main_window/main_window.h"

namespace rockfling::testing {

// What the player reads in the message boxes.
inline constexpr std::string_view kAdvance = "You did it! Advance to the next level.";
inline constexpr std::string_view kFinished = "You've successfully completed Orvo Rockfling. Congratulations!";
inline constexpr std::string_view kNotFirst = "You haven't completed the first level yet.";
inline constexpr std::string_view kNotSecond = "You haven't completed the second level yet.";
inline constexpr std::string_view kNotThird = "You haven't completed the third level yet.";
inline constexpr std::string_view kNotFourth = "You haven't completed the fourth level yet.";
inline constexpr std::string_view kNotFifth = "You haven't completed the fifth level yet.";

inline int lit(const std::array<rf::PictureBox*, 8>& arrows) {
    return static_cast<int>(std::count_if(arrows.begin(), arrows.end(), [](auto* a) { return a->visible(); }));
}

// Names each row of a parameterized test after the row's `name`.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

// Names each row of a test parameterized by level number: Level1, Level2...
struct LevelName {
    std::string operator()(const ::testing::TestParamInfo<int>& info) const {
        return "Level" + std::to_string(info.param);
    }
};

// The game before start(): nothing loaded yet.
class BareGameTest : public ::testing::Test {
protected:
    // Splash, then the main window loaded and shown.
    void boot() {
        game.start();
        host.advance(splash_ms());
    }
    // From the main window's creation: the mix tick at +500 scatters the
    // vehicles and the one at +1000 takes them off again.
    void boot_and_settle() {
        boot();
        host.advance(2 * mix_tick_ms());
    }

    MainWindow& w() { return game.main(); }
    ModVariablesPelkor& v() { return game.modVariablesPelkor; }
    VehicleSlot vehicle1() { return vehicle1_slot(w(), v()); }
    VehicleSlot vehicle2() { return vehicle2_slot(w(), v()); }
    rf::PictureRef library(std::string_view control) { return game.library_picture(control); }

    int lit_arrows() { return lit(w().imgGoCitadis) + lit(w().imgGoSiemens); }

    std::vector<std::string> box_texts() const {
        std::vector<std::string> out;
        for (const auto& b : host.boxes) out.push_back(b.text);
        return out;
    }

    // Mix phase over, no vehicle on the field, Start available.
    ::testing::AssertionResult idle() {
        MainWindow& m = w();
        if (m.tmrMix.enabled()) return ::testing::AssertionFailure() << "tmrMix still on";
        if (m.tmrCitadis.enabled() || m.tmrSiemens.enabled())
            return ::testing::AssertionFailure() << "a vehicle timer runs";
        if (m.imgCitadis.visible() || m.imgSiemens.visible())
            return ::testing::AssertionFailure() << "a vehicle is shown";
        if (!m.cmdGo.enabled()) return ::testing::AssertionFailure() << "Start is disabled";
        if (m.lblCoverup1.visible() || m.lblCoverup2.visible())
            return ::testing::AssertionFailure() << "a cover is shown";
        if (v().intStep != 50) return ::testing::AssertionFailure() << "intStep " << v().intStep;
        if (lit_arrows() != 0) return ::testing::AssertionFailure() << lit_arrows() << " arrows lit";
        return ::testing::AssertionSuccess();
    }

    // Puts the vehicles apart in mid-field so that neither covers the other.
    void park() {
        w().imgCitadis.set_left(500);
        w().imgCitadis.set_top(1200);
        w().imgSiemens.set_left(5000);
        w().imgSiemens.set_top(2800);
    }

    // A click at the vehicle's centre, delivered to whatever is topmost there.
    ::testing::AssertionResult shoot(rf::PictureBox& vehicle) {
        const float x = vehicle.left() + vehicle.width() / 2;
        const float y = vehicle.top() + vehicle.height() / 2;
        rf::Control* hit = w().form.control_at(x, y);
        if (hit != &vehicle)
            return ::testing::AssertionFailure() << "the click at the centre of " << vehicle.name() << " lands on "
                                                 << (hit ? hit->name() : std::string("nothing"));
        static_cast<rf::PictureBox*>(hit)->click();
        return ::testing::AssertionSuccess();
    }

    rf::TestHost host;
    rf::Runtime rt{host};
    Game game{rt};
};

// The main window is up; the start-up mix phase is still to come.
class GameTest : public BareGameTest {
protected:
    void SetUp() override { boot(); }
};

// Idle after start-up: the player may press Start.
class SettledGameTest : public BareGameTest {
protected:
    void SetUp() override { boot_and_settle(); }
};

}  // namespace rockfling::testing
