// Design rows the runtime's test windows share.
#pragma once

#include "runtime/forms/design.h"

namespace rockfling::testing {

// A level bar of levels 1 to 10, 200 × 17 pixels, at (left, top) in twips.
constexpr rf::ControlRow level_bar(float left, float top, int value = 1, int tab_index = -1) {
    return {.kind = rf::Kind::ScrollBar,
            .name = "hsbLevel",
            .left = left,
            .top = top,
            .width = 3000,
            .height = 255,
            .min = 1,
            .max = 10,
            .value = value,
            .tab_index = tab_index};
}

}  // namespace rockfling::testing
