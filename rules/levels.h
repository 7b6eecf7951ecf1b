// The level table: what choosing each level gives the vehicles. An empty
// picture, a zero period or an empty target leaves that item untouched.
#pragma once

#include <array>
#include <string_view>

#include "runtime/services/text.h"

namespace rockfling {

struct Level {
    std::string_view picture1;  // library control for vehicle 1
    std::string_view picture2;  // library control for vehicle 2
    int needs_open;             // intLevelsOpen must reach this; 0 is always open
    int period1;                // tmrCitadis.Interval, ms
    int period2;                // tmrSiemens.Interval, ms
    std::string_view target1;   // lblTotalHitsCitadis caption
    std::string_view target2;   // lblTotalHitsSiemens caption
    std::string_view refusal;   // shown while the level is not open (context "Levels")
    bool two_vehicles;          // Start also sends out vehicle 2
};

inline constexpr int kLastLevel = 6;

// Levels 1 to 6. Level 3 plays vehicle 1 at level 2's pace however it was
// reached; its vehicle 2 only moves while mixing, as fast as the host allows.
// One row per line, in columns, like the table it comes from. Each refusal
// names the level to complete first by its ordinal.
// clang-format off
inline constexpr std::array<Level, kLastLevel> kLevels = {{
    {"imgPix2",  "",         0, 20, 0, "6",  "",   "",                                              false},
    //: Message box when the level bar is moved to level 2 before it is open.
    {"imgPix15", "imgPix1",  2, 17, 17, "4", "4",  RF_TEXT("Levels", "You haven't completed the first level yet."),   true},
    //: Message box when the level bar is moved to level 3 before it is open.
    {"imgPix19", "",         3, 17, 1,  "10", "",  RF_TEXT("Levels", "You haven't completed the second level yet."),  false},
    //: Message box when the level bar is moved to level 4 before it is open.
    {"imgPix3",  "imgPix16", 4, 1,  1,  "10", "10", RF_TEXT("Levels", "You haven't completed the third level yet."),  true},
    //: Message box when the level bar is moved to level 5 before it is open.
    {"imgPix21", "imgPix13", 5, 1,  1,  "3",  "3", RF_TEXT("Levels", "You haven't completed the fourth level yet."),  true},
    //: Message box when the level bar is moved to level 6 before it is open.
    {"imgPix4",  "imgPix20", 6, 1,  1,  "7",  "7", RF_TEXT("Levels", "You haven't completed the fifth level yet."),   true},
}};
// clang-format on

// The level's row, or null outside 1 to 6.
inline const Level* level_row(int level) {
    return level >= 1 && level <= kLastLevel ? &kLevels[static_cast<std::size_t>(level - 1)] : nullptr;
}

}  // namespace rockfling
