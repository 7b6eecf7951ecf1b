// The comparison that judges the README's screenshot looks at what a player
// sees: the same window drawn again passes, and each change a player would
// notice fails, however small: a control a pixel over, a caption with
// another digit or letter, a colour a few levels off.
#include <QPainter>
#include <functional>

#include "screen_fixture.h"
#include "tools/picture_diff/picture_diff.h"

namespace rockfling::testing {
namespace {

namespace pictures = rockfling::pictures;

struct Fault {
    const char* name;
    // Changes the game's controls (a handler), or else the picture itself.
    std::function<void(MainWindow&)> in_game;
    std::function<void(QImage&, const QRect& counter)> in_picture;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class WhatAPlayerSees : public OnScreenTest, public ::testing::WithParamInterface<Fault> {};

TEST_F(OnScreenTest, TheSameWindowDrawnAgainShowsTheSame) {
    const QImage before = shot();
    act([&] { w().lblHitsCitadis.set_caption("3"); });
    act([&] { w().lblHitsCitadis.set_caption("0"); });
    const auto d = pictures::compare(before, shot());
    EXPECT_TRUE(d.same()) << d.describe().toStdString();
    EXPECT_EQ(d.shapes.worst, 0);
}

TEST_P(WhatAPlayerSees, AChangeShows) {
    const Fault& fault = GetParam();
    const QImage before = shot();
    QImage after;
    if (fault.in_game) {
        act([&] { fault.in_game(w()); });
        after = shot();
    } else {
        after = before.copy();
        fault.in_picture(after, device_rect(w().lblHitsCitadis));
    }
    const auto d = pictures::compare(before, after);
    EXPECT_FALSE(d.same()) << fault.name << " passes: " << d.describe().toStdString();
}

constexpr float kPixel = 15;  // twips

INSTANTIATE_TEST_SUITE_P(
    Faults, WhatAPlayerSees,
    ::testing::Values(
        Fault{"StartMovedOnePixelRight", [](MainWindow& w) { w.cmdGo.set_left(w.cmdGo.left() + kPixel); }, {}},
        Fault{"HitCounterMovedOnePixelDown",
              [](MainWindow& w) { w.lblHitsCitadis.set_top(w.lblHitsCitadis.top() + kPixel); },
              {}},
        Fault{"HitCountReadsOneMore", [](MainWindow& w) { w.lblHitsCitadis.set_caption("1"); }, {}},
        Fault{"StopCaptionOneLetterOff", [](MainWindow& w) { w.cmdStop.set_caption("Stob"); }, {}},
        // The hit counter's black box drawn 8 levels lighter in one channel.
        Fault{"CounterBoxEightLevelsBluer",
              {},
              [](QImage& image, const QRect& counter) {
                  for (int y = counter.top(); y <= counter.bottom(); ++y)
                      for (int x = counter.left(); x <= counter.right(); ++x) {
                          const QRgb c = image.pixel(x, y);
                          if (c == qRgb(0, 0, 0)) image.setPixel(x, y, qRgb(0, 0, 8));
                      }
              }}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rockfling::testing
