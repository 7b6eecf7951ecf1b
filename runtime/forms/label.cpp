#include "runtime/forms/label.h"

#include "runtime/forms/form.h"

namespace rf {

Label::Label(Form& form, const ControlRow& row)
    : Control(form, row), caption_(shown_text(form.design(), row.caption, row.flags)) {}

void Label::set_caption(std::string_view text) {
    if (text == caption_) return;
    caption_.assign(text);
    changed(Aspect::Caption);
}

}  // namespace rf
