#include "runtime/forms/button.h"

#include "runtime/forms/form.h"

namespace rf {

Button::Button(Form& form, const ControlRow& row)
    : Control(form, row),
      caption_(shown_text(form.design(), row.caption, row.flags)),
      enabled_((row.flags & kDisabled) == 0) {}

void Button::set_caption(std::string_view text) {
    if (text == caption_) return;
    caption_.assign(text);
    changed(Aspect::Caption);
}

void Button::set_enabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    changed(Aspect::Enabled);
}

void Button::click() {
    if (!visible() || !enabled_) return;
    raise(on_click);
}

}  // namespace rf
