// The game's window designs on the offscreen platform: the places and colours
// their designer chose, the order of their rows, and what the main window as
// designed shows of its captions.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPalette>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "runtime/forms/control.h"
#include "runtime/forms/design.h"
#include "runtime/forms/label.h"
#include "runtime/forms/runtime.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/form_view.h"
#include "tests/support/pixels.h"
#include "tests/support/test_host.h"
#include "tests/support/views.h"
#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash_design.h"
#include "windows/vehicles_library/vehicles_library_design.h"

namespace {

using namespace rockfling::testing;
using rf::Kind;

// The window paints pictures and labels beneath its buttons and scroll bars.
TEST(WindowDesigns, ButtonsAndScrollBarsComeBeforeEveryPictureAndLabel) {
    const rf::WindowDesign* designs[] = {&rockfling::kMainWindowDesign, &rockfling::kSplashDesign,
                                         &rockfling::kVehiclesLibraryDesign};
    for (const rf::WindowDesign* d : designs) {
        SCOPED_TRACE(std::string(d->name));
        std::ptrdiff_t last_widget = -1, first_painted = std::ssize(d->controls);
        for (std::ptrdiff_t i = 0; i < std::ssize(d->controls); ++i) {
            const Kind k = d->controls[std::size_t(i)].kind;
            if (k == Kind::Button || k == Kind::ScrollBar) last_widget = i;
            if ((k == Kind::Picture || k == Kind::Label) && first_painted == std::ssize(d->controls)) first_painted = i;
        }
        EXPECT_LT(last_widget, first_painted);
        EXPECT_EQ(rf::painted_over_a_widget(*d), "");
    }
}

// ---- The designed values --------------------------------------------------
//
// Every control's place and size in twips, and the colours chosen for it, as
// the windows' designer drew them. This is the one test that copies the
// designs' numbers on purpose: the rows in the design files and what the
// built window shows must both agree with this table, so that a slip in a
// design row fails here even where the screenshot comparison cannot see it
// (a button one pixel off, a text colour eight levels off in thin strokes).
// Change a value here only when the design itself changes.

constexpr rf::Color kUnset = rf::kDefaultColor;
constexpr rf::Color kBlack = 0x00000000, kGrey = 0x00808080, kLight = 0x00E0E0E0, kWhite = 0x00FFFFFF;

struct Designed {
    std::string_view name;
    float left, top, width, height;  // twips
    rf::Color fore = kUnset, back = kUnset;
};

// In design order, the timers left out. "Black/grey" is light text on black.
// clang-format off
constexpr Designed kMainWindowAsDesigned[] = {
    {"cmdVehiclesShow",     960,  1320, 855,   255},
    {"cmdGoSiemens",        960,  1080, 855,   255},
    {"cmdGoCitadis",        960,  840,  855,   255},
    {"cmdDir4",             600,  1320, 255,   255},
    {"cmdDir2",             360,  1320, 255,   255},
    {"cmdDir0",             600,  1080, 255,   255},
    {"cmdAllLevels",        360,  1080, 255,   255},
    {"cmdDir6",             600,  840,  255,   255},
    {"cmdDir5",             120,  1320, 255,   255},
    {"cmdDir1",             120,  1080, 255,   255},
    {"cmdDir3",             360,  840,  255,   255},
    {"cmdStop",             7200, 6000, 855,   615},
    {"cmdDir7",             120,  840,  255,   255},
    {"cmdGo",               6240, 6000, 855,   615},
    {"hsbSpeed",            4440, 6240, 1695,  255},
    {"cmdExit",             8160, 6000, 855,   615},
    {"lblCoverup2",         5640, 50,   975,   615,  kGrey,  kBlack},
    {"lblCoverup1",         1200, 50,   975,   615,  kGrey,  kBlack},
    {"lblHitsSiemens",      7200, 240,  255,   255,  kLight, kBlack},
    {"imgGoSiemens1",       6000, 240,  225,   180},
    {"imgGoSiemens3",       6120, 120,  180,   225},
    {"imgGoSiemens7",       6000, 120,  165,   165},
    {"imgGoSiemens6",       6240, 120,  165,   165},
    {"imgGoSiemens0",       6240, 240,  225,   180},
    {"imgGoSiemens4",       6240, 360,  165,   165},
    {"imgGoSiemens2",       6120, 360,  180,   225},
    {"imgGoSiemens5",       6000, 360,  165,   165},
    {"lblSiemensTitle",     4560, 210,  1095,  375,  kLight, kBlack},
    {"lblTotalHitsSiemens", 7665, 240,  255,   255,  kLight, kBlack},
    {"imgPelkorLogo",       120,  5930, 3285,  675},
    {"lblTotalHitsCitadis", 3225, 240,  255,   255,  kLight, kBlack},
    {"lblHitsCitadis",      2760, 240,  255,   255,  kLight, kBlack},
    {"lblHitsDescCitadis",  2280, 240,  855,   255,  kLight, kBlack},
    {"lblSpeed",            4200, 6240, 495,   255,  kLight, kBlack},
    {"lblCitadisTitle",     120,  210,  1095,  375,  kLight, kBlack},
    {"imgGoCitadis5",       1560, 360,  165,   165},
    {"imgGoCitadis2",       1680, 360,  180,   225},
    {"imgGoCitadis4",       1800, 360,  165,   165},
    {"imgGoCitadis0",       1800, 240,  225,   180},
    {"imgGoCitadis6",       1800, 120,  165,   165},
    {"imgGoCitadis7",       1560, 120,  165,   165},
    {"imgGoCitadis3",       1680, 120,  180,   225},
    {"imgGoCitadis1",       1560, 240,  225,   180},
    {"lblValueDesc",        4560, 6000, 1575,  135,  kLight, kBlack},
    {"imgCitadis",          -480, 3000, 2160,  1365},
    {"lblSpeedDesc",        3600, 6240, 615,   255,  kLight, kBlack},
    {"imgSiemens",          4680, 3360, 2115,  1695},
    {"imgStripBottom",      0,    5760, 17000, 1425},
    {"lblHitsDescSiemens",  6720, 240,  855,   255,  kLight, kBlack},
    {"imgStripTop",         0,    0,    15105, 735},
    {"lblInstructions",     90,   5280, 9090,  495,  kUnset, kWhite},
};

constexpr Designed kSplashAsDesigned[] = {
    {"lblDesc",             2520, 1935, 2055,  255,  kGrey,  kBlack},
    {"imgSplash",           120,  120,  4365,  2145},
};

constexpr Designed kVehiclesLibraryAsDesigned[] = {
    {"imgPix2",             1440, 120,  2625,  1350},
    {"imgPix20",            6360, 4560, 990,   645},
    {"imgPix19",            5400, 4680, 915,   825},
    {"imgPix16",            1200, 4200, 1560,  1080},
    {"imgPix13",            3960, 2760, 1140,  915},
    {"imgPix1",             120,  120,  2205,  1350},
    {"imgPix3",             4080, 240,  1680,  1080},
    {"imgPix5",             0,    1320, 2325,  1350},
    {"imgPix4",             5880, 240,  1020,  645},
    {"imgPix7",             3720, 1680, 930,   645},
    {"imgPix6",             2520, 1680, 1005,  690},
    {"imgPix8",             4800, 1800, 1020,  585},
    {"imgPix15",            120,  4200, 2385,  1350},
    {"imgPix21",            240,  5640, 930,   915},
};
// clang-format on

TEST(WindowDesigns, EveryRowHoldsThePlaceAndColoursItsDesignerChose) {
    struct Window {
        const rf::WindowDesign* design;
        std::span<const Designed> chosen;
    };
    for (const Window& w : {Window{&rockfling::kMainWindowDesign, kMainWindowAsDesigned},
                            Window{&rockfling::kSplashDesign, kSplashAsDesigned},
                            Window{&rockfling::kVehiclesLibraryDesign, kVehiclesLibraryAsDesigned}}) {
        SCOPED_TRACE(std::string(w.design->name));
        std::vector<std::string_view> rows;
        for (const rf::ControlRow& row : w.design->controls)
            if (row.kind != Kind::Timer) rows.push_back(row.name);
        std::vector<std::string_view> chosen;
        for (const Designed& c : w.chosen) chosen.push_back(c.name);
        ASSERT_EQ(rows, chosen) << "the design's controls, in order";

        for (const Designed& c : w.chosen) {
            const auto row = std::ranges::find(w.design->controls, c.name, &rf::ControlRow::name);
            SCOPED_TRACE(std::string(c.name));
            EXPECT_EQ(row->left, c.left);
            EXPECT_EQ(row->top, c.top);
            EXPECT_EQ(row->width, c.width);
            EXPECT_EQ(row->height, c.height);
            EXPECT_EQ(row->fore, c.fore) << std::hex << "fore " << row->fore << ", chosen " << c.fore;
            EXPECT_EQ(row->back, c.back) << std::hex << "back " << row->back << ", chosen " << c.back;
        }
    }
}

// The main window as designed, on its own, to look at its captions.
class MainWindowDesign : public ::testing::Test {
protected:
    void SetUp() override {
        slot.show();
        ASSERT_NE(view(), nullptr);
    }
    void TearDown() override {
        slot.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    rf::QtFormView* view() { return dynamic_cast<rf::QtFormView*>(slot->view()); }
    QRect rect_of(std::string_view name) { return rf::painted_rect(*slot->find(name)); }
    // The rows of `area` with a pixel of another colour than `back`.
    std::vector<int> text_rows(const QImage& screen, const QRect& area, const QColor& back) {
        std::vector<int> rows;
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (count_pixels(screen, [&](const QColor& c) { return c != back; }, {area.left(), y, area.width(), 1}) > 0)
                rows.push_back(y - area.top());
        return rows;
    }

    rf::TestHost host{/*widgets=*/true};
    rf::Runtime rt{host};
    rf::FormSlot slot{rt, rockfling::kMainWindowDesign};
};

TEST_F(MainWindowDesign, TheCoverWrapsItsBlanksAndSaysLoadingOnItsSecondLine) {
    auto& cover = slot->get<rf::Label>("lblCoverup1");
    cover.show();
    const QRect area = rect_of("lblCoverup1");
    cover.set_caption("Loading...");
    const std::vector<int> alone = text_rows(on_screen(view()->window()), area, Qt::black);
    cover.set_caption(rockfling::kCoverCaption);
    const std::vector<int> covered = text_rows(on_screen(view()->window()), area, Qt::black);
    ASSERT_FALSE(alone.empty());
    ASSERT_FALSE(covered.empty()) << "no text in the cover";
    // The same line of text, one line further down.
    const double line = QFontMetricsF(rf::to_qfont({})).lineSpacing();
    const int shift = covered.front() - alone.front();
    EXPECT_EQ(covered.size(), alone.size());
    EXPECT_GT(shift, 0.5 * line);
    EXPECT_LT(shift, 1.5 * line);
}

TEST_F(MainWindowDesign, TheInstructionsWrapIntoTwoLines) {
    const QImage screen = on_screen(view()->window());
    // Its last row lies under the bottom strip (the instructions are the last row of the design).
    QRect area = rect_of("lblInstructions");
    area.setBottom(std::min(area.bottom(), rect_of("imgStripBottom").top() - 1));
    const std::vector<int> rows = text_rows(screen, area, Qt::white);
    ASSERT_FALSE(rows.empty()) << "no text in the instructions";
    // Two lines of text with the gap between them.
    const double line = QFontMetricsF(rf::to_qfont({})).lineSpacing();
    EXPECT_LT(rows.front(), 0.5 * line);
    EXPECT_GT(rows.back(), line);
    EXPECT_LT(rows.back(), 2 * line);
    EXPECT_LT(rows.size(), std::size_t(rows.back() - rows.front() + 1));
}

TEST_F(MainWindowDesign, TheHitsCaptionPutsItsSlashBetweenTheCountAndTheTarget) {
    const QImage screen = on_screen(view()->window());
    const QRect desc = rect_of("lblHitsDescCitadis");
    const QRect count = rect_of("lblHitsCitadis");
    const QRect target = rect_of("lblTotalHitsCitadis");
    ASSERT_LT(count.right(), target.left());
    // The gap between the two, as far as the caption reaches.
    const QRect gap(count.right() + 1, desc.top(), std::min(target.left(), desc.right() + 1) - count.right() - 1,
                    desc.height());
    ASSERT_GT(gap.width(), 0);
    EXPECT_FALSE(text_rows(screen, gap, Qt::black).empty()) << "no slash in the gap";
}

// What the built main window shows: each control at its chosen place in
// whole pixels (15 twips to a pixel), each label painted in its chosen
// colours where no control lies above it.
TEST_F(MainWindowDesign, TheWindowShowsEveryControlWhereAndInTheColoursItsDesignerChose) {
    // The covers are designed hidden; shown here to see their colours. Each
    // label with colours writes a full block, whose inside is wholly inked
    // in its text colour (the captions' own strokes are thinner than a
    // pixel here and there, and smoothed at their edges).
    slot->get<rf::Label>("lblCoverup1").show();
    slot->get<rf::Label>("lblCoverup2").show();
    for (const Designed& c : kMainWindowAsDesigned)
        if (auto* label = dynamic_cast<rf::Label*>(slot->find(c.name)); label && c.fore != kUnset)
            label->set_caption("\u2588\u2588");
    const QImage screen = on_screen(view()->window());
    const QColor window_text = view()->window()->palette().color(QPalette::WindowText);
    const auto px = [](float twips) { return int(std::lround(twips / 15)); };
    const auto pixels = [](const QRect& r) {
        return std::to_string(r.x()) + ", " + std::to_string(r.y()) + " " + std::to_string(r.width()) + " x " +
               std::to_string(r.height());
    };

    QRegion above;  // what the controls before a row cover of the window
    for (const Designed& c : kMainWindowAsDesigned) {
        SCOPED_TRACE(std::string(c.name));
        const rf::Control* control = slot->find(c.name);
        ASSERT_NE(control, nullptr);
        const QWidget* widget = rf::widget_of(*control);
        const QRect shown = widget ? widget->geometry() : rf::painted_rect(*control);
        const QRect chosen(px(c.left), px(c.top), px(c.width), px(c.height));
        EXPECT_EQ(shown, chosen) << "shown at " << pixels(shown) << ", chosen " << pixels(chosen);

        if (c.back != kUnset || c.fore != kUnset) {
            const QRegion free = QRegion(shown) - above;
            ASSERT_FALSE(free.isEmpty());
            const auto count = [&](const QColor& colour) {
                int n = 0;
                for (const QRect& r : free) n += count_colour(screen, colour, r);
                return n;
            };
            if (c.back != kUnset) {
                EXPECT_GT(count(rf::to_qcolor(c.back)), 0) << "no pixel of its background";
            }
            EXPECT_GT(count(c.fore != kUnset ? rf::to_qcolor(c.fore) : window_text), 0)
                << "no pixel of its text colour";
        }
        if (control->visible()) above += shown;
    }
}

}  // namespace
