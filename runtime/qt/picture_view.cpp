#include "runtime/qt/picture_view.h"

#include <QPainter>
#include <QRegion>
#include <cmath>

#include "runtime/qt/deliver.h"
#include "runtime/qt/pixels.h"

namespace rf {

PictureView::PictureView(FormWidget& window, PictureBox& c)
    : PaintedView(window, c),
      picture_(c.picture()),
      stretch_(c.stretch()),
      cross_pointer_((c.design().flags & kCrossPointer) != 0) {}

void PictureView::click() {
    auto& c = static_cast<PictureBox&>(control_);
    deliver(c, [&c] { c.click(); });
}

void PictureView::paint(QPainter& p) const {
    const QRect& r = rect();
    const QBrush& back = window_.palette().window();
    if (!picture_) {
        p.fillRect(r, back);
        return;
    }
    const qreal dpr = window_.devicePixelRatioF();
    const QPixmap& pm = picture_->pixels().for_screen(dpr);
    // At a fractional scale no source matches the screen's pixels: scale the
    // sharpest one smoothly rather than dropping or doubling its pixels.
    const bool smooth = stretch_ || dpr != std::floor(dpr);
    if (smooth) p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (stretch_) {
        p.drawPixmap(r, pm);
    } else {
        // At its own size from the top left corner, the rest of the control
        // in the window's colour. Where the picture is transparent, what lies
        // beneath it shows through.
        const QRect own(r.topLeft(), pm.deviceIndependentSize().toSize());
        if (!own.contains(r)) {
            if (pm.hasAlphaChannel())
                for (const QRect& part : QRegion(r) - QRegion(own)) p.fillRect(part, back);
            else
                p.fillRect(r, back);
        }
        if (r.contains(own)) {
            p.drawPixmap(r.topLeft(), pm);
        } else {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
            p.drawPixmap(r.topLeft(), pm);
            p.restore();
        }
    }
    if (smooth) p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

bool PictureView::take_content(Aspect what) {
    if (what != Aspect::Picture) return false;
    picture_ = static_cast<const PictureBox&>(control_).picture();
    return true;
}

}  // namespace rf
