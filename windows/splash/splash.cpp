#include "windows/splash/splash.h"

#include "runtime/forms/timer.h"
#include "windows/game.h"

namespace rockfling {

void bind_splash(Game& g, rf::Form& splash) {
    splash.get<rf::Timer>("tmrSplash").on_timer = [&g] {
        g.frmSplashTransport_Pelkor.unload();
        g.frmTransport_Pelkor.show();  // creates it (Load), then shows it (Resize)
    };
}

}  // namespace rockfling
