// The design data of every vehicle the pictures show: trams and trains in
// side view, each a set of parameters for the one painter in
// vehicle_drawing.h.
#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace pictures {

// How one end of the body is shaped (described for the right-hand end; the
// left-hand end is its mirror image).
enum class End {
    Flat,     // coupling end of a car, barely rounded
    Cab,      // locomotive cab with a slightly raked windscreen
    Rounded,  // city tram front, bulging windscreen
    Sloped,   // multiple unit, windscreen raked back
    Pointed,  // high-speed nose, long and low
};

enum class Collector {
    None,
    Diamond,    // older scissor pantograph
    SingleArm,  // modern one-armed pantograph, knee towards the rear
    Pole,       // trolley pole trailing back to the wire
};

enum class Running {
    Bogies,  // wheels grouped in bogies under a frame
    Rods,    // a shunting engine's wheels joined by coupling rods
};

struct Span {
    double x = 0;  // centre
    double w = 0;  // width
};

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// Every length is in pixels of the 1x picture; the picture's top-left corner
// is (0, 0) and the vehicle faces right. The body runs from x = 0 to `width`
// and the wheels stand on y = `height`; draw_vehicle() then shrinks the whole
// drawing a little so that it keeps clear of the picture's edges.
struct VehicleDesign {
    QString name{};
    int width = 0;
    int height = 0;

    double roof_y = 0;   // top of the body sides
    double floor_y = 0;  // bottom of the body sides (skirt)
    double wheel_r = 4;

    End rear = End::Flat;
    End front = End::Flat;
    double rear_len = 4;   // how far the left end's shaping reaches in
    double front_len = 4;  // how far the right end's shaping reaches in

    QList<Box> cabs{};  // raised boxes joined to the body (a hood unit's cab)

    QList<double> joints{};  // articulation joints (x of their centres)

    QList<double> bogies{};  // centres of the bogies (or of the wheel set for rods)
    int axles = 2;           // per bogie
    double axle_pitch = 10;
    Running running = Running::Bogies;

    Collector collector = Collector::None;
    QList<double> collector_x{};  // where each collector stands on the roof
    double collector_base = 0;    // y of the collector feet (top of its roof box)

    QList<Span> doors{};
    double window_top = 0, window_bottom = 0;
    double upper_top = 0, upper_bottom = 0;  // a second row (double-deck cars)
    double window_pitch = 14;
    QList<Box> windows{};  // given instead of the automatic rows when not empty
    QList<Box> louvres{};  // engine-room grilles

    // Windscreens: measured in from each end; the rear one only on a cab end.
    double screen_in = 0, screen_out = 0;  // from screen_in to screen_out px from the end
    double screen_top = 0, screen_bottom = 0;
    bool rear_screen = false;

    QList<Box> roof_boxes{};
    QList<Box> under_boxes{};
    QList<Box> exhausts{};

    double lower_top = 0;  // start of the lower band (to floor_y)
    double stripe_top = 0, stripe_bottom = 0;
    double light_y = 0;        // height of the head and tail lights
    bool hazard_ends = false;  // diagonal warning bars on both ends

    QColor body{}, lower{}, stripe{}, window{}, roof{}, door{}, frame{};
};

// The eleven vehicles of the picture library, the tram and train of the design
// pictures, and the small tram of the window icon.
const QList<VehicleDesign>& vehicle_designs();
const VehicleDesign& vehicle_design(const QString& name);

}  // namespace pictures
