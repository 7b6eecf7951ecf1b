#include "runtime/forms/picture_box.h"

#include "runtime/forms/runtime.h"

namespace rf {

PictureBox::PictureBox(Form& form, const ControlRow& row) : Control(form, row) {
    if (!row.picture.empty()) picture_ = form.runtime().host().load_picture(row.picture);
}

void PictureBox::set_picture(PictureRef picture) {
    const bool same = picture == picture_;
    picture_ = std::move(picture);
    // Without Stretch the control takes the picture's size on every
    // assignment, even of the picture it already shows.
    if (!stretch() && picture_) {
        set_width(static_cast<float>(picture_->width_px()) * kTwipsPerPixel);
        set_height(static_cast<float>(picture_->height_px()) * kTwipsPerPixel);
    }
    if (!same) changed(Aspect::Picture);
}

}  // namespace rf
