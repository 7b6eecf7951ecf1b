#include "runtime/forms/label.h"

namespace rf {

Label::Label(Form& form, const ControlRow& row) : Control(form, row), caption_(row.caption) {}

void Label::set_caption(std::string_view text) {
    if (text == caption_) return;
    caption_.assign(text);
    changed(Aspect::Caption);
}

}  // namespace rf
