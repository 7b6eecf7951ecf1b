// The hits read-out's word and slash are drawn apart, so that the word may
// be translated while the slash keeps its place between the count and the
// target. In English the label must show the very pixels of the one caption
// "Hits:      /" it was drawn as, at every scale.
#include <QPainter>
#include <QStyle>

#include "runtime/qt/convert.h"
#include "screen_fixture.h"
#include "windows/main_window/main_window_design.h"

namespace rockfling::testing {
namespace {

using HitsCaption = OnScreenTest;

TEST_F(HitsCaption, TheEnglishReadOutShowsThePixelsOfItsOneCaption) {
    const QImage now = shot();
    for (const auto& [desc, count, target] :
         {std::tuple{&w().lblHitsDescCitadis, &w().lblHitsCitadis, &w().lblTotalHitsCitadis},
          std::tuple{&w().lblHitsDescSiemens, &w().lblHitsSiemens, &w().lblTotalHitsSiemens}}) {
        SCOPED_TRACE(desc->name() + " at scale " + std::to_string(scale()));
        ASSERT_EQ(desc->caption(), kHitsDescCaption);
        // The label as the one caption drew it, over the window as it is.
        QImage before = now;
        {
            QPainter p(&before);
            const QRect r = rf::to_px_rect(*desc);
            p.fillRect(r, rf::to_qcolor(desc->design().back));
            p.setFont(rf::to_qfont(desc->design().font));
            p.setPen(rf::to_qcolor(desc->design().fore));
            window()->style()->drawItemText(&p, r, Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight,
                                            window()->palette(), true, QString::fromUtf8(kHitsDescCaption.data()),
                                            QPalette::NoRole);
        }
        // Compared where no label drawn above it covers it.
        const QRect area = device_rect(*desc), over1 = device_rect(*count), over2 = device_rect(*target);
        int differ = 0, compared = 0, ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (over1.contains(x, y) || over2.contains(x, y)) continue;
                ++compared;
                if (qGray(now.pixel(x, y)) > 64) ++ink;
                if (now.pixel(x, y) != before.pixel(x, y)) ++differ;
            }
        EXPECT_GT(compared, 0);
        EXPECT_GT(ink, 20) << "the word and the slash are drawn";
        EXPECT_EQ(differ, 0) << "pixels unlike the one caption's";
    }
}

}  // namespace
}  // namespace rockfling::testing
