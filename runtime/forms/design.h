// Window designs as data: one row per control, in design order (the first
// row is drawn on top). Geometry is in twips, colours are &H00BBGGRR values.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rf {

enum class Kind { Picture, Label, Button, ScrollBar, Timer };

// &H00BBGGRR; kDefaultColor leaves the toolkit's own colour.
using Color = std::uint32_t;
inline constexpr Color kDefaultColor = 0xFFFFFFFFu;

struct Font {
    std::string_view name = "MS Sans Serif";
    float size_pt = 8.25f;
    bool bold = false;
    // Added to every run of blanks, in pixels (negative narrows them): the
    // design's faces are mapped onto other fonts, whose blanks may be wider.
    float word_spacing_px = 0;
};

enum Flag : unsigned {
    kNone = 0,
    kHidden = 1u << 0,        // starts invisible
    kDisabled = 1u << 1,      // buttons ignore the mouse, timers do not run
    kStretch = 1u << 2,       // picture scaled to the control instead of sizing it
    kWordWrap = 1u << 3,      // label text wraps at the label's width
    kCrossPointer = 1u << 4,  // the cross-hair mouse pointer over this control
    kDecorative = 1u << 5,    // a picture that means nothing: assistive technology skips it
    // A label whose caption ends in a mark after a run of blanks (the hits
    // read-out's slash, between the count and the target): only the words
    // before the blanks are translated, and the mark stays where the
    // design's English caption puts it, however long the translation.
    kPinnedTail = 1u << 6,
    // On the field, where places are physical: a window laid out right to
    // left leaves it where it is (a vehicle walks the same walk).
    kPhysical = 1u << 7,
};

struct ControlRow {
    Kind kind;
    std::string_view name;
    float left = 0, top = 0, width = 0, height = 0;
    std::string_view caption = {};
    Color back = kDefaultColor;
    Color fore = kDefaultColor;
    Font font = {};
    std::string_view picture = {};  // asset name, e.g. "imgPix2.bmp"
    unsigned flags = kNone;
    int interval = 0;                 // timers
    int min = 0, max = 0, value = 0;  // scroll bars
    int tab_index = -1;               // position in the Tab cycle; -1 takes no focus
    // What assistive technology calls the control: accessible_name, else the
    // caption of the label named here (without its trailing colon). Labels
    // and buttons without either go by their own caption. A control named by
    // a caption that some languages shorten ("Niv." for "Level:") has a name
    // of its own, so that a screen reader hears the whole word; the label
    // still tells it is the control's label.
    std::string_view labelled_by = {};
    std::string_view accessible_name = {};
    // Controls that name the same cluster keep their arrangement when the
    // window is laid out right to left: the cluster's box is mirrored as
    // one and each keeps its place inside it (a compass's arrows point
    // where a vehicle heads, on a screen that is not mirrored).
    std::string_view cluster = {};
};

enum class Frame {
    None,     // no frame, no title bar, not in the task bar
    Sizable,  // a normal resizable frame with title bar and system menu
};

struct WindowDesign {
    std::string_view name;
    std::string_view caption;
    float client_width = 0, client_height = 0;  // twips
    Frame frame = Frame::Sizable;
    bool enabled = true;   // a disabled window ignores mouse and keyboard
    bool centred = false;  // centred on the screen, else where the system places it
    Color back = kDefaultColor;
    std::string_view icon = {};  // asset name of the window icon, empty for none
    std::span<const ControlRow> controls;
};

// What a control's caption (or a window's title) shows in the player's
// language: the design's English text looked up under the window's design
// name (runtime/services/text.h). Blanks that lead the caption are layout,
// not words: they stay, and the rest is translated; with kPinnedTail the
// blanks and the mark that end it stay too. A text the catalogue lacks (a
// number) shows as designed.
std::string shown_text(const WindowDesign& design, std::string_view caption, unsigned flags = kNone);

// Where a kPinnedTail caption's pinned part (its last run of blanks and the
// mark) begins; the whole size when there is none.
std::size_t pinned_tail_start(std::string_view caption);

// Pictures and labels are painted beneath every button and scroll bar, so a
// design shows as designed only if none of them comes before (above) a button
// or scroll bar that it overlaps. Names the first offending pair as
// "picture over button", or gives an empty string when there is none.
std::string painted_over_a_widget(const WindowDesign& design);

// A window's outer size is its client area plus a fixed frame, the same on
// every desktop and headless, so layouts and the vehicles' walls never
// depend on the window manager.
inline constexpr float kFrameWidthTwips = 120;   // 60 each side
inline constexpr float kFrameHeightTwips = 390;  // 345 title bar + 45 bottom border
inline constexpr float kTwipsPerPixel = 15;

}  // namespace rf
