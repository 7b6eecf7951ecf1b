// Design of the library window that holds the vehicle pictures.
#pragma once

#include <string_view>

#include "runtime/forms/design.h"

namespace rockfling {

inline constexpr std::string_view kVehiclesLibraryCaption = "Transport Vehicles";

extern const rf::WindowDesign kVehiclesLibraryDesign;

}  // namespace rockfling
