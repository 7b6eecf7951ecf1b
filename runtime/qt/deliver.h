// The one gate from the player to the runtime: the mouse, the keys and
// assistive technology all pass it.
#pragma once

#include <functional>
#include <utility>

#include "runtime/forms/control.h"
#include "runtime/forms/form.h"
#include "runtime/forms/runtime.h"

namespace rf {

// Whether input to the control's window is refused: the program has ended,
// or a message box is open over every window, as the mouse finds it.
inline bool input_blocked(const Control& c) {
    const Runtime& rt = c.form().runtime();
    return rt.ended() || rt.box_open();
}

// Routes a widget's input into the runtime: every way in (mouse, keys,
// assistive technology) comes through here, and is checked here when the
// work runs, not only when it was asked for. False if it was refused.
template <class F>
bool deliver(const Control& c, F&& f) {
    if (input_blocked(c)) return false;
    c.form().runtime().dispatch(std::function<void()>(std::forward<F>(f)));
    return true;
}

}  // namespace rf
