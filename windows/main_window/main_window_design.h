// Design of the game's main window: the play field between the top and
// bottom strips, the two vehicles, their direction arrows and hit counters,
// the level scroll bar and the hidden test buttons in the top left corner.
#pragma once

#include <string_view>

#include "runtime/forms/design.h"
#include "runtime/services/text.h"

namespace rockfling {

inline constexpr std::string_view kMainWindowCaption = "Rockfling";

// Shown over the hit counters while the vehicles load: 25 blanks, then the
// text (the blanks wrap, so the text stands on the second line).
inline constexpr std::string_view kCoverCaption = "                         "
    //: Covers the hit counters while the vehicles are mixed. It has one line
    //: of 65 pixels at 1x: keep it short.
    RF_TEXT("frmTransport_Pelkor", "Loading...");
static_assert(kCoverCaption.size() == 35);
static_assert(kCoverCaption.find_first_not_of(' ') == 25);

// Caption of both "hits so far / hits to go" labels (six blanks): the word,
// then the slash between the count and the target, which keeps its place in
// every language (kPinnedTail).
inline constexpr std::string_view kHitsDescCaption =
    //: Precedes "3 / 6", the hits made and the hits to make. Only 32 pixels at
    //: 1x in bold, before the count: keep it very short (abbreviate).
    RF_TEXT("frmTransport_Pelkor", "Hits:") "      /";
static_assert(kHitsDescCaption.size() == 12);

// The scale above the level scroll bar.
inline constexpr std::string_view kLevelScaleCaption = "    1     2     3     4     5     6";
static_assert(kLevelScaleCaption.size() == 35);

inline constexpr std::string_view kInstructions =
    //: The instructions under the play field: two lines of 606 pixels at 1x,
    //: nothing more. 'Start' is the button's caption.
    RF_TEXT("frmTransport_Pelkor",
            "Would you just love to vandalise some Public Transport, but don't want to get fined?  "
            "Well, then Orvo Rockfling is for you. Just click 'Start' and aim you Super Rockfling "
            "at a vehicle and click to shoot!  It gets harder as you go along...");

extern const rf::WindowDesign kMainWindowDesign;

}  // namespace rockfling
