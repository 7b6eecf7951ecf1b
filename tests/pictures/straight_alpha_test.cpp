// The icons are drawn premultiplied and written with straight alpha. The
// conversion is the generator's own, so the icons come out the same on every
// machine: Qt's conversion rounded a channel half-way between two levels up
// on one processor and down on another.

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>

#include "tools/pictures/picture_files.h"

namespace {

QRgb straight(QRgb premultiplied) {
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    one.setPixel(0, 0, premultiplied);
    const QImage out = pictures::straight_alpha(one);
    EXPECT_EQ(out.format(), QImage::Format_ARGB32);
    return out.pixel(0, 0);
}

struct Case {
    QRgb premultiplied;
    QRgb expected;
};

TEST(StraightAlpha, RoundsToTheNearestLevelAndHalfWayUp) {
    const Case cases[] = {
        {qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 0)},
        {qRgba(217, 42, 42, 255), qRgba(217, 42, 42, 255)},
        {qRgba(1, 1, 1, 1), qRgba(255, 255, 255, 1)},
        // The icon's red rim: green and blue lie exactly half-way (42.5).
        {qRgba(107, 21, 21, 126), qRgba(217, 43, 43, 126)},
        {qRgba(86, 17, 17, 102), qRgba(215, 43, 43, 102)},
        {qRgba(214, 42, 42, 252), qRgba(217, 43, 43, 252)},
        // Not half-way: 21 * 255 / 125 = 42.84 and 21 * 255 / 127 = 42.17.
        {qRgba(0, 21, 0, 125), qRgba(0, 43, 0, 125)},
        {qRgba(0, 21, 0, 127), qRgba(0, 42, 0, 127)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(straight(c.premultiplied), c.expected)
            << std::hex << "premultiplied 0x" << c.premultiplied << " gave 0x" << straight(c.premultiplied);
}

// No level is lost: premultiplying the result again gives back every
// premultiplied level at every alpha.
TEST(StraightAlpha, PremultipliedAgainGivesBackEveryLevel) {
    QImage all(256, 256, QImage::Format_ARGB32_Premultiplied);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) all.setPixel(c, a, c <= a ? qRgba(c, c, a - c, a) : qRgba(0, 0, 0, 0));
    const QImage out = pictures::straight_alpha(all);
    int lost = 0;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            if (qPremultiply(out.pixel(c, a)) != all.pixel(c, a)) ++lost;
    EXPECT_EQ(lost, 0);
}

}  // namespace
