#include "rules/main_window_controls.h"

#include <string>

namespace rockfling {

namespace {
template <class T>
std::array<T*, dir::kCount> by_code(rf::Form& form, std::string_view prefix) {
    std::array<T*, dir::kCount> out{};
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

}  // namespace rockfling
