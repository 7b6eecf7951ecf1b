// A lit direction arrow sits on the top band without a box around it: where
// the arrow has no ink, the band shows through in its own colours.
#include <algorithm>

#include "screen_fixture.h"

namespace rockfling::testing {
namespace {

int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

using Arrows = OnScreenTest;

TEST_F(Arrows, TheBandShowsAroundEveryLitArrow) {
    for (auto* compass : {&w().imgGoCitadis, &w().imgGoSiemens})
        for (rf::PictureBox* arrow : *compass) {
            SCOPED_TRACE(::testing::Message() << arrow->name() << " at scale " << scale());
            ASSERT_FALSE(arrow->visible());
            const QImage band = shot();
            act([arrow] { arrow->show(); });
            const QImage lit = shot();
            act([arrow] { arrow->hide(); });

            const QRect r = device_rect(*arrow);
            // The arrows point to their edges, never into their corners.
            for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                EXPECT_LE(difference(lit.pixel(corner), band.pixel(corner)), 3)
                    << "at " << corner.x() << ", " << corner.y() << ": band " << qGray(band.pixel(corner)) << ", lit "
                    << qGray(lit.pixel(corner));
            EXPECT_NE(lit.copy(r), band.copy(r)) << "the arrow doesn't show";
        }
}

}  // namespace
}  // namespace rockfling::testing
