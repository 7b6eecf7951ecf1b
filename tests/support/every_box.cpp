#include "tests/support/every_box.h"

#include "rules/vehicle.h"
#include "runtime/forms/runtime.h"
#include "tests/support/startup.h"
#include "tests/support/test_host.h"
#include "windows/game.h"
#include "windows/main_window/main_window.h"

namespace rockfling::testing {

std::vector<std::string> every_box_text() {
    rf::TestHost host;
    rf::Runtime rt(host);
    Game game(rt);
    game.start();
    host.advance(settle_ms());
    MainWindow& w = game.main();
    // Level 6 while only level 1 is open: refused down to level 1.
    w.hsbSpeed.set_value(6);
    // The last hit of level 1, then of level 6 (both vehicles).
    const auto last_hit = [](VehicleSlot slot) {
        slot.intHits = static_cast<std::int16_t>(std::stoi(slot.lblTotalHits.caption()) - 1);
        slot.img.click();
    };
    w.hsbSpeed.set_value(1);
    w.cmdGo.click();
    last_hit(vehicle1_slot(w, game.modVariablesPelkor));
    host.advance(2 * mix_tick_ms());
    game.modVariablesPelkor.intLevelsOpen = 6;
    w.hsbSpeed.set_value(6);
    w.cmdGo.click();
    last_hit(vehicle2_slot(w, game.modVariablesPelkor));
    last_hit(vehicle1_slot(w, game.modVariablesPelkor));
    std::vector<std::string> out;
    for (const auto& box : host.boxes) out.push_back(box.text);
    return out;
}

}  // namespace rockfling::testing
