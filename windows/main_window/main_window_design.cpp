#include "windows/main_window/main_window_design.h"

#include <iterator>

namespace rockfling {
namespace {

using rf::ControlRow;
using rf::kCrossPointer;
using rf::kDecorative;
using rf::kDisabled;
using rf::kHidden;
using rf::Kind;
using rf::kPhysical;
using rf::kPinnedTail;
using rf::kStretch;
using rf::kWordWrap;

constexpr rf::Color kBlack = 0x00000000;
constexpr rf::Color kGrey = 0x00808080;
constexpr rf::Color kLight = 0x00E0E0E0;
constexpr rf::Color kWhite = 0x00FFFFFF;

constexpr rf::Font kBold = {.name = "MS Sans Serif", .size_pt = 8.25f, .bold = true};
constexpr rf::Font kTitle = {.name = "MS Sans Serif", .size_pt = 9.75f, .bold = true};
// The ruler over the level bar: its blanks narrowed so that each digit stands
// over the bar's thumb at that level.
constexpr rf::Font kRuler = {.name = "Small Fonts", .size_pt = 6.75f, .bold = false, .word_spacing_px = -2.65f};

// What a screen reader calls the lit arrow by a vehicle's title: its heading.
//: A screen reader's name for the arrow that shows where a vehicle heads.
constexpr std::string_view kLeft = RF_TEXT("frmTransport_Pelkor", "left");
//: A screen reader's name for the arrow that shows where a vehicle heads.
constexpr std::string_view kRight = RF_TEXT("frmTransport_Pelkor", "right");
//: A screen reader's name for the arrow that shows where a vehicle heads.
constexpr std::string_view kUp = RF_TEXT("frmTransport_Pelkor", "up");
//: A screen reader's name for the arrow that shows where a vehicle heads.
constexpr std::string_view kDown = RF_TEXT("frmTransport_Pelkor", "down");
//: A screen reader's name for the arrow that shows where a vehicle heads.
constexpr std::string_view kUpLeft = RF_TEXT("frmTransport_Pelkor", "up-left");
//: A screen reader's name for the arrow that shows where a vehicle heads.
constexpr std::string_view kUpRight = RF_TEXT("frmTransport_Pelkor", "up-right");
//: A screen reader's name for the arrow that shows where a vehicle heads.
constexpr std::string_view kDownLeft = RF_TEXT("frmTransport_Pelkor", "down-left");
//: A screen reader's name for the arrow that shows where a vehicle heads.
constexpr std::string_view kDownRight = RF_TEXT("frmTransport_Pelkor", "down-right");

// The captions a player reads. The vehicles' titles also name the vehicles
// for a screen reader (without the colon).
//: Button, 57 x 41 pixels at 1x: one short imperative word.
constexpr std::string_view kStart = RF_TEXT("frmTransport_Pelkor", "Start");
//: Button, 57 x 41 pixels at 1x: one short imperative word.
constexpr std::string_view kStop = RF_TEXT("frmTransport_Pelkor", "Stop");
//: Button that ends the game, 57 x 41 pixels at 1x: one short word.
constexpr std::string_view kExit = RF_TEXT("frmTransport_Pelkor", "Exit");
//: Title over vehicle 1's read-out, 73 pixels at 1x in bold; keep the number
//: and the colon.
constexpr std::string_view kVehicle1 = RF_TEXT("frmTransport_Pelkor", "Vehicle 1:");
//: Title over vehicle 2's read-out, 73 pixels at 1x in bold; keep the number
//: and the colon.
constexpr std::string_view kVehicle2 = RF_TEXT("frmTransport_Pelkor", "Vehicle 2:");
//: Before the level number by the level bar: 40 pixels at 1x in bold, keep
//: the colon. Also names the level bar for a screen reader.
constexpr std::string_view kLevel = RF_TEXT("frmTransport_Pelkor", "Level:");

// What a screen reader calls the level bar and the two hits labels: the
// captions' words in full, for the languages that shorten a caption to fit
// ("Niv." by the bar, "Imp." before the hits).
//: A screen reader's name for the level bar: the word of the "Level:"
//: caption in full, without the colon, however short the caption is.
constexpr std::string_view kLevelName = RF_TEXT("frmTransport_Pelkor", "Level");
//: A screen reader's name for the label before "3 / 6": the word of the
//: "Hits:" caption in full, however short the caption is, then the slash
//: that stands between the count and the target.
constexpr std::string_view kHitsName = RF_TEXT("frmTransport_Pelkor", "Hits: /");

// The arrows' pictures. The number ending an arrow's name is its direction
// code (rules/direction.h).
constexpr std::string_view kArrowRight = "arrow_right.bmp";
constexpr std::string_view kArrowLeft = "arrow_left.bmp";
constexpr std::string_view kArrowDown = "arrow_down.bmp";
constexpr std::string_view kArrowUp = "arrow_up.bmp";
constexpr std::string_view kArrowDownRight = "arrow_down_right.bmp";
constexpr std::string_view kArrowDownLeft = "arrow_down_left.bmp";
constexpr std::string_view kArrowUpRight = "arrow_up_right.bmp";
constexpr std::string_view kArrowUpLeft = "arrow_up_left.bmp";

// Each vehicle's compass: in a window laid out right to left it moves with
// the vehicle's read-out, and its arrows keep the headings they show.
constexpr std::string_view kCitadisCompass = "compass1";
constexpr std::string_view kSiemensCompass = "compass2";

// First row on top. Tab cycle: Exit, level, Start, Stop. The developer
// buttons (hidden, never shown by the game) keep their captions untranslated.
// One row per line, in columns, like the table it comes from.
// clang-format off
constexpr ControlRow kMainWindowControls[] = {
    {.kind = Kind::Button,    .name = "cmdVehiclesShow", .left = 960,  .top = 1320, .width = 855,  .height = 255, .caption = "Vehicles", .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdGoSiemens",    .left = 960,  .top = 1080, .width = 855,  .height = 255, .caption = "siemens",  .flags = kHidden},
    {.kind = Kind::Timer,     .name = "tmrMix",                                                                       .interval = 500},
    {.kind = Kind::Button,    .name = "cmdGoCitadis",    .left = 960,  .top = 840,  .width = 855,  .height = 255, .caption = "citadis",  .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdDir4",         .left = 600,  .top = 1320, .width = 255,  .height = 255, .caption = "4",        .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdDir2",         .left = 360,  .top = 1320, .width = 255,  .height = 255, .caption = "2",        .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdDir0",         .left = 600,  .top = 1080, .width = 255,  .height = 255, .caption = "0",        .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdAllLevels",    .left = 360,  .top = 1080, .width = 255,  .height = 255, .caption = "A",        .flags = kHidden},
    {.kind = Kind::Timer,     .name = "tmrSiemens",                                                               .flags = kDisabled, .interval = 20},
    {.kind = Kind::Button,    .name = "cmdDir6",         .left = 600,  .top = 840,  .width = 255,  .height = 255, .caption = "6",        .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdDir5",         .left = 120,  .top = 1320, .width = 255,  .height = 255, .caption = "5",        .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdDir1",         .left = 120,  .top = 1080, .width = 255,  .height = 255, .caption = "1",        .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdDir3",         .left = 360,  .top = 840,  .width = 255,  .height = 255, .caption = "3",        .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdStop",         .left = 7200, .top = 6000, .width = 855,  .height = 615, .caption = kStop,       .tab_index = 3},
    {.kind = Kind::Button,    .name = "cmdDir7",         .left = 120,  .top = 840,  .width = 255,  .height = 255, .caption = "7",        .flags = kHidden},
    {.kind = Kind::Button,    .name = "cmdGo",           .left = 6240, .top = 6000, .width = 855,  .height = 615, .caption = kStart,      .tab_index = 2},
    {.kind = Kind::Timer,     .name = "tmrCitadis",                                                               .flags = kDisabled, .interval = 20},
    {.kind = Kind::ScrollBar, .name = "hsbSpeed",        .left = 4440, .top = 6240, .width = 1695, .height = 255, .min = 1, .max = 6, .value = 1, .tab_index = 1, .labelled_by = "lblSpeedDesc", .accessible_name = kLevelName},
    {.kind = Kind::Button,    .name = "cmdExit",         .left = 8160, .top = 6000, .width = 855,  .height = 615, .caption = kExit,       .tab_index = 0},
    {.kind = Kind::Label,     .name = "lblCoverup2",     .left = 5640, .top = 50,   .width = 975,  .height = 615, .caption = kCoverCaption, .back = kBlack, .fore = kGrey, .flags = kWordWrap | kHidden},
    {.kind = Kind::Label,     .name = "lblCoverup1",     .left = 1200, .top = 50,   .width = 975,  .height = 615, .caption = kCoverCaption, .back = kBlack, .fore = kGrey, .flags = kWordWrap | kHidden},
    {.kind = Kind::Label,     .name = "lblHitsSiemens",  .left = 7200, .top = 240,  .width = 255,  .height = 255, .caption = "0", .back = kBlack, .fore = kLight},
    {.kind = Kind::Picture,   .name = "imgGoSiemens1",   .left = 6000, .top = 240,  .width = 225,  .height = 180, .picture = kArrowLeft,      .flags = kHidden, .accessible_name = kLeft, .cluster = kSiemensCompass},
    {.kind = Kind::Picture,   .name = "imgGoSiemens3",   .left = 6120, .top = 120,  .width = 180,  .height = 225, .picture = kArrowUp,        .flags = kHidden, .accessible_name = kUp, .cluster = kSiemensCompass},
    {.kind = Kind::Picture,   .name = "imgGoSiemens7",   .left = 6000, .top = 120,  .width = 165,  .height = 165, .picture = kArrowUpLeft,    .flags = kHidden, .accessible_name = kUpLeft, .cluster = kSiemensCompass},
    {.kind = Kind::Picture,   .name = "imgGoSiemens6",   .left = 6240, .top = 120,  .width = 165,  .height = 165, .picture = kArrowUpRight,   .flags = kHidden, .accessible_name = kUpRight, .cluster = kSiemensCompass},
    {.kind = Kind::Picture,   .name = "imgGoSiemens0",   .left = 6240, .top = 240,  .width = 225,  .height = 180, .picture = kArrowRight,     .flags = kHidden, .accessible_name = kRight, .cluster = kSiemensCompass},
    {.kind = Kind::Picture,   .name = "imgGoSiemens4",   .left = 6240, .top = 360,  .width = 165,  .height = 165, .picture = kArrowDownRight, .flags = kHidden, .accessible_name = kDownRight, .cluster = kSiemensCompass},
    {.kind = Kind::Picture,   .name = "imgGoSiemens2",   .left = 6120, .top = 360,  .width = 180,  .height = 225, .picture = kArrowDown,      .flags = kHidden, .accessible_name = kDown, .cluster = kSiemensCompass},
    {.kind = Kind::Picture,   .name = "imgGoSiemens5",   .left = 6000, .top = 360,  .width = 165,  .height = 165, .picture = kArrowDownLeft,  .flags = kHidden, .accessible_name = kDownLeft, .cluster = kSiemensCompass},
    {.kind = Kind::Label,     .name = "lblSiemensTitle", .left = 4560, .top = 210,  .width = 1095, .height = 375, .caption = kVehicle2, .back = kBlack, .fore = kLight, .font = kTitle},
    {.kind = Kind::Label,     .name = "lblTotalHitsSiemens", .left = 7665, .top = 240, .width = 255, .height = 255, .caption = "0", .back = kBlack, .fore = kLight},
    {.kind = Kind::Picture,   .name = "imgPelkorLogo",   .left = 120,  .top = 5930, .width = 3285, .height = 675, .picture = "logo.bmp", .flags = kDecorative},
    {.kind = Kind::Label,     .name = "lblTotalHitsCitadis", .left = 3225, .top = 240, .width = 255, .height = 255, .caption = "6", .back = kBlack, .fore = kLight},
    {.kind = Kind::Label,     .name = "lblHitsCitadis",  .left = 2760, .top = 240,  .width = 255,  .height = 255, .caption = "0", .back = kBlack, .fore = kLight},
    {.kind = Kind::Label,     .name = "lblHitsDescCitadis", .left = 2280, .top = 240, .width = 855, .height = 255, .caption = kHitsDescCaption, .back = kBlack, .fore = kLight, .font = kBold, .flags = kPinnedTail, .accessible_name = kHitsName},
    {.kind = Kind::Label,     .name = "lblSpeed",        .left = 4200, .top = 6240, .width = 495,  .height = 255, .caption = "1", .back = kBlack, .fore = kLight},
    {.kind = Kind::Label,     .name = "lblCitadisTitle", .left = 120,  .top = 210,  .width = 1095, .height = 375, .caption = kVehicle1, .back = kBlack, .fore = kLight, .font = kTitle},
    {.kind = Kind::Picture,   .name = "imgGoCitadis5",   .left = 1560, .top = 360,  .width = 165,  .height = 165, .picture = kArrowDownLeft,  .flags = kHidden, .accessible_name = kDownLeft, .cluster = kCitadisCompass},
    {.kind = Kind::Picture,   .name = "imgGoCitadis2",   .left = 1680, .top = 360,  .width = 180,  .height = 225, .picture = kArrowDown,      .flags = kHidden, .accessible_name = kDown, .cluster = kCitadisCompass},
    {.kind = Kind::Picture,   .name = "imgGoCitadis4",   .left = 1800, .top = 360,  .width = 165,  .height = 165, .picture = kArrowDownRight, .flags = kHidden, .accessible_name = kDownRight, .cluster = kCitadisCompass},
    {.kind = Kind::Picture,   .name = "imgGoCitadis0",   .left = 1800, .top = 240,  .width = 225,  .height = 180, .picture = kArrowRight,     .flags = kHidden, .accessible_name = kRight, .cluster = kCitadisCompass},
    {.kind = Kind::Picture,   .name = "imgGoCitadis6",   .left = 1800, .top = 120,  .width = 165,  .height = 165, .picture = kArrowUpRight,   .flags = kHidden, .accessible_name = kUpRight, .cluster = kCitadisCompass},
    {.kind = Kind::Picture,   .name = "imgGoCitadis7",   .left = 1560, .top = 120,  .width = 165,  .height = 165, .picture = kArrowUpLeft,    .flags = kHidden, .accessible_name = kUpLeft, .cluster = kCitadisCompass},
    {.kind = Kind::Picture,   .name = "imgGoCitadis3",   .left = 1680, .top = 120,  .width = 180,  .height = 225, .picture = kArrowUp,        .flags = kHidden, .accessible_name = kUp, .cluster = kCitadisCompass},
    {.kind = Kind::Picture,   .name = "imgGoCitadis1",   .left = 1560, .top = 240,  .width = 225,  .height = 180, .picture = kArrowLeft,      .flags = kHidden, .accessible_name = kLeft, .cluster = kCitadisCompass},
    {.kind = Kind::Label,     .name = "lblValueDesc",    .left = 4560, .top = 6000, .width = 1575, .height = 135, .caption = kLevelScaleCaption, .back = kBlack, .fore = kLight, .font = kRuler},
    {.kind = Kind::Picture,   .name = "imgCitadis",      .left = -480, .top = 3000, .width = 2160, .height = 1365, .picture = "citadis.bmp", .flags = kHidden | kCrossPointer | kPhysical, .labelled_by = "lblCitadisTitle"},
    {.kind = Kind::Label,     .name = "lblSpeedDesc",    .left = 3600, .top = 6240, .width = 615,  .height = 255, .caption = kLevel, .back = kBlack, .fore = kLight, .font = kBold},
    {.kind = Kind::Picture,   .name = "imgSiemens",      .left = 4680, .top = 3360, .width = 2115, .height = 1695, .picture = "siemens.bmp", .flags = kHidden | kCrossPointer | kPhysical, .labelled_by = "lblSiemensTitle"},
    {.kind = Kind::Picture,   .name = "imgStripBottom",  .left = 0,    .top = 5760, .width = 17000, .height = 1425, .picture = "strip_bottom.bmp", .flags = kStretch | kDecorative},
    {.kind = Kind::Label,     .name = "lblHitsDescSiemens", .left = 6720, .top = 240, .width = 855, .height = 255, .caption = kHitsDescCaption, .back = kBlack, .fore = kLight, .font = kBold, .flags = kPinnedTail, .accessible_name = kHitsName},
    {.kind = Kind::Picture,   .name = "imgStripTop",     .left = 0,    .top = 0,    .width = 15105, .height = 735, .picture = "strip_top.bmp", .flags = kStretch | kDecorative},
    {.kind = Kind::Label,     .name = "lblInstructions", .left = 90,   .top = 5280, .width = 9090, .height = 495, .caption = kInstructions, .back = kWhite, .flags = kWordWrap},
};
// clang-format on

static_assert(std::size(kMainWindowControls) == 54);

}  // namespace

const rf::WindowDesign kMainWindowDesign{
    .name = "frmTransport_Pelkor",
    .caption = kMainWindowCaption,
    .client_width = 9180,
    .client_height = 6810,
    .frame = rf::Frame::Sizable,
    .enabled = true,
    .centred = false,
    .back = kWhite,
    .icon = "rockfling.ico",
    .controls = kMainWindowControls,
};

}  // namespace rockfling
