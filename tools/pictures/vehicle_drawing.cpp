/*
 * Paints a side view of a vehicle from the numbers in a VehicleDesign, using Qt painter paths.
 * draw_vehicle is the entry point: it first calls ink_extent, which paints the vehicle once onto a
 * scratch image to measure where any ink lands. It then paints it a second time, scaled and
 * centred into the design's frame. paint_vehicle builds the body outline from the two end profiles
 * and any cab boxes, then layers running gear, shaded sides, colour bands, windows, doors, joints,
 * the outline, roof fittings, collectors and lights, with each layer covering the ones before it.
 * The helpers keep no state between calls; each takes only the painter and the design.
 */
#include "vehicle_drawing.h"

#include <QImage>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

// A corner point and its rounding; an r of zero or less leaves the corner sharp.
struct Corner {
    QPointF p;
    double r;  // how far the rounding reaches along each edge
};

// A closed polygon whose corners are rounded off by quadratic curves.
QPainterPath rounded_polygon(const QList<Corner>& corners) {
    // Each corner p becomes a quadratic curve from p1 on the incoming edge to p2 on the outgoing
    // edge, with p as the control point. The reach is clamped to half of each neighbouring edge so
    // that curves on adjacent corners never overlap; r = 2 between edges 10 and 3 long gives
    // min(2, 5, 1.5) = 1.5.
    QPainterPath path;
    const auto n = corners.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = corners[(i + n - 1) % n].p;
        const QPointF p = corners[i].p;
        const QPointF b = corners[(i + 1) % n].p;
        const double la = QLineF(p, a).length();
        const double lb = QLineF(p, b).length();
        const double r = std::min({corners[i].r, la / 2, lb / 2});
        // A zero-length neighbouring edge would divide by zero below, so that case, like a zero
        // radius, is drawn as a sharp corner.
        if (r <= 0 || la <= 0 || lb <= 0) {
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
            continue;
        }
        const QPointF p1 = p + (a - p) * (r / la);
        const QPointF p2 = p + (b - p) * (r / lb);
        // The first corner opens the path; every later one is reached by a straight edge from the
        // previous curve's end.
        if (i == 0)
            path.moveTo(p1);
        else
            path.lineTo(p1);
        path.quadTo(p, p2);
    }
    // Closing adds the last straight edge, back to where corner 0 began.
    path.closeSubpath();
    return path;
}

// The shape of the right-hand end from the roof down to the floor, as corners
// measured inward from the end (x) and down from the roof (y).
QList<Corner> end_profile(End end, double len, double h) {
    // Every profile runs from the roof corner down to the floor corner. For Sloped with len 20 and
    // h 30, the roof corner sits 20 in from the end and is rounded over 11, and the raked screen
    // meets the end at y 15.
    switch (end) {
        case End::Flat: return {{{0, 0}, 2.0}, {{0, h}, 1.0}};
        case End::Cab: return {{{len, 0}, 2.0}, {{0, 0.36 * h}, 2.0}, {{0, h}, 1.0}};
        case End::Rounded: return {{{0, 0}, len}, {{0, 0.9 * h}, 3.0}, {{0.22 * len, h}, 1.0}};
        case End::Sloped: return {{{len, 0}, 0.55 * len}, {{0, 0.5 * h}, 0.3 * len}, {{0, h}, 1.0}};
        case End::Pointed:
            return {{{len, 0}, 0.7 * len}, {{0, 0.66 * h}, 0.06 * len}, {{0, 0.84 * h}, 2.0}, {{0.1 * len, h}, 1.0}};
    }
    // Only reached by a value outside the enumeration; an empty list adds no corners to the body.
    return {};
}

// The corners go round once in order. The rear profile is reversed to run from floor to roof, with
// x kept because it is measured from x = 0. The front profile then runs from roof to floor with x
// mirrored as w - x. The straight edges between the two ends form the roof and the floor.
QPainterPath body_shape(const VehicleDesign& d) {
    const double w = d.width;
    const double top = d.roof_y;
    const double h = d.floor_y - d.roof_y;
    QList<Corner> corners;
    // Left end, from the floor up, mirrored.
    const QList<Corner> rear = end_profile(d.rear, d.rear_len, h);
    for (auto it = rear.crbegin(); it != rear.crend(); ++it) corners.append({{it->p.x(), top + it->p.y()}, it->r});
    // Right end, from the roof down.
    for (const Corner& c : end_profile(d.front, d.front_len, h)) corners.append({{w - c.p.x(), top + c.p.y()}, c.r});
    QPainterPath body = rounded_polygon(corners);
    for (const Box& cab : d.cabs) {
        // The bottom corners are sharp because they fall inside the body once the two shapes are
        // united; only the top corners show.
        QPainterPath raised = rounded_polygon({{{cab.x, cab.y + cab.h}, 0},
                                               {{cab.x, cab.y}, 2.0},
                                               {{cab.x + cab.w, cab.y}, 2.0},
                                               {{cab.x + cab.w, cab.y + cab.h}, 0}});
        body = body.united(raised);
    }
    // Simplifying merges the united subpaths into one outline, so the outline stroke and the inset
    // shape don't pick up inner edges.
    return body.simplified();
}

// The body shrunk by `inset` on every side.
QPainterPath inset_shape(const QPainterPath& body, double inset) {
    // A stroke 2 × inset wide, centred on the outline, reaches inset into the body; subtracting it
    // shrinks the body by that much. Round joins keep the inner corners rounded.
    QPainterPathStroker stroker;
    stroker.setWidth(2 * inset);
    stroker.setJoinStyle(Qt::RoundJoin);
    return body.subtracted(stroker.createStroke(body));
}

QPainterPath rect_path(const QRectF& r) {
    QPainterPath p;
    p.addRect(r);
    return p;
}

QPainterPath round_rect_path(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// The gradient runs diagonally across the shape's bounding box, light to dark. The steep change
// between 0.45 and 0.55 gives a reflection line on the glass.
void fill_glass(QPainter& p, const QPainterPath& shape, const QColor& glass) {
    const QRectF r = shape.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, glass.lighter(165));
    g.setColorAt(0.45, glass.lighter(115));
    g.setColorAt(0.55, glass);
    g.setColorAt(1.0, glass.darker(115));
    p.fillPath(shape, g);
}

// x of the front (right) or rear (left) edge of the body at height y.
double edge_at(const QPainterPath& body, double y, bool front, double width) {
    constexpr double kStep = 0.25;
    if (front) {
        for (double x = width; x > 0; x -= kStep)
            if (body.contains(QPointF(x, y))) return x;
        return width;
    }
    for (double x = 0; x < width; x += kStep)
        if (body.contains(QPointF(x, y))) return x;
    return 0;
}

void draw_wheel(QPainter& p, QPointF centre, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2a, 0x2a));
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(0x5c, 0x5c, 0x5c));
    p.drawEllipse(centre, r * 0.72, r * 0.72);
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawEllipse(centre, r * 0.32, r * 0.32);
}

void draw_running_gear(QPainter& p, const VehicleDesign& d) {
    const double r = d.wheel_r;
    // The axle line is one radius above y = height, so that the wheels stand on the picture's
    // ground line.
    const double axle_y = d.height - r;
    // Underframe boxes are painted first so that the wheels and frames cover them.
    for (const Box& b : d.under_boxes) {
        p.fillRect(QRectF(b.x, b.y, b.w, b.h), d.frame.lighter(125));
        p.fillRect(QRectF(b.x, b.y + b.h - 0.8, b.w, 0.8), d.frame);
    }
    for (double centre : d.bogies) {
        // The axles are centred on the bogie centre: with 2 axles, a pitch of 10 and a centre of
        // 50, they stand at 45 and 55.
        const double first = centre - d.axle_pitch * (d.axles - 1) / 2.0;
        if (d.running == Running::Bogies) {
            // Bolster from the floor down to the frame.
            p.fillRect(QRectF(centre - r * 0.7, d.floor_y - 1, r * 1.4, axle_y - d.floor_y), d.frame);
        }
        for (int i = 0; i < d.axles; ++i) draw_wheel(p, {first + i * d.axle_pitch, axle_y}, r);
        if (d.running == Running::Bogies) {
            const double span = d.axle_pitch * (d.axles - 1);
            // The side frame reaches 0.9 r past each outer axle and covers the upper three
            // quarters of each wheel's radius, down to the axle line.
            const QRectF frame(first - r * 0.9, axle_y - r * 0.75, span + r * 1.8, r * 0.75);
            p.fillPath(round_rect_path(frame, r * 0.3), d.frame);
            for (int i = 0; i < d.axles; ++i) {
                // The pen is still NoPen from draw_wheel, so the axle caps get no outline.
                p.setBrush(d.frame.lighter(150));
                p.drawEllipse(QPointF(first + i * d.axle_pitch, axle_y), r * 0.3, r * 0.3);
            }
        } else {
            // Coupling rod between the crank pins.
            const double pin_y = axle_y + r * 0.38;
            // The crank pins sit 0.38 r below each axle; the rod reaches 0.2 r past the outer
            // pins.
            const QRectF rod(first - r * 0.2, pin_y - 0.7, d.axle_pitch * (d.axles - 1) + r * 0.4, 1.4);
            p.fillPath(round_rect_path(rod, 0.7), QColor(0xb0, 0x20, 0x20));
            for (int i = 0; i < d.axles; ++i) {
                p.setBrush(QColor(0xd8, 0xd8, 0xd8));
                p.drawEllipse(QPointF(first + i * d.axle_pitch, pin_y), 0.8, 0.8);
            }
        }
    }
}

// An x range along the body that windows must keep out of.
struct Interval {
    double from, to;
};

// Windows of one row: fills the room between the ends, doors and joints.
QList<QRectF> window_row(const VehicleDesign& d, double top, double bottom, bool beside_doors) {
    // The ends, doors (when beside_doors is set), joints and cabs are collected as blocked ranges
    // and sorted by start. Each gap between them is filled with n = round(room / window_pitch)
    // windows, at least one, each kGap apart. For room 44 and pitch 14, n = 3 and each window is
    // (44 − 3.2) / 3 = 13.6 wide.
    constexpr double kGap = 1.6;
    QList<Interval> blocked;
    // Windows clear the rear screen if there is one, otherwise the rear shaping, taking at least
    // 1.5 of it. At the front they clear the screen whenever screen_in is set.
    const double rear_clear = d.rear_screen ? d.screen_in + kGap : std::max(d.rear_len, 1.5) + kGap;
    const double front_clear = d.screen_in > 0 ? d.screen_in + kGap : d.front_len + kGap;
    blocked.append({-1, rear_clear});
    blocked.append({d.width - front_clear, d.width + 1.0});
    if (beside_doors) {
        for (const Span& door : d.doors) blocked.append({door.x - door.w / 2 - kGap, door.x + door.w / 2 + kGap});
    }
    for (double j : d.joints) blocked.append({j - 1.6 - kGap, j + 1.6 + kGap});
    for (const Box& cab : d.cabs) blocked.append({cab.x - kGap, cab.x + cab.w + kGap});
    std::sort(blocked.begin(), blocked.end(), [](const Interval& a, const Interval& b) { return a.from < b.from; });

    QList<QRectF> windows;
    // The cursor starts at the end of the earliest blocked range, which is normally the rear
    // clearance, since that one starts at −1.
    double cursor = blocked.front().to;
    for (const Interval& b : blocked) {
        if (b.from > cursor) {
            const double room = b.from - cursor;
            // Gaps under 3 px are left as plain body side.
            if (room >= 3.0) {
                const int n = std::max(1, static_cast<int>(std::lround(room / d.window_pitch)));
                const double w = (room - (n - 1) * kGap) / n;
                for (int i = 0; i < n; ++i) windows.append(QRectF(cursor + i * (w + kGap), top, w, bottom - top));
            }
        }
        // Taking the maximum keeps an overlapping or nested range from moving the cursor
        // backwards.
        cursor = std::max(cursor, b.to);
    }
    return windows;
}

void draw_door(QPainter& p, const VehicleDesign& d, const Span& door) {
    // The door starts 2.5 above the window tops, but never higher than 2 below the roof line. It
    // stops 1.2 short of the floor line.
    const double top = std::max(d.roof_y + 2.0, d.window_top - 2.5);
    const double bottom = d.floor_y - 1.2;
    const QRectF r(door.x - door.w / 2, top, door.w, bottom - top);
    p.fillPath(round_rect_path(r, 1.0), d.door);
    // The glass reaches 30% of the way from the window bottoms down to the foot of the door.
    const double glass_bottom = d.window_bottom + (bottom - d.window_bottom) * 0.3;
    // Doors 6 px or wider get two glazed leaves and a centre seam.
    const bool two_leaves = door.w >= 6;
    const int leaves = two_leaves ? 2 : 1;
    const double leaf_w = door.w / leaves;
    for (int i = 0; i < leaves; ++i) {
        const QRectF glass(r.left() + i * leaf_w + 0.9, top + 1.2, leaf_w - 1.8, glass_bottom - top - 1.2);
        fill_glass(p, round_rect_path(glass, 0.8), d.window);
    }
    const QColor seam = d.door.darker(170);
    p.setPen(QPen(seam, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(round_rect_path(r, 1.0));
    if (two_leaves) p.drawLine(QPointF(door.x, top), QPointF(door.x, bottom));
}

void draw_joint(QPainter& p, const VehicleDesign& d, double x) {
    // The bellows are 3.2 wide, the same width as the notches that paint_vehicle cuts into the
    // roof and floor at each joint.
    const QRectF bellows(x - 1.6, d.roof_y + 1.0, 3.2, d.floor_y - d.roof_y - 2.0);
    p.fillRect(bellows, QColor(0x3c, 0x3c, 0x3c));
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.45));
    for (double dx : {-0.8, 0.0, 0.8}) p.drawLine(QPointF(x + dx, bellows.top()), QPointF(x + dx, bellows.bottom()));
}

void draw_louvres(QPainter& p, const VehicleDesign& d, const Box& b) {
    const QRectF r(b.x, b.y, b.w, b.h);
    p.fillPath(round_rect_path(r, 0.8), d.roof);
    p.setPen(QPen(d.roof.darker(170), 0.5));
    // Slats are 1.5 apart, starting 1.2 in from the left and stopping 0.6 short of the right edge.
    for (double x = r.left() + 1.2; x < r.right() - 0.6; x += 1.5)
        p.drawLine(QPointF(x, r.top() + 0.8), QPointF(x, r.bottom() - 0.8));
    p.setPen(QPen(d.body.darker(170), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(round_rect_path(r, 0.8));
}

void draw_collector(QPainter& p, const VehicleDesign& d, double x) {
    // y = 0 is the top of the picture, where the collector reaches up to, so base is also the
    // collector's height.
    const double base = d.collector_base;
    // Rods and fittings are sized for a collector about 20 px tall; smaller
    // ones (the icon's) get thinner rods.
    const double k = std::min(1.0, base / 20.0);
    const QColor metal(0x2e, 0x2e, 0x30);
    auto rod = [&](QPointF a, QPointF b, double width) {
        p.setPen(QPen(metal, width * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    auto head_bar = [&](double cx, double w) {
        p.setPen(Qt::NoPen);
        p.fillPath(round_rect_path(QRectF(cx - w / 2, 0, w, 1.5 * k), 0.6 * k), metal);
        rod({cx - w / 2 + 0.4 * k, 0.8 * k}, {cx - w / 2 - 0.8 * k, 2.4 * k}, 0.9);
        rod({cx + w / 2 - 0.4 * k, 0.8 * k}, {cx + w / 2 + 0.8 * k, 2.4 * k}, 0.9);
    };
    auto insulator = [&](double cx, double w) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9a, 0x5a, 0x2a));
        p.drawEllipse(QRectF(cx - w / 2, base - 1.6 * k, w, 1.6 * k));
    };
    switch (d.collector) {
        case Collector::None: return;
        case Collector::SingleArm: {
            // The hinge stands a = 0.3 base to the right of x, the knee a to the left at 48% of
            // the height, and the head just right of x at the top. The thinner second rod runs
            // alongside the lower arm.
            const double a = base * 0.3;
            const QPointF hinge(x + a, base - 0.6 * k);
            const QPointF knee(x - a, base * 0.48);
            const QPointF head(x + a * 0.15, 1.2 * k);
            insulator(hinge.x(), 2.4 * k);
            rod(hinge, knee, 1.4);
            rod({hinge.x() - 1.2 * k, hinge.y()}, {knee.x() + 0.6 * k, knee.y() + 1.2 * k}, 0.6);
            rod(knee, head, 1.0);
            head_bar(head.x(), base * 0.5);
            break;
        }
        case Collector::Diamond: {
            // Each foot's rod crosses to the opposite knee at mid height, 0.8 span out from x.
            // From the knees, rods rise to points 0.3 span either side of x under the head bar,
            // forming the diamond.
            const double span = base * 0.5;
            const double mid = base * 0.5;
            insulator(x - span / 2, 2.0 * k);
            insulator(x + span / 2, 2.0 * k);
            const QPointF lf(x - span / 2, base - 0.8 * k), rf(x + span / 2, base - 0.8 * k);
            const QPointF lk(x - span * 0.8, mid), rk(x + span * 0.8, mid);
            const QPointF lt(x - span * 0.3, 1.2 * k), rt(x + span * 0.3, 1.2 * k);
            rod(lf, rk, 1.0);
            rod(rf, lk, 1.0);
            rod(lk, rt, 0.9);
            rod(rk, lt, 0.9);
            head_bar(x, base * 0.55);
            break;
        }
        case Collector::Pole: {
            p.fillPath(round_rect_path(QRectF(x - 2.5 * k, base - 2.0 * k, 5.0 * k, 2.0 * k), 0.6 * k), metal);
            // The pole trails back 2.1 × base to the left of its foot and rises to just below the
            // top, ending in a ring.
            const QPointF tip(x - base * 2.1, 1.6 * k);
            rod({x, base - 1.5 * k}, tip, 1.1);
            p.setPen(QPen(metal, 0.8 * k));
            p.setBrush(QColor(0xc0, 0xc0, 0xc0));
            p.drawEllipse(tip, 1.4 * k, 1.4 * k);
            break;
        }
    }
}

// At each end, an 8 px zone between lower_top and the floor is clipped to the body and filled with
// the lower colour. Bars 1.5 wide are then laid every 3 px, each leaning right by the zone's
// height. Only the parts of the bars inside the zone are painted.
void draw_hazards(QPainter& p, const VehicleDesign& d, const QPainterPath& body) {
    const double top = d.lower_top;
    const double bottom = d.floor_y;
    for (bool front : {false, true}) {
        const double x0 = front ? d.width - 8.0 : 0.0;
        QPainterPath bars;
        for (double x = x0 - 6; x < x0 + 10; x += 3.0) {
            QPolygonF bar;
            bar << QPointF(x, bottom) << QPointF(x + 1.5, bottom) << QPointF(x + 1.5 + (bottom - top), top)
                << QPointF(x + (bottom - top), top);
            bars.addPolygon(bar);
            bars.closeSubpath();
        }
        const QPainterPath zone = body.intersected(rect_path(QRectF(x0, top, 8.0, bottom - top)));
        p.fillPath(zone, d.lower);
        p.fillPath(zone.intersected(bars), QColor(0x20, 0x20, 0x20));
    }
}

void draw_lights(QPainter& p, const VehicleDesign& d, const QPainterPath& body) {
    // A light_y of zero or less means the design has no lights.
    if (d.light_y <= 0) return;
    // Measuring the real outline at the lamp height keeps each lamp 2.2 px inside the end,
    // whatever its shape: a pale headlight at the front and a red tail light at the rear.
    const double front = edge_at(body, d.light_y, true, d.width);
    const double rear = edge_at(body, d.light_y, false, d.width);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.4));
    p.setBrush(QColor(0xff, 0xf4, 0xb8));
    p.drawEllipse(QPointF(front - 2.2, d.light_y), 1.5, 1.15);
    p.setBrush(QColor(0xd0, 0x1c, 0x1c));
    p.drawEllipse(QPointF(rear + 2.2, d.light_y), 1.3, 1.0);
}

// Draws the vehicle in the design's own coordinates.
void paint_vehicle(QPainter& p, const VehicleDesign& d) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath body = body_shape(d);
    // Each joint cuts 3.2 px notches into the roof and the floor edges, so the sections read as
    // separate bodies.
    for (double j : d.joints) {
        body = body.subtracted(rect_path(QRectF(j - 1.6, d.roof_y - 3.0, 3.2, 4.0)));
        body = body.subtracted(rect_path(QRectF(j - 1.6, d.floor_y - 1.2, 3.2, 3.0)));
    }
    const QRectF extent = body.boundingRect();
    // Glass is clipped to this shape, 1.3 px inside the outline, so no window or screen touches
    // the outline.
    const QPainterPath inner = inset_shape(body, 1.3);

    // The running gear is painted before the body so that the body covers the top of each bolster.
    draw_running_gear(p, d);

    // Sides, shaded a little from the roof down.
    QLinearGradient shade(0, extent.top(), 0, d.floor_y);
    shade.setColorAt(0.0, d.body.lighter(112));
    shade.setColorAt(0.55, d.body);
    shade.setColorAt(1.0, d.body.darker(108));
    p.fillPath(body, shade);

    // The roof colour runs from the highest point of the body (cabs included) to 40% of the way
    // from roof_y to the window tops, and always at least 1.5 px below roof_y. With roof_y 10 and
    // window_top 15 it ends at y 12.
    const double roof_band = std::max(1.5, (d.window_top - d.roof_y) * 0.4);
    p.fillPath(
        body.intersected(rect_path(QRectF(-1, extent.top() - 1, d.width + 2, d.roof_y - extent.top() + 1 + roof_band))),
        d.roof);
    // A lower_top of zero disables the lower band; the stripe needs stripe_bottom above
    // stripe_top.
    if (d.lower_top > 0)
        p.fillPath(body.intersected(rect_path(QRectF(-1, d.lower_top, d.width + 2, d.floor_y - d.lower_top + 1))),
                   d.lower);
    if (d.stripe_bottom > d.stripe_top)
        p.fillPath(body.intersected(rect_path(QRectF(-1, d.stripe_top, d.width + 2, d.stripe_bottom - d.stripe_top))),
                   d.stripe);
    // The hazard bars come after the bands so that they cover them.
    if (d.hazard_ends) draw_hazards(p, d, body);

    for (const Box& b : d.louvres) draw_louvres(p, d, b);

    // Windows: given ones, or rows laid out around the doors and joints.
    QList<QRectF> windows;
    for (const Box& b : d.windows) windows.append(QRectF(b.x, b.y, b.w, b.h));
    // Given windows replace the automatic rows entirely.
    if (d.windows.isEmpty()) {
        windows += window_row(d, d.window_top, d.window_bottom, true);
        // The upper deck runs over the doors.
        if (d.upper_bottom > d.upper_top) windows += window_row(d, d.upper_top, d.upper_bottom, false);
    }
    // A window that runs into a shaped end is cut to the body's curve by the inner shape.
    for (const QRectF& w : windows) fill_glass(p, round_rect_path(w, 1.0).intersected(inner), d.window);

    // The front screen spans width − screen_in to width − screen_out, and the rear one mirrors it
    // from screen_out to screen_in. With width 100, screen_in 12 and screen_out 3, that is 88–97
    // and 3–12.
    if (d.screen_in > d.screen_out) {
        const double h = d.screen_bottom - d.screen_top;
        const double len = d.screen_in - d.screen_out;
        fill_glass(p, inner.intersected(round_rect_path(QRectF(d.width - d.screen_in, d.screen_top, len, h), 1.0)),
                   d.window);
        if (d.rear_screen)
            fill_glass(p, inner.intersected(round_rect_path(QRectF(d.screen_out, d.screen_top, len, h), 1.0)),
                       d.window);
    }

    // Doors and joints go over the windows and bands, and the outline goes after them so it stays
    // visible.
    for (const Span& door : d.doors) draw_door(p, d, door);
    for (double j : d.joints) draw_joint(p, d, j);

    p.setPen(QPen(d.body.darker(175), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    for (const Box& b : d.roof_boxes) {
        // Roof boxes and exhausts are extended 0.6 px down so they overlap the roof line with no
        // gap showing.
        const QRectF r(b.x, b.y, b.w, b.h + 0.6);
        p.setPen(QPen(d.roof.darker(160), 0.5));
        p.setBrush(d.roof.darker(112));
        p.drawPath(round_rect_path(r, 0.9));
    }
    for (const Box& b : d.exhausts) {
        p.setPen(Qt::NoPen);
        p.fillPath(round_rect_path(QRectF(b.x, b.y, b.w, b.h + 0.6), 0.5), QColor(0x36, 0x36, 0x36));
    }
    // Collectors and lights are painted last so nothing covers them.
    for (double x : d.collector_x) draw_collector(p, d, x);
    draw_lights(p, d, body);

    // Restoring leaves the caller's pen, brush and render hints as they were.
    p.restore();
}

// Where the vehicle puts any ink, in the design's coordinates: it is painted
// on a transparent scratch image at kInkScale times its size, with room all
// round for parts that reach beyond the design's frame, and the pixels it
// touched are measured.
QRectF ink_extent(const VehicleDesign& d) {
    // Painting at 4× makes the measured bounds accurate to a quarter pixel. The 16 px border
    // catches parts beyond the frame, such as a trolley pole.
    constexpr int kInkScale = 4;
    constexpr int kRoom = 16;
    QImage scratch((d.width + 2 * kRoom) * kInkScale, (d.height + 2 * kRoom) * kInkScale,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    p.scale(kInkScale, kInkScale);
    p.translate(kRoom, kRoom);
    paint_vehicle(p, d);
    p.end();
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        // In this format each scanline is one QRgb per pixel; only the alpha is tested.
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) qFatal("vehicle %s draws nothing", qPrintable(d.name));
    // Ink touching the scratch border may run on past it, so the measurement could be clipped;
    // that case is fatal rather than silently wrong.
    if (left == 0 || top == 0 || right == scratch.width() - 1 || bottom == scratch.height() - 1)
        qFatal("vehicle %s reaches more than %d px beyond its frame", qPrintable(d.name), kRoom);
    // Pixel bounds are mapped back to design units: a left pixel of 60 gives 60 / 4 − 16 = −1. The
    // +1 makes a single inked pixel a quarter of a unit wide.
    return QRectF(double(left) / kInkScale - kRoom, double(top) / kInkScale - kRoom,
                  double(right + 1 - left) / kInkScale, double(bottom + 1 - top) / kInkScale);
}

}  // namespace

void draw_vehicle(QPainter& p, const VehicleDesign& d) {
    // The whole vehicle, pantograph and wheels included, is scaled to lie
    // inside the frame with a ring of ground around it, and centred.
    constexpr double kMargin = 1.0;
    const QRectF ink = ink_extent(d);
    // The smaller ratio keeps the aspect while fitting the ink within a 1 px margin. With a 100 ×
    // 40 frame and ink 102 × 38, s = min(98 / 102, 38 / 38) ≈ 0.96. Ink smaller than the frame
    // gives s above 1 and enlarges the drawing.
    const double s = std::min((d.width - 2 * kMargin) / ink.width(), (d.height - 2 * kMargin) / ink.height());
    p.save();
    // Read from the bottom up, the transforms move the ink centre to the origin, scale it, and
    // then place it at the frame centre. Because ink_extent runs on every call, each drawing
    // paints the vehicle twice.
    p.translate(d.width / 2.0, d.height / 2.0);
    p.scale(s, s);
    p.translate(-ink.center());
    paint_vehicle(p, d);
    p.restore();
}

}  // namespace pictures
