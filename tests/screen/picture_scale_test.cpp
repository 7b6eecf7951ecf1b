// Pictures at every scale: at whole scales each pixel of the sharpest source
// lands on a pixel of the screen; at fractional ones the sharpest source is
// scaled smoothly, never by dropping or doubling pixels. The picture keeps
// its place and size in logical pixels whatever the scale.
#include <QImage>
#include <QRect>
#include <cmath>

#include "screen_fixture.h"

namespace rockfling::testing {
namespace {

// Mean difference per channel between two images of one size.
double mean_difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

using Pictures = OnScreenTest;

TEST_F(Pictures, AVehicleIsDrawnFromItsSharpestSourceAtEveryScale) {
    rf::PictureBox& vehicle = w().imgCitadis;
    // Two logical pixels are a whole number of device pixels at 1, 1.5 and 2.
    act([&] {
        vehicle.set_left(40 * 15);
        vehicle.set_top(100 * 15);
        vehicle.show();
    });
    ASSERT_EQ(rf::painted_rect(vehicle), QRect(40, 100, 175, 90)) << "the picture moved or changed size";

    const qreal s = scale();
    const QImage source(s > 1 ? QStringLiteral(":/imgPix2@2x.bmp") : QStringLiteral(":/imgPix2.bmp"));
    ASSERT_FALSE(source.isNull());
    const QSize device(int(std::lround(175 * s)), int(std::lround(90 * s)));
    const QImage drawn = shot().copy(QRect(QPoint(int(std::lround(40 * s)), int(std::lround(100 * s))), device));
    const QImage fmt = source.convertToFormat(drawn.format());
    if (source.size() == device) {
        EXPECT_EQ(drawn, fmt) << "at a whole scale the source's pixels are the screen's";
    } else {
        const QImage smooth = fmt.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage blocky = fmt.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const double off_smooth = mean_difference(drawn, smooth), off_blocky = mean_difference(drawn, blocky);
        EXPECT_LT(off_smooth, off_blocky / 2) << "drawn by dropping and doubling pixels";
    }
}

}  // namespace
}  // namespace rockfling::testing
