// The game's shared integers, in their declaration order. All start at 0;
// the main window's Load sets the ones that need another start value.
#pragma once

#include <cstdint>

namespace rockfling {

struct ModVariablesPelkor {
    std::int16_t intHitsCitadis = 0;    // hits on vehicle 1 in the current run
    std::int16_t intRollCitadis = 0;    // last keep-or-turn roll of vehicle 1, 0 to 50
    std::int16_t intNewDirCitadis = 0;  // last candidate direction of vehicle 1, 0 to 7
    std::int16_t intDirCitadis = 0;     // current direction code of vehicle 1
    std::int16_t intHitsSiemens = 0;
    std::int16_t intRollSiemens = 0;
    std::int16_t intNewDirSiemens = 0;
    std::int16_t intDirSiemens = 0;
    std::int16_t intLevelsOpen = 0;  // levels 1 to this number may be chosen
    std::int16_t intStep = 0;        // movement step in twips: 50 in play, 500 while mixing
};

}  // namespace rockfling
