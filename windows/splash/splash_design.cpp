#include "windows/splash/splash_design.h"

namespace rockfling {
namespace {

using rf::ControlRow;
using rf::Kind;

constexpr rf::Font kArial{.name = "Arial", .size_pt = 8.25f, .bold = false};

// First row on top.
// One row per line, in columns, like the table it comes from.
// clang-format off
constexpr ControlRow kSplashControls[] = {
    {.kind = Kind::Timer,   .name = "tmrSplash",                                                    .interval = 3000},
    {.kind = Kind::Label,   .name = "lblDesc",   .left = 2520, .top = 1935, .width = 2055, .height = 255,
     .caption = kSplashVersionCaption, .back = 0x00000000, .fore = 0x00808080, .font = kArial},
    {.kind = Kind::Picture, .name = "imgSplash", .left = 120,  .top = 120,  .width = 4365, .height = 2145,
     .picture = "splash.bmp", .flags = rf::kDecorative},
};
// clang-format on

}  // namespace

const rf::WindowDesign kSplashDesign{
    .name = "frmSplashTransport_Pelkor",
    .caption = "",
    .client_width = 4425,
    .client_height = 2205,
    .frame = rf::Frame::None,
    .enabled = false,
    .centred = true,
    .back = 0x00000000,
    .icon = {},
    .controls = kSplashControls,
};

}  // namespace rockfling
