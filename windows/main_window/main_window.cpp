#include "windows/main_window/main_window.h"

#include <string>

#include "rules/direction.h"
#include "rules/levels.h"
#include "rules/play.h"
#include "windows/game.h"

namespace rockfling {

namespace {

void on_load(Game& g, MainWindow& w) {
    ModVariablesPelkor& v = g.modVariablesPelkor;
    w.tmrMix.set_enabled(true);  // the first tick, half a second on, begins the mix phase
    // The first reference to the library loads it, hidden.
    w.imgCitadis.set_picture(g.library_picture("imgPix2"));
    v.intHitsCitadis = 0;
    v.intHitsSiemens = 0;
    v.intLevelsOpen = 1;
    v.intStep = kPlayStep;
    v.intDirCitadis = dir::kLeft;
    v.intDirSiemens = dir::kLeft;
}

// The bottom row keeps its distance from the window's lower edge; nothing
// else moves. Offsets are from the outer height: 7200 gives the design tops.
void on_resize(MainWindow& w) {
    const float h = w.form.height();
    w.imgStripBottom.set_top(h - w.imgStripBottom.height());
    w.lblValueDesc.set_top(h - 1200);
    w.lblSpeedDesc.set_top(h - 960);
    w.lblSpeed.set_top(h - 960);
    w.hsbSpeed.set_top(h - 960);
    w.cmdGo.set_top(h - 1200);
    w.cmdStop.set_top(h - 1200);
    w.cmdExit.set_top(h - 1200);
    w.imgPelkorLogo.set_top(h - 1270);
}

}  // namespace

void bind_main_window(Game& g, MainWindow& w) {
    auto play = std::make_shared<Play>(
        Play{g.runtime, w, g.modVariablesPelkor, [&g](std::string_view name) { return g.library_picture(name); }});

    w.form.on_load = [&g, &w] { on_load(g, w); };
    w.form.on_resize = [&w] { on_resize(w); };
    w.form.on_unload = [&g] {
        g.frmTransport_Vehicles.unload();
        g.runtime.end();
    };
    w.cmdExit.on_click = [&g] { g.runtime.end(); };

    w.tmrCitadis.on_timer = [play] { on_vehicle_timer(*play, Vehicle::One); };
    w.tmrSiemens.on_timer = [play] { on_vehicle_timer(*play, Vehicle::Two); };
    w.tmrMix.on_timer = [play] { on_mix_timer(*play); };
    w.cmdGo.on_click = [play] { on_start(*play); };
    w.cmdStop.on_click = [play] { on_stop(*play); };
    w.hsbSpeed.on_change = [play] { on_level_change(*play); };
    w.imgCitadis.on_click = [play] { on_vehicle_click(*play, Vehicle::One); };
    w.imgSiemens.on_click = [play] { on_vehicle_click(*play, Vehicle::Two); };

    // Developer buttons: hidden in the design and never shown by the game.
    for (std::size_t code = 0; code < w.cmdDir.size(); ++code)
        w.cmdDir[code]->on_click = [&g, code] { g.modVariablesPelkor.intDirCitadis = static_cast<std::int16_t>(code); };
    w.cmdAllLevels.on_click = [&g] { g.modVariablesPelkor.intLevelsOpen = kLastLevel; };
    w.cmdGoCitadis.on_click = [&w] {
        w.imgCitadis.show();
        w.tmrCitadis.set_enabled(true);
    };
    w.cmdGoSiemens.on_click = [&w] {
        w.imgSiemens.show();
        w.tmrSiemens.set_enabled(true);
    };
    w.cmdVehiclesShow.on_click = [&g] { g.frmTransport_Vehicles.show(); };
}

}  // namespace rockfling
