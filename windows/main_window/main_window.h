// The handlers of the main window's own events, and the binding of every
// handler of the window onto its controls.
#pragma once

#include "rules/main_window_controls.h"

namespace rockfling {

class Game;

// Hooks every handler of the main window onto its controls.
void bind_main_window(Game& game, MainWindow& w);

}  // namespace rockfling
