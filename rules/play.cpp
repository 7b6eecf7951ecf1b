#include "rules/play.h"

#include <string>

#include "rules/levels.h"
#include "runtime/services/convert.h"
#include "runtime/services/text.h"

namespace rockfling {

namespace {

// The boxes' texts and what a screen reader hears, in the player's language
// (runtime/services/text.h).
std::string advance_text() {
    //: Message box after a completed level.
    return rf::translate("Play", "You did it! Advance to the next level.");
}
std::string finished_text() {
    //: Message box after the last level. Orvo Rockfling is the game's full
    //: name, as in the instructions under the play field.
    return rf::translate("Play", "You've successfully completed Orvo Rockfling. Congratulations!");
}

VehicleSlot slot_of(Play& p, Vehicle which) { return which == Vehicle::One ? p.vehicle1() : p.vehicle2(); }
Vehicle other(Vehicle which) { return which == Vehicle::One ? Vehicle::Two : Vehicle::One; }

// A counter has reached its target when it equals it. A change of level
// keeps a running counter but may lower the target below it (5 hits against
// a new "4"); such a vehicle counts as finished too, or it could never leave
// the field. A target that is not a positive number is never reached.
bool reached(std::int16_t hits, double target) { return target > 0 && hits >= target; }

// What a screen reader is told of a level the game chose: "Level 2".
void announce_level(Play& p) {
    //: Told to a screen reader: the level the game chose. %1 is its number.
    p.runtime.announce(rf::arg(rf::translate("Play", "Level %1"), {std::to_string(p.window.hsbSpeed.value())}));
}

}  // namespace

void on_vehicle_timer(Play& p, Vehicle which) {
    VehicleSlot slot = slot_of(p, which);
    move_vehicle(p.runtime, p.window, slot, p.state.intStep);
}

// The mix phase has no flag of its own: a tick that finds vehicle 1's timer
// off begins it, the next tick (finding it on) ends it.
void on_mix_timer(Play& p) {
    MainWindow& w = p.window;
    if (!w.tmrCitadis.enabled()) {
        w.cmdGo.set_enabled(false);
        w.lblCoverup1.show();
        w.lblCoverup2.show();
        p.state.intStep = kMixStep;
        w.tmrCitadis.set_enabled(true);
        w.tmrSiemens.set_enabled(true);
    } else {
        w.tmrCitadis.set_enabled(false);
        w.tmrSiemens.set_enabled(false);
        p.state.intStep = kPlayStep;
        w.lblCoverup1.hide();
        w.lblCoverup2.hide();
        w.cmdGo.set_enabled(true);
        VehicleSlot one = p.vehicle1(), two = p.vehicle2();
        stop_vehicle(p.runtime, one);
        stop_vehicle(p.runtime, two);
        hide_all_indicators(w);
        w.tmrMix.set_enabled(false);
        //: Told to a screen reader when Start can be pressed again.
        p.runtime.announce(rf::translate("Play", "Ready"));
    }
}

void on_start(Play& p) {
    MainWindow& w = p.window;
    w.lblInstructions.hide();
    const Level* level = level_row(w.hsbSpeed.value());
    const bool two = level && level->two_vehicles;
    VehicleSlot one = p.vehicle1();
    start_vehicle(p.runtime, one);
    if (two) {
        VehicleSlot second = p.vehicle2();
        start_vehicle(p.runtime, second);
    }
}

void on_stop(Play& p) {
    VehicleSlot one = p.vehicle1(), two = p.vehicle2();
    stop_vehicle(p.runtime, one);
    stop_vehicle(p.runtime, two);
    p.window.tmrMix.set_enabled(true);  // the next tick scatters them again
    hide_all_indicators(p.window);
}

void on_level_change(Play& p) {
    MainWindow& w = p.window;
    w.lblSpeed.set_caption(rf::str(w.hsbSpeed.value()));
    const Level* level = level_row(w.hsbSpeed.value());
    if (!level) return;

    // The pictures change before the open test, so a refused level leaves
    // its pictures behind on the way down.
    w.imgCitadis.set_picture(p.library_picture(level->picture1));
    if (!level->picture2.empty()) w.imgSiemens.set_picture(p.library_picture(level->picture2));

    if (p.state.intLevelsOpen >= level->needs_open) {
        p.state.intStep = kPlayStep;
        if (level->period1 > 0) w.tmrCitadis.set_interval(level->period1);
        if (!level->target1.empty()) w.lblTotalHitsCitadis.set_caption(level->target1);
        if (level->period2 > 0) w.tmrSiemens.set_interval(level->period2);
        if (!level->target2.empty()) w.lblTotalHitsSiemens.set_caption(level->target2);
    } else {
        p.runtime.message_box(rf::translate_text("Levels", level->refusal));
        // Runs this handler again, nested, one level down.
        ++p.refusals;
        w.hsbSpeed.set_value(w.hsbSpeed.value() - 1);
        // The first refusal of a chain tells where it ended.
        if (--p.refusals == 0) announce_level(p);
    }
}

void on_vehicle_click(Play& p, Vehicle which) {
    MainWindow& w = p.window;
    VehicleSlot shot = slot_of(p, which);
    VehicleSlot partner = slot_of(p, other(which));

    shot.intHits = rf::cint(shot.intHits + 1.0);
    shot.lblHits.set_caption(rf::str(rf::val(rf::str(shot.intHits))));
    // "Vehicle 1: 3 of 6 hits", as the read-out shows it; the target chooses
    // the plural form.
    const std::string& target = shot.lblTotalHits.caption();
    const int to_make = static_cast<int>(rf::val(target));
    //: Told to a screen reader after a hit: %1 is the vehicle's name ("Vehicle
    //: 1"), %2 the hits made, %3 the hits to make, which chooses the form.
    const std::string said = rf::translate("Play", "%1: %2 of %3 hits", nullptr, to_make);
    p.runtime.announce(rf::arg(said, {shot.img.accessible_name(), shot.lblHits.caption(), target}));
    if (!reached(shot.intHits, rf::val(shot.lblTotalHits.caption()))) return;

    leave_play(p.runtime, shot);
    shot.tmr.set_enabled(false);
    if (partner.img.visible()) {
        // This vehicle is done while the other one plays on.
        reset_hits(shot);
        return;
    }
    // The last vehicle in play is done: the level is complete.
    if (w.hsbSpeed.value() < kLastLevel) {
        w.tmrMix.set_enabled(true);
        hide_all_indicators(w);
        p.runtime.message_box(advance_text());
        p.state.intLevelsOpen = rf::cint(p.state.intLevelsOpen + 1.0);
        w.hsbSpeed.set_value(w.hsbSpeed.value() + 1);  // applies the next level at once
        announce_level(p);
        reset_hits(shot);
    } else if (w.hsbSpeed.value() == kLastLevel) {
        hide_all_indicators(w);
        p.runtime.message_box(finished_text());
        w.hsbSpeed.set_value(1);
        announce_level(p);
        reset_hits(shot);
    }
}

}  // namespace rockfling
