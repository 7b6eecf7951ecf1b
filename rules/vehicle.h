// One vehicle slot: the controls and variables a vehicle owns. Both vehicles
// run the same movement, start and stop code over their own slot.
#pragma once

#include <array>
#include <cstdint>

#include "rules/direction.h"
#include "rules/main_window_controls.h"
#include "rules/state/mod_variables_pelkor.h"

namespace rf {
class Runtime;
}

namespace rockfling {

// How far a vehicle moves in one tick, in twips: in play, and while the
// mix phase scatters the vehicles.
inline constexpr std::int16_t kPlayStep = 50;
inline constexpr std::int16_t kMixStep = 500;

struct VehicleSlot {
    rf::PictureBox& img;                              // the moving, clickable picture
    rf::Timer& tmr;                                   // its movement timer
    rf::Label& lblHits;                               // hit count
    rf::Label& lblTotalHits;                          // hit target, as text
    std::array<rf::PictureBox*, dir::kCount>& imgGo;  // direction indicators by code
    std::int16_t& intHits;
    std::int16_t& intRoll;
    std::int16_t& intNewDir;
    std::int16_t& intDir;
};

// The slots of vehicle 1 (imgCitadis, tmrCitadis...) and vehicle 2 (imgSiemens...).
VehicleSlot vehicle1_slot(MainWindow& window, ModVariablesPelkor& state);
VehicleSlot vehicle2_slot(MainWindow& window, ModVariablesPelkor& state);

// One timer tick of a vehicle: hide its arrows, roll, move, light the arrow
// of the move, bounce off the bands and the window's sides.
void move_vehicle(rf::Runtime& rt, const MainWindow& window, VehicleSlot& slot, std::int16_t step);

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
void hide_all_indicators(MainWindow& window);

}  // namespace rockfling
