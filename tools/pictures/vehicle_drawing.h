// Trams and trains in side view, all drawn by one parameterised painter from
// their designs (vehicle_designs.h).
#pragma once

#include "vehicle_designs.h"

class QPainter;

namespace pictures {

// Draws `design` into the painter's current coordinate system (1x pixels),
// whole and centred in its width x height frame: every part, collectors and
// wheels included, stays at least one pixel inside the frame's edges and
// reaches that close on at least two opposite sides.
void draw_vehicle(QPainter& painter, const VehicleDesign& design);

}  // namespace pictures
