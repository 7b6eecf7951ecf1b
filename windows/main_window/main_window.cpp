#include "windows/main_window/main_window.h"

#include <string>

#include "rules/direction.h"
#include "rules/play.h"
#include "windows/game.h"

namespace rockfling {

namespace {
template <class T>
std::array<T*, 8> by_code(rf::Form& form, std::string_view prefix) {
    std::array<T*, 8> out{};
    for (std::size_t code = 0; code < out.size(); ++code)
        out[code] = &form.get<T>(std::string(prefix) + std::to_string(code));
    return out;
}
}  // namespace

MainWindow::MainWindow(rf::Form& f)
    : form(f),
      cmdVehiclesShow(f.get<rf::Button>("cmdVehiclesShow")),
      cmdGoSiemens(f.get<rf::Button>("cmdGoSiemens")),
      tmrMix(f.get<rf::Timer>("tmrMix")),
      cmdGoCitadis(f.get<rf::Button>("cmdGoCitadis")),
      cmdAllLevels(f.get<rf::Button>("cmdAllLevels")),
      tmrSiemens(f.get<rf::Timer>("tmrSiemens")),
      cmdStop(f.get<rf::Button>("cmdStop")),
      cmdGo(f.get<rf::Button>("cmdGo")),
      tmrCitadis(f.get<rf::Timer>("tmrCitadis")),
      hsbSpeed(f.get<rf::ScrollBar>("hsbSpeed")),
      cmdExit(f.get<rf::Button>("cmdExit")),
      lblCoverup2(f.get<rf::Label>("lblCoverup2")),
      lblCoverup1(f.get<rf::Label>("lblCoverup1")),
      lblHitsSiemens(f.get<rf::Label>("lblHitsSiemens")),
      lblSiemensTitle(f.get<rf::Label>("lblSiemensTitle")),
      lblTotalHitsSiemens(f.get<rf::Label>("lblTotalHitsSiemens")),
      imgPelkorLogo(f.get<rf::PictureBox>("imgPelkorLogo")),
      lblTotalHitsCitadis(f.get<rf::Label>("lblTotalHitsCitadis")),
      lblHitsCitadis(f.get<rf::Label>("lblHitsCitadis")),
      lblHitsDescCitadis(f.get<rf::Label>("lblHitsDescCitadis")),
      lblSpeed(f.get<rf::Label>("lblSpeed")),
      lblCitadisTitle(f.get<rf::Label>("lblCitadisTitle")),
      lblValueDesc(f.get<rf::Label>("lblValueDesc")),
      imgCitadis(f.get<rf::PictureBox>("imgCitadis")),
      lblSpeedDesc(f.get<rf::Label>("lblSpeedDesc")),
      imgSiemens(f.get<rf::PictureBox>("imgSiemens")),
      imgStripBottom(f.get<rf::PictureBox>("imgStripBottom")),
      lblHitsDescSiemens(f.get<rf::Label>("lblHitsDescSiemens")),
      imgStripTop(f.get<rf::PictureBox>("imgStripTop")),
      lblInstructions(f.get<rf::Label>("lblInstructions")),
      cmdDir(by_code<rf::Button>(f, "cmdDir")),
      imgGoCitadis(by_code<rf::PictureBox>(f, "imgGoCitadis")),
      imgGoSiemens(by_code<rf::PictureBox>(f, "imgGoSiemens")) {}

namespace {

void on_load(Game& g, MainWindow& w) {
    ModVariablesPelkor& v = g.modVariablesPelkor;
    w.tmrMix.set_enabled(true);  // the first tick, half a second on, begins the mix phase
    // The first reference to the library loads it, hidden.
    w.imgCitadis.set_picture(g.library_picture("imgPix2"));
    v.intHitsCitadis = 0;
    v.intHitsSiemens = 0;
    v.intLevelsOpen = 1;
    v.intStep = 50;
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

    w.tmrCitadis.on_timer = [play] { on_vehicle_timer(*play, Vehicle::Citadis); };
    w.tmrSiemens.on_timer = [play] { on_vehicle_timer(*play, Vehicle::Siemens); };
    w.tmrMix.on_timer = [play] { on_mix_timer(*play); };
    w.cmdGo.on_click = [play] { on_start(*play); };
    w.cmdStop.on_click = [play] { on_stop(*play); };
    w.hsbSpeed.on_change = [play] { on_level_change(*play); };
    w.imgCitadis.on_click = [play] { on_vehicle_click(*play, Vehicle::Citadis); };
    w.imgSiemens.on_click = [play] { on_vehicle_click(*play, Vehicle::Siemens); };

    // Developer buttons: hidden in the design and never shown by the game.
    for (std::size_t code = 0; code < w.cmdDir.size(); ++code)
        w.cmdDir[code]->on_click = [&g, code] { g.modVariablesPelkor.intDirCitadis = static_cast<std::int16_t>(code); };
    w.cmdAllLevels.on_click = [&g] { g.modVariablesPelkor.intLevelsOpen = 6; };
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
