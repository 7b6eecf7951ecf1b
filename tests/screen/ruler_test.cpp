// The level scroll bar and the tick labels printed above it: the thumb is
// square, as the design assumes, and at every level it stands under that
// level's digit.
#include <QScrollBar>
#include <QStyle>
#include <vector>

#include "screen_fixture.h"

namespace rockfling::testing {
namespace {

// The horizontal extents (device pixels, right edge exclusive) of each run
// of columns holding light ink on the ruler's black ground.
std::vector<std::pair<int, int>> ink_runs(const QImage& image, const QRect& area) {
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int x = area.left(); x <= area.right() + 1; ++x) {
        bool ink = false;
        if (x <= area.right())
            for (int y = area.top(); y <= area.bottom() && !ink; ++y) ink = qGray(image.pixel(x, y)) > 64;
        if (ink && start < 0) start = x;
        if (!ink && start >= 0) {
            runs.emplace_back(start, x);
            start = -1;
        }
    }
    return runs;
}

class Ruler : public OnScreenTest {
protected:
    QScrollBar* bar() { return qobject_cast<QScrollBar*>(widget(w().hsbSpeed)); }
    // The thumb's place on the window (logical pixels) at the bar's value.
    QRectF thumb() {
        QScrollBar* b = bar();
        const QRect r = rf::scroll_bar_part(*b, QStyle::SC_ScrollBarSlider);
        return QRectF(r.translated(b->pos()));
    }
};

TEST_F(Ruler, TheThumbIsASquareAsTallAsTheBar) {
    const QRectF t = thumb();
    EXPECT_EQ(t.width(), bar()->height());
    EXPECT_EQ(t.height(), bar()->height());
}

TEST_F(Ruler, EachDigitStandsOverTheThumbAtItsLevel) {
    game->modVariablesPelkor.intLevelsOpen = 6;
    const QRect ruler = device_rect(w().lblValueDesc);
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level << " at scale " << scale());
        act([&] { w().hsbSpeed.set_value(level); });
        ASSERT_EQ(bar()->value(), level);
        const auto digits = ink_runs(shot(), ruler);
        ASSERT_EQ(digits.size(), 6u) << "six digits on the ruler";
        const double digit = (digits[level - 1].first + digits[level - 1].second) / 2.0;
        const double centre = thumb().center().x() * scale();
        EXPECT_LE(std::abs(digit - centre), 1.0) << "digit at " << digit << ", thumb at " << centre;
    }
}

}  // namespace
}  // namespace rockfling::testing
