// The game's window designs on the offscreen platform: the order of their
// rows, and what the main window as designed shows of its captions.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/forms/design.h"
#include "runtime/forms/label.h"
#include "runtime/forms/runtime.h"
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

}  // namespace
