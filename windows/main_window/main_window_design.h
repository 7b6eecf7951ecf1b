// Design of the game's main window: the play field between the top and
// bottom strips, the two vehicles, their direction arrows and hit counters,
// the level scroll bar and the hidden test buttons in the top left corner.
#pragma once

#include <string_view>

#include "runtime/forms/design.h"

namespace rockfling {

inline constexpr std::string_view kMainWindowCaption = "Rockfling";

// Shown over the hit counters while the vehicles load: 25 blanks, then the text.
inline constexpr std::string_view kCoverCaption = "                         Loading...";
static_assert(kCoverCaption.size() == 35);
static_assert(kCoverCaption.find_first_not_of(' ') == 25);

// Caption of both "hits so far / hits to go" labels (six blanks).
inline constexpr std::string_view kHitsDescCaption = "Hits:      /";
static_assert(kHitsDescCaption.size() == 12);

// The scale above the level scroll bar.
inline constexpr std::string_view kLevelScaleCaption = "    1     2     3     4     5     6";
static_assert(kLevelScaleCaption.size() == 35);

inline constexpr std::string_view kInstructions =
    "Would you just love to vandalise some Public Transport, but don't want to get fined?  "
    "Well, then Orvo Rockfling is for you. Just click 'Start' and aim you Super Rockfling "
    "at a vehicle and click to shoot!  It gets harder as you go along...";

extern const rf::WindowDesign kMainWindowDesign;

}  // namespace rockfling
