// The game's rules as handlers over the main window: vehicle motion, the mix
// phase with Start and Stop, level selection, and hits.
//
// Order of events: each handler runs to completion on the one UI thread,
// except that a message box and an assignment to hsbSpeed.Value run other
// handlers before they return (a level change nests inside a hit; a refused
// level nests the next lower one inside itself).
#pragma once

#include <functional>
#include <string_view>

#include "rules/main_window_controls.h"
#include "rules/state/mod_variables_pelkor.h"
#include "rules/vehicle.h"
#include "runtime/forms/image.h"
#include "runtime/forms/runtime.h"

namespace rockfling {

struct Play {
    rf::Runtime& runtime;
    MainWindow& window;
    ModVariablesPelkor& state;
    // A picture of the vehicle library window, by control name.
    std::function<rf::PictureRef(std::string_view)> library_picture;
    // Refused levels whose fall-back is under way (they nest).
    int refusals = 0;

    VehicleSlot vehicle1() { return vehicle1_slot(window, state); }
    VehicleSlot vehicle2() { return vehicle2_slot(window, state); }
};

enum class Vehicle { One, Two };

void on_vehicle_timer(Play& p, Vehicle which);  // tmrCitadis / tmrSiemens Timer
void on_mix_timer(Play& p);                     // tmrMix Timer
void on_start(Play& p);                         // cmdGo Click
void on_stop(Play& p);                          // cmdStop Click
void on_level_change(Play& p);                  // hsbSpeed Change
void on_vehicle_click(Play& p, Vehicle which);  // imgCitadis / imgSiemens Click

}  // namespace rockfling
