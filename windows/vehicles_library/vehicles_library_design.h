// Design of the library window that holds the vehicle pictures.
#pragma once

#include <string_view>

#include "runtime/forms/design.h"
#include "runtime/services/text.h"

namespace rockfling {

//: Title of the window that holds the vehicles' pictures.
inline constexpr std::string_view kVehiclesLibraryCaption = RF_TEXT("frmTransport_Vehicles", "Transport Vehicles");

extern const rf::WindowDesign kVehiclesLibraryDesign;

}  // namespace rockfling
