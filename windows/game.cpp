#include "windows/game.h"

#include "runtime/forms/picture_box.h"
#include "windows/main_window/main_window_design.h"
#include "windows/splash/splash.h"
#include "windows/splash/splash_design.h"
#include "windows/vehicles_library/vehicles_library_design.h"

namespace rockfling {

rf::AboutProgram about_game(std::string_view version) {
    return rf::AboutProgram{
        .display_name = "Rockfling",
        .program_name = "rockfling",
        // The name of the installed desktop entry and metainfo file.
        .app_id = "org.rockfling.Rockfling",
        .version = std::string(version),
        .organization_name = "Rockfling",
        .organization_domain = "rockfling.org",
    };
}

Game::Game(rf::Runtime& rt)
    : runtime(rt),
      frmSplashTransport_Pelkor(rt, kSplashDesign, [this](rf::Form& f) { bind_splash(*this, f); }),
      frmTransport_Pelkor(rt, kMainWindowDesign,
                          [this](rf::Form& f) {
                              main_ = std::make_unique<MainWindow>(f);
                              bind_main_window(*this, *main_);
                          }),
      frmTransport_Vehicles(rt, kVehiclesLibraryDesign) {}

Game::~Game() = default;

void Game::start() { frmSplashTransport_Pelkor.show(); }

rf::PictureRef Game::library_picture(std::string_view control) {
    return frmTransport_Vehicles->get<rf::PictureBox>(control).picture();
}

MainWindow& Game::main() {
    frmTransport_Pelkor.get();
    return *main_;
}

}  // namespace rockfling
