// The main window's controls that the rules and the window's handlers use,
// bound by name once when the window is built.
#pragma once

#include <array>

#include "rules/direction.h"
#include "runtime/forms/button.h"
#include "runtime/forms/form.h"
#include "runtime/forms/label.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/scroll_bar.h"
#include "runtime/forms/timer.h"

namespace rockfling {

struct MainWindow {
    explicit MainWindow(rf::Form& form);

    rf::Form& form;
    rf::Button& cmdVehiclesShow;
    rf::Button& cmdGoSiemens;
    rf::Timer& tmrMix;
    rf::Button& cmdGoCitadis;
    rf::Button& cmdAllLevels;
    rf::Timer& tmrSiemens;
    rf::Button& cmdStop;
    rf::Button& cmdGo;
    rf::Timer& tmrCitadis;
    rf::ScrollBar& hsbSpeed;
    rf::Button& cmdExit;
    rf::Label& lblCoverup2;
    rf::Label& lblCoverup1;
    rf::Label& lblHitsSiemens;
    rf::Label& lblSiemensTitle;
    rf::Label& lblTotalHitsSiemens;
    rf::PictureBox& imgPelkorLogo;
    rf::Label& lblTotalHitsCitadis;
    rf::Label& lblHitsCitadis;
    rf::Label& lblHitsDescCitadis;
    rf::Label& lblSpeed;
    rf::Label& lblCitadisTitle;
    rf::Label& lblValueDesc;
    rf::PictureBox& imgCitadis;
    rf::Label& lblSpeedDesc;
    rf::PictureBox& imgSiemens;
    rf::PictureBox& imgStripBottom;
    rf::Label& lblHitsDescSiemens;
    rf::PictureBox& imgStripTop;
    rf::Label& lblInstructions;
    // Indexed by direction code (rules/direction.h): cmdDir0 … cmdDir7,
    // imgGoCitadis0 … 7, imgGoSiemens0 … 7.
    std::array<rf::Button*, dir::kCount> cmdDir;
    std::array<rf::PictureBox*, dir::kCount> imgGoCitadis;
    std::array<rf::PictureBox*, dir::kCount> imgGoSiemens;
};

}  // namespace rockfling
