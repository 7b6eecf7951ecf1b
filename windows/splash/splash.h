// The splash window's one handler: after three seconds it hands over to the
// main window.
#pragma once

#include "runtime/forms/form.h"

namespace rockfling {

class Game;

void bind_splash(Game& game, rf::Form& splash);

}  // namespace rockfling
