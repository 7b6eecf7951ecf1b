// A text label; its caption is often game state that handlers read back.
#pragma once

#include <string_view>

#include "runtime/forms/control.h"

namespace rf {

class Label : public Control {
public:
    Label(Form& form, const ControlRow& row);

    const std::string& caption() const { return caption_; }
    void set_caption(std::string_view text);

private:
    std::string caption_;
};

}  // namespace rf
