// A picture control. Without Stretch it takes its picture's own size
// (pixels x 15 twips) on every assignment; with Stretch the picture is scaled
// to the control. Assigning a picture shares it.
#pragma once

#include "runtime/forms/control.h"
#include "runtime/forms/image.h"

namespace rf {

class PictureBox : public Control {
public:
    PictureBox(Form& form, const ControlRow& row);

    const PictureRef& picture() const { return picture_; }
    void set_picture(PictureRef picture);
    bool stretch() const { return (design().flags & kStretch) != 0; }

    std::function<void()> on_click;
    // A click by the player; a hidden picture takes none (also when it was
    // hidden between the press and the release).
    void click() {
        if (visible()) raise(on_click);
    }

private:
    PictureRef picture_;
};

}  // namespace rf
