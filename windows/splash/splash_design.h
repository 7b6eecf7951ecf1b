// Design of the splash window shown while the game starts.
#pragma once

#include <string_view>

#include "runtime/forms/design.h"
#include "runtime/services/text.h"

namespace rockfling {

// Version line in the bottom right corner of the splash picture.
//: The splash's credit line: the window shows 127 pixels of it at 1x.
//: Translate "by" only; where it does not fit, write "v2.3" or a dash.
inline constexpr std::string_view kSplashVersionCaption =
    RF_TEXT("frmSplashTransport_Pelkor", "v 2.3 by rockfling.example");

extern const rf::WindowDesign kSplashDesign;

}  // namespace rockfling
