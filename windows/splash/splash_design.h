// Design of the splash window shown while the game starts.
#pragma once

#include <string_view>

#include "runtime/forms/design.h"

namespace rockfling {

// Version line in the bottom right corner of the splash picture.
inline constexpr std::string_view kSplashVersionCaption = "v 2.3 by rockfling.example";

extern const rf::WindowDesign kSplashDesign;

}  // namespace rockfling
