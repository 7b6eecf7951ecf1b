#include "tests/support/startup.h"

#include <stdexcept>
#include <string>

#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash_design.h"

namespace rockfling::testing {

std::int64_t design_interval(const rf::WindowDesign& design, std::string_view name) {
    for (const rf::ControlRow& row : design.controls)
        if (row.kind == rf::Kind::Timer && row.name == name) return row.interval;
    throw std::logic_error("no timer " + std::string(name) + " on " + std::string(design.name));
}

std::int64_t splash_ms() { return design_interval(kSplashDesign, "tmrSplash"); }
std::int64_t mix_tick_ms() { return design_interval(kMainWindowDesign, "tmrMix"); }
std::int64_t vehicle_tick_ms() { return design_interval(kMainWindowDesign, "tmrCitadis"); }

}  // namespace rockfling::testing
