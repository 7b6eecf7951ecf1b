// Text and number conversions the game's handlers use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rf {

// The leading decimal number after leading blanks; 0 when there is none.
double val(std::string_view text);

// Shortest decimal form, a leading "-" when negative, no leading blank.
std::string str(double value);
std::string str(int value);

// Real to signed 16-bit integer, rounding to nearest with ties to even.
// Out-of-range values saturate rather than wrap.
std::int16_t cint(double value);

// The floor of a real as a real.
double floor_of(double value);

}  // namespace rf
