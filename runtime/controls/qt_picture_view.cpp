#include "runtime/controls/qt_picture_view.h"

#include <QAccessibleActionInterface>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "runtime/controls/qt_pixels.h"

namespace rf {

PictureView::PictureView(FormWidget& window, PictureBox& c)
    : PaintedView(window, c),
      picture_(c.picture()),
      stretch_(c.stretch()),
      cross_((c.design().flags & kCrossPointer) != 0) {}

void PictureView::click() {
    auto& c = static_cast<PictureBox&>(c_);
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
    picture_ = static_cast<const PictureBox&>(c_).picture();
    return true;
}

// Assistive technology --------------------------------------------------

namespace {

// A picture for assistive technology: a graphic named by its design. One
// with a Click handler can be pressed, which clicks it through the runtime
// as the mouse does, from the event loop (a hidden picture takes no click
// either way).
class PictureAccessible final : public PaintedAccessible, public QAccessibleActionInterface {
public:
    using PaintedAccessible::PaintedAccessible;

    QAccessible::Role role() const override { return QAccessible::Graphic; }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && pressable()) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return pressable() ? QStringList{pressAction()} : QStringList{}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && pressable()) view_.window().click_later(&view_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool pressable() const { return static_cast<const PictureBox&>(view_.control()).on_click != nullptr; }
};

}  // namespace

QAccessibleInterface* PictureView::make_accessible() { return new PictureAccessible(*this); }

}  // namespace rf
