// A push button. A disabled button ignores the mouse.
#pragma once

#include <string_view>

#include "runtime/forms/control.h"

namespace rf {

class Button : public Control {
public:
    Button(Form& form, const ControlRow& row);

    const std::string& caption() const { return caption_; }
    void set_caption(std::string_view text);
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);

    std::function<void()> on_click;
    // A click by the player: nothing happens while hidden or disabled.
    void click();

private:
    std::string caption_;
    bool enabled_;
};

}  // namespace rf
