// How long the game takes to become playable, read from its designs: the
// splash timer, then the start-up mix phase (one tick scatters the vehicles,
// the next takes them off again). A design that changes a timer changes
// every test's waits with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/forms/design.h"

namespace rockfling::testing {

// The interval of the timer `name` in `design`; a missing timer is a
// programming error (std::logic_error).
std::int64_t design_interval(const rf::WindowDesign& design, std::string_view name);

std::int64_t splash_ms();        // tmrSplash: the splash, before the main window loads
std::int64_t mix_tick_ms();      // tmrMix: one step of the start-up mix phase
std::int64_t vehicle_tick_ms();  // tmrCitadis at level 1: one move of vehicle 1

// From start() to the player's first chance to press Start.
inline std::int64_t settle_ms() { return splash_ms() + 2 * mix_tick_ms(); }

}  // namespace rockfling::testing
