// The whole program: its three windows, created on first reference, and the
// shared game state. start() opens the splash window.
#pragma once

#include <memory>
#include <string_view>

#include "rules/state/mod_variables_pelkor.h"
#include "runtime/forms/form.h"
#include "runtime/forms/image.h"
#include "runtime/forms/runtime.h"
#include "runtime/services/about.h"
#include "windows/main_window/main_window.h"

namespace rockfling {

// Who the game is, for the runtime, the command line and the desktop;
// `version` is the build's.
rf::AboutProgram about_game(std::string_view version);

class Game {
public:
    explicit Game(rf::Runtime& runtime);
    ~Game();

    void start();

    // The picture of one of the library window's controls; the first
    // reference loads the (hidden) library window.
    rf::PictureRef library_picture(std::string_view control);

    // The main window's controls; loads the window on first use.
    MainWindow& main();

    rf::Runtime& runtime;
    ModVariablesPelkor modVariablesPelkor;
    rf::FormSlot frmSplashTransport_Pelkor;
    rf::FormSlot frmTransport_Pelkor;
    rf::FormSlot frmTransport_Vehicles;

private:
    std::unique_ptr<MainWindow> main_;
};

}  // namespace rockfling
