// One vehicle slot: the controls and variables a vehicle owns. Both vehicles
// run the same movement, start and stop code over their own slot.
#pragma once

#include <array>
#include <cstdint>

#include "rules/main_window_controls.h"
#include "rules/state/mod_variables_pelkor.h"

namespace rf {
class Runtime;
}

namespace rockfling {

struct VehicleSlot {
    rf::PictureBox& img;                    // the moving, clickable picture
    rf::Timer& tmr;                         // its movement timer
    rf::Label& lblHits;                     // hit count
    rf::Label& lblTotalHits;                // hit target, as text
    std::array<rf::PictureBox*, 8>& imgGo;  // direction indicators by code
    std::int16_t& intHits;
    std::int16_t& intRoll;
    std::int16_t& intNewDir;
    std::int16_t& intDir;
};

VehicleSlot citadis_slot(MainWindow& w, ModVariablesPelkor& v);  // vehicle 1
VehicleSlot siemens_slot(MainWindow& w, ModVariablesPelkor& v);  // vehicle 2

// One timer tick of a vehicle: hide its arrows, roll, move, light the arrow
// of the move, bounce off the bands and the window's sides.
void move_vehicle(rf::Runtime& rt, const MainWindow& w, VehicleSlot& slot, std::int16_t step);

// Zeroes a vehicle's hit counter and the count the player reads.
void reset_hits(VehicleSlot& slot);

// Takes a vehicle off the field: timer off, picture hidden, counter zeroed.
void stop_vehicle(rf::Runtime& rt, VehicleSlot& slot);

// Shows a vehicle and starts it with a fresh counter.
void start_vehicle(rf::Runtime& rt, VehicleSlot& slot);

// Hides a vehicle's picture. A screen reader hears of a vehicle that comes
// into play or leaves it, once, named as it names the picture ("Vehicle 1").
void leave_play(rf::Runtime& rt, VehicleSlot& slot);

// Hides all sixteen direction indicators, vehicle 1's first.
void hide_all_indicators(MainWindow& w);

}  // namespace rockfling
