#include "windows/vehicles_library/vehicles_library_design.h"

namespace rockfling {
namespace {

using rf::ControlRow;
using rf::Kind;

// First row on top. Each picture shows the asset named after its control.
// One row per line, in columns, like the table it comes from.
// clang-format off
constexpr ControlRow kVehiclesLibraryControls[] = {
    {.kind = Kind::Picture, .name = "imgPix2",  .left = 1440, .top = 120,  .width = 2625, .height = 1350, .picture = "imgPix2.bmp"},
    {.kind = Kind::Picture, .name = "imgPix20", .left = 6360, .top = 4560, .width = 990,  .height = 645,  .picture = "imgPix20.bmp"},
    {.kind = Kind::Picture, .name = "imgPix19", .left = 5400, .top = 4680, .width = 915,  .height = 825,  .picture = "imgPix19.bmp"},
    {.kind = Kind::Picture, .name = "imgPix16", .left = 1200, .top = 4200, .width = 1560, .height = 1080, .picture = "imgPix16.bmp"},
    {.kind = Kind::Picture, .name = "imgPix13", .left = 3960, .top = 2760, .width = 1140, .height = 915,  .picture = "imgPix13.bmp"},
    {.kind = Kind::Picture, .name = "imgPix1",  .left = 120,  .top = 120,  .width = 2205, .height = 1350, .picture = "imgPix1.bmp"},
    {.kind = Kind::Picture, .name = "imgPix3",  .left = 4080, .top = 240,  .width = 1680, .height = 1080, .picture = "imgPix3.bmp"},
    {.kind = Kind::Picture, .name = "imgPix5",  .left = 0,    .top = 1320, .width = 2325, .height = 1350, .picture = "imgPix5.bmp"},
    {.kind = Kind::Picture, .name = "imgPix4",  .left = 5880, .top = 240,  .width = 1020, .height = 645,  .picture = "imgPix4.bmp"},
    {.kind = Kind::Picture, .name = "imgPix7",  .left = 3720, .top = 1680, .width = 930,  .height = 645,  .picture = "imgPix7.bmp"},
    {.kind = Kind::Picture, .name = "imgPix6",  .left = 2520, .top = 1680, .width = 1005, .height = 690,  .picture = "imgPix6.bmp"},
    {.kind = Kind::Picture, .name = "imgPix8",  .left = 4800, .top = 1800, .width = 1020, .height = 585,  .picture = "imgPix8.bmp"},
    {.kind = Kind::Picture, .name = "imgPix15", .left = 120,  .top = 4200, .width = 2385, .height = 1350, .picture = "imgPix15.bmp"},
    {.kind = Kind::Picture, .name = "imgPix21", .left = 240,  .top = 5640, .width = 930,  .height = 915,  .picture = "imgPix21.bmp"},
};
// clang-format on

}  // namespace

const rf::WindowDesign kVehiclesLibraryDesign{
    .name = "frmTransport_Vehicles",
    .caption = kVehiclesLibraryCaption,
    .client_width = 9075,
    .client_height = 7275,
    .frame = rf::Frame::Sizable,
    .enabled = true,
    .centred = false,
    .back = rf::kDefaultColor,
    .icon = {},
    .controls = kVehiclesLibraryControls,
};

}  // namespace rockfling
