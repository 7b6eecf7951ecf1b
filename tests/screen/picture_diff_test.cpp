// The comparison that judges the README's screenshot looks at what a player
// sees: the same window drawn again passes, and each change a player would
// notice fails, however small: a control a pixel over, a caption with
// another digit or letter, a colour a few levels off.
#include <QPainter>
#include <cstdio>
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
    std::printf("%s:\n%s", fault.name, qPrintable(d.describe()));  // the figures, to see the margin
}

// A speck of ink set a pixel higher by another font renderer is no change;
// the same speck gone, a stroke moved along its length, or a speck moved two
// pixels is. Drawn on the dark bar's colour, in the light grey of its text.
struct Speck {
    const char* name;
    std::function<void(QImage&)> change;
    bool same;
};

void PrintTo(const Speck& s, std::ostream* os) { *os << s.name; }

class Specks : public ::testing::TestWithParam<Speck> {};

// An "i" of a small bold font: a dot of two rows, the lower one faint, over
// a stem.
QImage small_i() {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int x = 10; x <= 11; ++x) {
        image.setPixel(x, 8, qRgb(224, 224, 224));
        image.setPixel(x, 9, qRgb(119, 119, 119));
        for (int y = 11; y <= 17; ++y) image.setPixel(x, y, qRgb(224, 224, 224));
    }
    return image;
}

TEST_P(Specks, AreJudgedAsAPlayerSeesThem) {
    const Speck& s = GetParam();
    const QImage before = small_i();
    QImage after = before.copy();
    s.change(after);
    const auto d = pictures::compare(before, after);
    EXPECT_EQ(d.same(), s.same) << d.describe().toStdString();
    if (s.same) {
        EXPECT_GT(d.shapes.moved, 0) << "nothing differed: the case tests nothing";
    }
    std::printf("%s:\n%s", s.name, qPrintable(d.describe()));
}

INSTANTIATE_TEST_SUITE_P(InkMoved, Specks,
                         ::testing::Values(
                             // The faint row above the dot instead of below it (Qt 6.11 and Qt 6.4).
                             Speck{"DotHalfAPixelHigher",
                                   [](QImage& i) {
                                       for (int x = 10; x <= 11; ++x) {
                                           i.setPixel(x, 7, qRgb(119, 119, 119));
                                           i.setPixel(x, 9, qRgb(0, 0, 0));
                                       }
                                   },
                                   true},
                             Speck{"DotGone",
                                   [](QImage& i) {
                                       for (int x = 10; x <= 11; ++x)
                                           for (int y = 8; y <= 9; ++y) i.setPixel(x, y, qRgb(0, 0, 0));
                                   },
                                   false},
                             Speck{"DotTwoPixelsHigher",
                                   [](QImage& i) {
                                       for (int x = 10; x <= 11; ++x) {
                                           i.setPixel(x, 6, qRgb(224, 224, 224));
                                           i.setPixel(x, 7, qRgb(119, 119, 119));
                                           i.setPixel(x, 8, qRgb(0, 0, 0));
                                           i.setPixel(x, 9, qRgb(0, 0, 0));
                                       }
                                   },
                                   false},
                             Speck{"StemOnePixelRight",
                                   [](QImage& i) {
                                       for (int y = 11; y <= 17; ++y) {
                                           i.setPixel(10, y, qRgb(0, 0, 0));
                                           i.setPixel(12, y, qRgb(224, 224, 224));
                                       }
                                   },
                                   false}),
                         [](const ::testing::TestParamInfo<Speck>& info) { return std::string(info.param.name); });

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
