// A picture control on the Qt side: painted by its window, clicked through it.
#pragma once

#include "runtime/forms/picture_box.h"
#include "runtime/qt/painted_view.h"

namespace rf {

class PictureView final : public PaintedView {
public:
    PictureView(FormWidget& window, PictureBox& c);

    bool clickable() const override { return true; }
    bool cross_pointer() const override { return cross_pointer_; }
    void click() override;
    void paint(QPainter& p) const override;

protected:
    bool take_content(Aspect what) override;

private:
    PictureRef picture_;
    bool stretch_;
    bool cross_pointer_;
};

}  // namespace rf
