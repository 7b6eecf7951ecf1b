#include "rules/vehicle.h"

#include "rules/direction.h"
#include "runtime/forms/runtime.h"
#include "runtime/services/convert.h"
#include "runtime/services/text.h"

namespace rockfling {

VehicleSlot vehicle1_slot(MainWindow& window, ModVariablesPelkor& state) {
    return {window.imgCitadis,          window.tmrCitadis,      window.lblHitsCitadis,
            window.lblTotalHitsCitadis, window.imgGoCitadis,    state.intHitsCitadis,
            state.intRollCitadis,       state.intNewDirCitadis, state.intDirCitadis};
}

VehicleSlot vehicle2_slot(MainWindow& window, ModVariablesPelkor& state) {
    return {window.imgSiemens,          window.tmrSiemens,      window.lblHitsSiemens,
            window.lblTotalHitsSiemens, window.imgGoSiemens,    state.intHitsSiemens,
            state.intRollSiemens,       state.intNewDirSiemens, state.intDirSiemens};
}

namespace {

// Positions are single precision; each move is worked out in double
// precision from the control's current value and stored back.
void shift_left(rf::PictureBox& img, double by) {
    img.set_left(static_cast<float>(static_cast<double>(img.left()) + by));
}
void shift_top(rf::PictureBox& img, double by) { img.set_top(static_cast<float>(static_cast<double>(img.top()) + by)); }

void light(VehicleSlot& slot, int code) {
    if (code >= 0 && code < dir::kCount) slot.imgGo[static_cast<std::size_t>(code)]->show();
}

// The move of one tick in the given heading. Diagonals change Top first and Left
// second.
void step_in_direction(rf::PictureBox& img, int heading, std::int16_t step) {
    const double diag = step * 0.9;
    switch (heading) {
        case dir::kRight: shift_left(img, step); break;
        case dir::kLeft: shift_left(img, -step); break;
        case dir::kDown: shift_top(img, step); break;
        case dir::kUp: shift_top(img, -step); break;
        case dir::kDownRight: shift_top(img, diag), shift_left(img, diag); break;
        case dir::kDownLeft: shift_top(img, diag), shift_left(img, -diag); break;
        case dir::kUpRight: shift_top(img, -diag), shift_left(img, diag); break;
        case dir::kUpLeft: shift_top(img, -diag), shift_left(img, -diag); break;
        default: break;  // an unknown heading stands still
    }
}

}  // namespace

void move_vehicle(rf::Runtime& rt, const MainWindow& window, VehicleSlot& slot, std::int16_t step) {
    for (rf::PictureBox* arrow : slot.imgGo) arrow->hide();

    // Keep going (50 chances in 51) or turn to a candidate heading. The
    // generator is reseeded before each draw.
    rt.randomize();
    slot.intRoll = rf::cint(rf::floor_of(rt.rnd() * 51));
    rt.randomize();
    slot.intNewDir = rf::cint(rf::floor_of(rt.rnd() * dir::kCount));

    rf::PictureBox& img = slot.img;
    if (slot.intRoll < 50) {
        step_in_direction(img, slot.intDir, step);
        light(slot, slot.intDir);
    } else {
        // A turning tick always drops by one step and shows the down arrow;
        // the new heading shows from the next tick on.
        slot.intDir = slot.intNewDir;
        shift_top(img, step);
        light(slot, dir::kDown);
    }

    // Bounce: the first rule that holds, every value read afresh.
    const std::int16_t twice = rf::cint(2.0 * step);
    const auto single = [](double x) { return static_cast<float>(x); };
    if (img.top() < single(240.0 + window.imgStripTop.height()) && img.left() < 240) {
        slot.intDir = dir::kDownRight;  // out of the top-left corner
        shift_top(img, step * 1.4);
        shift_left(img, step * 1.4);
    } else if (img.top() < window.imgStripTop.height()) {
        slot.intDir = dir::kDown;
        shift_top(img, twice);
    } else if (img.top() >
               single(static_cast<double>(window.form.height()) - img.height() - window.imgStripBottom.height())) {
        slot.intDir = dir::kUp;
        shift_top(img, -twice);
    } else if (img.left() < 0) {
        slot.intDir = dir::kRight;
        shift_left(img, twice);
    } else if (img.left() > single(static_cast<double>(window.form.width()) - img.width())) {
        slot.intDir = dir::kLeft;
        shift_left(img, -twice);
    }
}

void reset_hits(VehicleSlot& slot) {
    slot.intHits = 0;
    slot.lblHits.set_caption("0");
}

void leave_play(rf::Runtime& rt, VehicleSlot& slot) {
    if (!slot.img.visible()) return;
    slot.img.hide();
    //: Told to a screen reader: %1 is the vehicle's name ("Vehicle 1").
    rt.announce(rf::arg(rf::translate("Play", "%1 leaves play"), {slot.img.accessible_name()}));
}

void stop_vehicle(rf::Runtime& rt, VehicleSlot& slot) {
    slot.tmr.set_enabled(false);
    leave_play(rt, slot);
    reset_hits(slot);
}

void start_vehicle(rf::Runtime& rt, VehicleSlot& slot) {
    const bool entering = !slot.img.visible();
    slot.img.show();
    slot.tmr.set_enabled(true);
    reset_hits(slot);
    //: Told to a screen reader: %1 is the vehicle's name ("Vehicle 1").
    if (entering) rt.announce(rf::arg(rf::translate("Play", "%1 in play"), {slot.img.accessible_name()}));
}

void hide_all_indicators(MainWindow& window) {
    for (rf::PictureBox* arrow : window.imgGoCitadis) arrow->hide();
    for (rf::PictureBox* arrow : window.imgGoSiemens) arrow->hide();
}

}  // namespace rockfling
