// The embedded pictures (":/<name>"), as the program's host loads them.
#pragma once

#include <string_view>

#include "runtime/forms/image.h"

namespace rf {

// Loads ":/<name>" and its "@2x" sibling, if there is one, once: later
// calls share it while anything holds it. Its size comes from the file's
// header; its pixels are decoded when it is first drawn.
PictureRef load_embedded_picture(std::string_view name);

}  // namespace rf
