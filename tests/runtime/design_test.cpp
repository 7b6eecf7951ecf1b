// A window design's rule that the window paints pictures and labels beneath
// its buttons and scroll bars: a painted control before a widget it overlaps
// is reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/forms/design.h"

namespace {

using rf::Kind;

TEST(WindowDesigns, APictureOrLabelBeforeAButtonOrScrollBarItOverlapsIsReported) {
    // Twips; A is 0..300 square.
    const rf::ControlRow picA{.kind = Kind::Picture, .name = "picA", .width = 300, .height = 300};
    const rf::ControlRow lblA{.kind = Kind::Label, .name = "lblA", .width = 300, .height = 300};
    const rf::ControlRow cmdOver{
        .kind = Kind::Button, .name = "cmdOver", .left = 285, .top = 285, .width = 300, .height = 300};
    const rf::ControlRow cmdBeside{.kind = Kind::Button, .name = "cmdBeside", .left = 300, .width = 300, .height = 300};
    const rf::ControlRow hsbOver{.kind = Kind::ScrollBar, .name = "hsbOver", .top = 200, .width = 600, .height = 255};
    const rf::ControlRow picB{
        .kind = Kind::Picture, .name = "picB", .left = 100, .top = 100, .width = 300, .height = 300};
    const rf::ControlRow tmr{.kind = Kind::Timer, .name = "tmr", .interval = 10};
    struct Case {
        std::vector<rf::ControlRow> rows;
        std::string report;
    };
    const Case cases[] = {
        {{picA, cmdOver}, "picA over cmdOver"},
        {{cmdOver, picA}, ""},
        {{picA, cmdBeside}, ""},  // edges touching
        {{lblA, tmr, hsbOver}, "lblA over hsbOver"},
        {{picA, picB}, ""},
        {{cmdBeside, picA, picB, cmdOver}, "picA over cmdOver"},
        {{cmdOver, picB, lblA, hsbOver}, "picB over hsbOver"},
    };
    for (const Case& c : cases) {
        const rf::WindowDesign d{
            .name = "frmTest", .caption = "Test", .client_width = 1000, .client_height = 1000, .controls = c.rows};
        EXPECT_EQ(rf::painted_over_a_widget(d), c.report) << c.report;
    }
}

}  // namespace
