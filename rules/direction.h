// The eight headings of a vehicle, by the code the game keeps in intDir and
// intNewDir. The main window numbers its arrows (imgGoCitadis0 to 7,
// imgGoSiemens0 to 7) and developer buttons (cmdDir0 to 7) by these codes.
#pragma once

#include <cstdint>

namespace rockfling::dir {

inline constexpr std::int16_t kRight = 0;
inline constexpr std::int16_t kLeft = 1;
inline constexpr std::int16_t kDown = 2;
inline constexpr std::int16_t kUp = 3;
inline constexpr std::int16_t kDownRight = 4;
inline constexpr std::int16_t kDownLeft = 5;
inline constexpr std::int16_t kUpRight = 6;
inline constexpr std::int16_t kUpLeft = 7;
inline constexpr int kCount = 8;

}  // namespace rockfling::dir
