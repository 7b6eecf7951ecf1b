#include "vehicles.h"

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

struct Corner {
    QPointF p;
    double r;  // how far the rounding reaches along each edge
};

// A closed polygon whose corners are rounded off by quadratic curves.
QPainterPath roundedPolygon(const QList<Corner>& corners) {
    QPainterPath path;
    const auto n = corners.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = corners[(i + n - 1) % n].p;
        const QPointF p = corners[i].p;
        const QPointF b = corners[(i + 1) % n].p;
        const double la = QLineF(p, a).length();
        const double lb = QLineF(p, b).length();
        const double r = std::min({corners[i].r, la / 2, lb / 2});
        if (r <= 0 || la <= 0 || lb <= 0) {
            if (i == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
            continue;
        }
        const QPointF p1 = p + (a - p) * (r / la);
        const QPointF p2 = p + (b - p) * (r / lb);
        if (i == 0)
            path.moveTo(p1);
        else
            path.lineTo(p1);
        path.quadTo(p, p2);
    }
    path.closeSubpath();
    return path;
}

// The shape of the right-hand end from the roof down to the floor, as corners
// measured inward from the end (x) and down from the roof (y).
QList<Corner> endProfile(End end, double len, double h) {
    switch (end) {
        case End::Flat: return {{{0, 0}, 2.0}, {{0, h}, 1.0}};
        case End::Cab: return {{{len, 0}, 2.0}, {{0, 0.36 * h}, 2.0}, {{0, h}, 1.0}};
        case End::Rounded: return {{{0, 0}, len}, {{0, 0.9 * h}, 3.0}, {{0.22 * len, h}, 1.0}};
        case End::Sloped: return {{{len, 0}, 0.55 * len}, {{0, 0.5 * h}, 0.3 * len}, {{0, h}, 1.0}};
        case End::Pointed:
            return {{{len, 0}, 0.7 * len}, {{0, 0.66 * h}, 0.06 * len}, {{0, 0.84 * h}, 2.0}, {{0.1 * len, h}, 1.0}};
    }
    return {};
}

QPainterPath bodyShape(const VehicleDesign& d) {
    const double w = d.width;
    const double top = d.roofY;
    const double h = d.floorY - d.roofY;
    QList<Corner> corners;
    // Left end, from the floor up, mirrored.
    const QList<Corner> rear = endProfile(d.rear, d.rearLen, h);
    for (auto it = rear.crbegin(); it != rear.crend(); ++it) corners.append({{it->p.x(), top + it->p.y()}, it->r});
    // Right end, from the roof down.
    for (const Corner& c : endProfile(d.front, d.frontLen, h)) corners.append({{w - c.p.x(), top + c.p.y()}, c.r});
    QPainterPath body = roundedPolygon(corners);
    for (const Box& cab : d.cabs) {
        QPainterPath raised = roundedPolygon({{{cab.x, cab.y + cab.h}, 0},
                                              {{cab.x, cab.y}, 2.0},
                                              {{cab.x + cab.w, cab.y}, 2.0},
                                              {{cab.x + cab.w, cab.y + cab.h}, 0}});
        body = body.united(raised);
    }
    return body.simplified();
}

// The body shrunk by `inset` on every side.
QPainterPath insetShape(const QPainterPath& body, double inset) {
    QPainterPathStroker stroker;
    stroker.setWidth(2 * inset);
    stroker.setJoinStyle(Qt::RoundJoin);
    return body.subtracted(stroker.createStroke(body));
}

QPainterPath rectPath(const QRectF& r) {
    QPainterPath p;
    p.addRect(r);
    return p;
}

QPainterPath roundRectPath(const QRectF& r, double radius) {
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

void fillGlass(QPainter& p, const QPainterPath& shape, const QColor& glass) {
    const QRectF r = shape.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, glass.lighter(165));
    g.setColorAt(0.45, glass.lighter(115));
    g.setColorAt(0.55, glass);
    g.setColorAt(1.0, glass.darker(115));
    p.fillPath(shape, g);
}

// x of the front (right) or rear (left) edge of the body at height y.
double edgeAt(const QPainterPath& body, double y, bool front, double width) {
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

void drawWheel(QPainter& p, QPointF centre, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x2a, 0x2a));
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(0x5c, 0x5c, 0x5c));
    p.drawEllipse(centre, r * 0.72, r * 0.72);
    p.setBrush(QColor(0x9a, 0x9a, 0x9a));
    p.drawEllipse(centre, r * 0.32, r * 0.32);
}

void drawRunningGear(QPainter& p, const VehicleDesign& d) {
    const double r = d.wheelR;
    const double axleY = d.height - r;
    for (const Box& b : d.underBoxes) {
        p.fillRect(QRectF(b.x, b.y, b.w, b.h), d.frame.lighter(125));
        p.fillRect(QRectF(b.x, b.y + b.h - 0.8, b.w, 0.8), d.frame);
    }
    for (double centre : d.bogies) {
        const double first = centre - d.axlePitch * (d.axles - 1) / 2.0;
        if (d.running == Running::Bogies) {
            // Bolster from the floor down to the frame.
            p.fillRect(QRectF(centre - r * 0.7, d.floorY - 1, r * 1.4, axleY - d.floorY), d.frame);
        }
        for (int i = 0; i < d.axles; ++i) drawWheel(p, {first + i * d.axlePitch, axleY}, r);
        if (d.running == Running::Bogies) {
            const double span = d.axlePitch * (d.axles - 1);
            const QRectF frame(first - r * 0.9, axleY - r * 0.75, span + r * 1.8, r * 0.75);
            p.fillPath(roundRectPath(frame, r * 0.3), d.frame);
            for (int i = 0; i < d.axles; ++i) {
                p.setBrush(d.frame.lighter(150));
                p.drawEllipse(QPointF(first + i * d.axlePitch, axleY), r * 0.3, r * 0.3);
            }
        } else {
            // Coupling rod between the crank pins.
            const double pinY = axleY + r * 0.38;
            const QRectF rod(first - r * 0.2, pinY - 0.7, d.axlePitch * (d.axles - 1) + r * 0.4, 1.4);
            p.fillPath(roundRectPath(rod, 0.7), QColor(0xb0, 0x20, 0x20));
            for (int i = 0; i < d.axles; ++i) {
                p.setBrush(QColor(0xd8, 0xd8, 0xd8));
                p.drawEllipse(QPointF(first + i * d.axlePitch, pinY), 0.8, 0.8);
            }
        }
    }
}

struct Interval {
    double from, to;
};

// Windows of one row: fills the room between the ends, doors and joints.
QList<QRectF> windowRow(const VehicleDesign& d, double top, double bottom, bool besideDoors) {
    constexpr double kGap = 1.6;
    QList<Interval> blocked;
    const double rearClear = d.rearScreen ? d.screenIn + kGap : std::max(d.rearLen, 1.5) + kGap;
    const double frontClear = d.screenIn > 0 ? d.screenIn + kGap : d.frontLen + kGap;
    blocked.append({-1, rearClear});
    blocked.append({d.width - frontClear, d.width + 1.0});
    if (besideDoors) {
        for (const Span& door : d.doors) blocked.append({door.x - door.w / 2 - kGap, door.x + door.w / 2 + kGap});
    }
    for (double j : d.joints) blocked.append({j - 1.6 - kGap, j + 1.6 + kGap});
    for (const Box& cab : d.cabs) blocked.append({cab.x - kGap, cab.x + cab.w + kGap});
    std::sort(blocked.begin(), blocked.end(), [](const Interval& a, const Interval& b) { return a.from < b.from; });

    QList<QRectF> windows;
    double cursor = blocked.front().to;
    for (const Interval& b : blocked) {
        if (b.from > cursor) {
            const double room = b.from - cursor;
            if (room >= 3.0) {
                const int n = std::max(1, static_cast<int>(std::lround(room / d.windowPitch)));
                const double w = (room - (n - 1) * kGap) / n;
                for (int i = 0; i < n; ++i) windows.append(QRectF(cursor + i * (w + kGap), top, w, bottom - top));
            }
        }
        cursor = std::max(cursor, b.to);
    }
    return windows;
}

void drawDoor(QPainter& p, const VehicleDesign& d, const Span& door) {
    const double top = std::max(d.roofY + 2.0, d.windowTop - 2.5);
    const double bottom = d.floorY - 1.2;
    const QRectF r(door.x - door.w / 2, top, door.w, bottom - top);
    p.fillPath(roundRectPath(r, 1.0), d.door);
    const double glassBottom = d.windowBottom + (bottom - d.windowBottom) * 0.3;
    const bool twoLeaves = door.w >= 6;
    const int leaves = twoLeaves ? 2 : 1;
    const double leafW = door.w / leaves;
    for (int i = 0; i < leaves; ++i) {
        const QRectF glass(r.left() + i * leafW + 0.9, top + 1.2, leafW - 1.8, glassBottom - top - 1.2);
        fillGlass(p, roundRectPath(glass, 0.8), d.window);
    }
    const QColor seam = d.door.darker(170);
    p.setPen(QPen(seam, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRectPath(r, 1.0));
    if (twoLeaves) p.drawLine(QPointF(door.x, top), QPointF(door.x, bottom));
}

void drawJoint(QPainter& p, const VehicleDesign& d, double x) {
    const QRectF bellows(x - 1.6, d.roofY + 1.0, 3.2, d.floorY - d.roofY - 2.0);
    p.fillRect(bellows, QColor(0x3c, 0x3c, 0x3c));
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.45));
    for (double dx : {-0.8, 0.0, 0.8}) p.drawLine(QPointF(x + dx, bellows.top()), QPointF(x + dx, bellows.bottom()));
}

void drawLouvres(QPainter& p, const VehicleDesign& d, const Box& b) {
    const QRectF r(b.x, b.y, b.w, b.h);
    p.fillPath(roundRectPath(r, 0.8), d.roof);
    p.setPen(QPen(d.roof.darker(170), 0.5));
    for (double x = r.left() + 1.2; x < r.right() - 0.6; x += 1.5)
        p.drawLine(QPointF(x, r.top() + 0.8), QPointF(x, r.bottom() - 0.8));
    p.setPen(QPen(d.body.darker(170), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(roundRectPath(r, 0.8));
}

void drawCollector(QPainter& p, const VehicleDesign& d, double x) {
    const double base = d.collectorBase;
    // Rods and fittings are sized for a collector about 20 px tall; smaller
    // ones (the icon's) get thinner rods.
    const double k = std::min(1.0, base / 20.0);
    const QColor metal(0x2e, 0x2e, 0x30);
    auto rod = [&](QPointF a, QPointF b, double width) {
        p.setPen(QPen(metal, width * k, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    auto headBar = [&](double cx, double w) {
        p.setPen(Qt::NoPen);
        p.fillPath(roundRectPath(QRectF(cx - w / 2, 0, w, 1.5 * k), 0.6 * k), metal);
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
            const double a = base * 0.3;
            const QPointF hinge(x + a, base - 0.6 * k);
            const QPointF knee(x - a, base * 0.48);
            const QPointF head(x + a * 0.15, 1.2 * k);
            insulator(hinge.x(), 2.4 * k);
            rod(hinge, knee, 1.4);
            rod({hinge.x() - 1.2 * k, hinge.y()}, {knee.x() + 0.6 * k, knee.y() + 1.2 * k}, 0.6);
            rod(knee, head, 1.0);
            headBar(head.x(), base * 0.5);
            break;
        }
        case Collector::Diamond: {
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
            headBar(x, base * 0.55);
            break;
        }
        case Collector::Pole: {
            p.fillPath(roundRectPath(QRectF(x - 2.5 * k, base - 2.0 * k, 5.0 * k, 2.0 * k), 0.6 * k), metal);
            const QPointF tip(x - base * 2.1, 1.6 * k);
            rod({x, base - 1.5 * k}, tip, 1.1);
            p.setPen(QPen(metal, 0.8 * k));
            p.setBrush(QColor(0xc0, 0xc0, 0xc0));
            p.drawEllipse(tip, 1.4 * k, 1.4 * k);
            break;
        }
    }
}

void drawHazards(QPainter& p, const VehicleDesign& d, const QPainterPath& body) {
    const double top = d.lowerTop;
    const double bottom = d.floorY;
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
        const QPainterPath zone = body.intersected(rectPath(QRectF(x0, top, 8.0, bottom - top)));
        p.fillPath(zone, d.lower);
        p.fillPath(zone.intersected(bars), QColor(0x20, 0x20, 0x20));
    }
}

void drawLights(QPainter& p, const VehicleDesign& d, const QPainterPath& body) {
    if (d.lightY <= 0) return;
    const double front = edgeAt(body, d.lightY, true, d.width);
    const double rear = edgeAt(body, d.lightY, false, d.width);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.4));
    p.setBrush(QColor(0xff, 0xf4, 0xb8));
    p.drawEllipse(QPointF(front - 2.2, d.lightY), 1.5, 1.15);
    p.setBrush(QColor(0xd0, 0x1c, 0x1c));
    p.drawEllipse(QPointF(rear + 2.2, d.lightY), 1.3, 1.0);
}

// Draws the vehicle in the design's own coordinates.
void paintVehicle(QPainter& p, const VehicleDesign& d) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath body = bodyShape(d);
    for (double j : d.joints) {
        body = body.subtracted(rectPath(QRectF(j - 1.6, d.roofY - 3.0, 3.2, 4.0)));
        body = body.subtracted(rectPath(QRectF(j - 1.6, d.floorY - 1.2, 3.2, 3.0)));
    }
    const QRectF extent = body.boundingRect();
    const QPainterPath inner = insetShape(body, 1.3);

    drawRunningGear(p, d);

    // Sides, shaded a little from the roof down.
    QLinearGradient shade(0, extent.top(), 0, d.floorY);
    shade.setColorAt(0.0, d.body.lighter(112));
    shade.setColorAt(0.55, d.body);
    shade.setColorAt(1.0, d.body.darker(108));
    p.fillPath(body, shade);

    const double roofBand = std::max(1.5, (d.windowTop - d.roofY) * 0.4);
    p.fillPath(
        body.intersected(rectPath(QRectF(-1, extent.top() - 1, d.width + 2, d.roofY - extent.top() + 1 + roofBand))),
        d.roof);
    if (d.lowerTop > 0)
        p.fillPath(body.intersected(rectPath(QRectF(-1, d.lowerTop, d.width + 2, d.floorY - d.lowerTop + 1))), d.lower);
    if (d.stripeBottom > d.stripeTop)
        p.fillPath(body.intersected(rectPath(QRectF(-1, d.stripeTop, d.width + 2, d.stripeBottom - d.stripeTop))),
                   d.stripe);
    if (d.hazardEnds) drawHazards(p, d, body);

    for (const Box& b : d.louvres) drawLouvres(p, d, b);

    // Windows: given ones, or rows laid out around the doors and joints.
    QList<QRectF> windows;
    for (const Box& b : d.windows) windows.append(QRectF(b.x, b.y, b.w, b.h));
    if (d.windows.isEmpty()) {
        windows += windowRow(d, d.windowTop, d.windowBottom, true);
        // The upper deck runs over the doors.
        if (d.upperBottom > d.upperTop) windows += windowRow(d, d.upperTop, d.upperBottom, false);
    }
    for (const QRectF& w : windows) fillGlass(p, roundRectPath(w, 1.0).intersected(inner), d.window);

    if (d.screenIn > d.screenOut) {
        const double h = d.screenBottom - d.screenTop;
        const double len = d.screenIn - d.screenOut;
        fillGlass(p, inner.intersected(roundRectPath(QRectF(d.width - d.screenIn, d.screenTop, len, h), 1.0)),
                  d.window);
        if (d.rearScreen)
            fillGlass(p, inner.intersected(roundRectPath(QRectF(d.screenOut, d.screenTop, len, h), 1.0)), d.window);
    }

    for (const Span& door : d.doors) drawDoor(p, d, door);
    for (double j : d.joints) drawJoint(p, d, j);

    p.setPen(QPen(d.body.darker(175), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    for (const Box& b : d.roofBoxes) {
        const QRectF r(b.x, b.y, b.w, b.h + 0.6);
        p.setPen(QPen(d.roof.darker(160), 0.5));
        p.setBrush(d.roof.darker(112));
        p.drawPath(roundRectPath(r, 0.9));
    }
    for (const Box& b : d.exhausts) {
        p.setPen(Qt::NoPen);
        p.fillPath(roundRectPath(QRectF(b.x, b.y, b.w, b.h + 0.6), 0.5), QColor(0x36, 0x36, 0x36));
    }
    for (double x : d.collectorX) drawCollector(p, d, x);
    drawLights(p, d, body);

    p.restore();
}

// Where the vehicle puts any ink, in the design's coordinates: it is painted
// on a transparent scratch image at kInkScale times its size, with room all
// round for parts that reach beyond the design's frame, and the pixels it
// touched are measured.
QRectF inkExtent(const VehicleDesign& d) {
    constexpr int kInkScale = 4;
    constexpr int kRoom = 16;
    QImage scratch((d.width + 2 * kRoom) * kInkScale, (d.height + 2 * kRoom) * kInkScale,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    p.scale(kInkScale, kInkScale);
    p.translate(kRoom, kRoom);
    paintVehicle(p, d);
    p.end();
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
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
    if (left == 0 || top == 0 || right == scratch.width() - 1 || bottom == scratch.height() - 1)
        qFatal("vehicle %s reaches more than %d px beyond its frame", qPrintable(d.name), kRoom);
    return QRectF(double(left) / kInkScale - kRoom, double(top) / kInkScale - kRoom,
                  double(right + 1 - left) / kInkScale, double(bottom + 1 - top) / kInkScale);
}

}  // namespace

void drawVehicle(QPainter& p, const VehicleDesign& d) {
    // The whole vehicle, pantograph and wheels included, is scaled to lie
    // inside the frame with a ring of ground around it, and centred.
    constexpr double kMargin = 1.0;
    const QRectF ink = inkExtent(d);
    const double s = std::min((d.width - 2 * kMargin) / ink.width(), (d.height - 2 * kMargin) / ink.height());
    p.save();
    p.translate(d.width / 2.0, d.height / 2.0);
    p.scale(s, s);
    p.translate(-ink.center());
    paintVehicle(p, d);
    p.restore();
}

const QList<VehicleDesign>& vehicleDesigns() {
    static const QList<VehicleDesign> designs = [] {
        QList<VehicleDesign> all;

        // Red three-section city tram.
        all.append({
            .name = "imgPix1",
            .width = 147,
            .height = 90,
            .roofY = 30,
            .floorY = 81,
            .wheelR = 5,
            .rear = End::Rounded,
            .front = End::Rounded,
            .rearLen = 15,
            .frontLen = 15,
            .joints = {49, 98},
            .bogies = {20, 73.5, 127},
            .axles = 2,
            .axlePitch = 11,
            .collector = Collector::SingleArm,
            .collectorX = {72},
            .collectorBase = 27,
            .doors = {{35, 9}, {73.5, 9}, {112, 9}},
            .windowTop = 39,
            .windowBottom = 57,
            .windowPitch = 12,
            .screenIn = 13,
            .screenOut = 0,
            .screenTop = 36,
            .screenBottom = 58,
            .rearScreen = true,
            .roofBoxes = {{60, 27, 26, 3}, {8, 28, 22, 2}, {117, 28, 22, 2}},
            .lowerTop = 71,
            .stripeTop = 61,
            .stripeBottom = 63.5,
            .lightY = 66,
            .body = QColor(0xc6, 0x28, 0x28),
            .lower = QColor(0x4a, 0x4a, 0x4e),
            .stripe = QColor(0xf5, 0xf5, 0xf5),
            .window = QColor(0x24, 0x34, 0x44),
            .roof = QColor(0xc8, 0xcc, 0xd0),
            .door = QColor(0xe6, 0xe6, 0xe6),
            .frame = QColor(0x3a, 0x3a, 0x3c),
        });

        // White high-speed driving car with a long nose.
        all.append({
            .name = "imgPix2",
            .width = 175,
            .height = 90,
            .roofY = 29,
            .floorY = 76,
            .wheelR = 5.5,
            .rear = End::Flat,
            .front = End::Pointed,
            .rearLen = 2,
            .frontLen = 58,
            .bogies = {28, 118},
            .axles = 2,
            .axlePitch = 15,
            .collector = Collector::SingleArm,
            .collectorX = {64},
            .collectorBase = 26,
            .doors = {{14, 8}},
            .windowTop = 38,
            .windowBottom = 50,
            .windowPitch = 11,
            .screenIn = 47,
            .screenOut = 27,
            .screenTop = 34,
            .screenBottom = 48,
            .roofBoxes = {{52, 26, 26, 3}},
            .underBoxes = {{45, 76, 55, 5}},
            .lowerTop = 66,
            .stripeTop = 55,
            .stripeBottom = 59.5,
            .lightY = 68,
            .body = QColor(0xf2, 0xf2, 0xf2),
            .lower = QColor(0x5a, 0x60, 0x66),
            .stripe = QColor(0xd4, 0x1e, 0x2a),
            .window = QColor(0x22, 0x2c, 0x38),
            .roof = QColor(0xdc, 0xdc, 0xdc),
            .door = QColor(0xe0, 0xe0, 0xe0),
            .frame = QColor(0x36, 0x36, 0x38),
        });

        // Green and white regional multiple unit.
        all.append({
            .name = "imgPix3",
            .width = 112,
            .height = 72,
            .roofY = 22,
            .floorY = 60,
            .wheelR = 4.5,
            .rear = End::Flat,
            .front = End::Sloped,
            .rearLen = 2,
            .frontLen = 17,
            .bogies = {18, 88},
            .axles = 2,
            .axlePitch = 10,
            .collector = Collector::SingleArm,
            .collectorX = {42},
            .collectorBase = 19,
            .doors = {{29, 8}, {70, 8}},
            .windowTop = 29,
            .windowBottom = 41,
            .windowPitch = 11,
            .screenIn = 15,
            .screenOut = 0,
            .screenTop = 26,
            .screenBottom = 41,
            .roofBoxes = {{33, 19, 20, 3}},
            .underBoxes = {{34, 60, 36, 4}},
            .lowerTop = 50,
            .stripeTop = 44,
            .stripeBottom = 46.5,
            .lightY = 54,
            .body = QColor(0xf4, 0xf4, 0xf0),
            .lower = QColor(0x3f, 0x93, 0x2c),
            .stripe = QColor(0x3f, 0x93, 0x2c),
            .window = QColor(0x26, 0x36, 0x3a),
            .roof = QColor(0xb8, 0xbc, 0xbc),
            .door = QColor(0x7c, 0xc0, 0x3c),
            .frame = QColor(0x3a, 0x3a, 0x3a),
        });

        // Yellow shunting engine: long hood, cab at the right end.
        all.append({
            .name = "imgPix4",
            .width = 68,
            .height = 43,
            .roofY = 13,
            .floorY = 33,
            .wheelR = 5,
            .rear = End::Flat,
            .front = End::Flat,
            .rearLen = 2,
            .frontLen = 2,
            .cabs = {{45, 0, 23, 33}},
            .bogies = {34},
            .axles = 3,
            .axlePitch = 17,
            .running = Running::Rods,
            .windows = {{48, 4, 7.5, 8}, {57.5, 4, 7.5, 8}},
            .louvres = {{9, 17, 30, 7}},
            .exhausts = {{22, 9, 3, 4}},
            .lowerTop = 28,
            .lightY = 20,
            .hazardEnds = true,
            .body = QColor(0xf2, 0xc2, 0x00),
            .lower = QColor(0xf2, 0xc2, 0x00),
            .stripe = QColor(0x20, 0x20, 0x20),
            .window = QColor(0x2a, 0x34, 0x3c),
            .roof = QColor(0x50, 0x50, 0x50),
            .door = QColor(0xf2, 0xc2, 0x00),
            .frame = QColor(0x30, 0x30, 0x30),
        });

        // Blue electric locomotive, cabs at both ends.
        all.append({
            .name = "imgPix5",
            .width = 155,
            .height = 90,
            .roofY = 30,
            .floorY = 74,
            .wheelR = 6.5,
            .rear = End::Cab,
            .front = End::Cab,
            .rearLen = 7,
            .frontLen = 7,
            .bogies = {33, 122},
            .axles = 2,
            .axlePitch = 18,
            .collector = Collector::SingleArm,
            .collectorX = {42, 118},
            .collectorBase = 27,
            .doors = {{22, 6}, {133, 6}},
            .windowTop = 37,
            .windowBottom = 46,
            .windows = {{12, 36, 5, 10}, {138, 36, 5, 10}, {3, 35, 6.5, 12}, {145.5, 35, 6.5, 12}},
            .louvres = {{32, 36, 26, 13}, {64.5, 36, 26, 13}, {97, 36, 26, 13}},
            .roofBoxes = {{28, 27, 99, 3}},
            .underBoxes = {{52, 74, 51, 6}},
            .lowerTop = 66,
            .stripeTop = 54,
            .stripeBottom = 58,
            .lightY = 61,
            .body = QColor(0x1d, 0x4f, 0x9c),
            .lower = QColor(0x24, 0x2c, 0x3a),
            .stripe = QColor(0xf0, 0xf0, 0xf0),
            .window = QColor(0x20, 0x2a, 0x36),
            .roof = QColor(0x9a, 0xa2, 0xaa),
            .door = QColor(0x1d, 0x4f, 0x9c),
            .frame = QColor(0x2c, 0x2c, 0x2e),
        });

        // Cream and green tram of the old school: single truck, trolley pole.
        all.append({
            .name = "imgPix13",
            .width = 76,
            .height = 61,
            .roofY = 17,
            .floorY = 50,
            .wheelR = 5.5,
            .rear = End::Cab,
            .front = End::Cab,
            .rearLen = 5,
            .frontLen = 5,
            .bogies = {38},
            .axles = 2,
            .axlePitch = 26,
            .collector = Collector::Pole,
            .collectorX = {52},
            .collectorBase = 14,
            .doors = {{9, 6}, {67, 6}},
            .windowTop = 22,
            .windowBottom = 34,
            .windowPitch = 7,
            .roofBoxes = {{12, 14, 52, 3}},
            .lowerTop = 38,
            .stripeTop = 36,
            .stripeBottom = 37.5,
            .lightY = 44,
            .body = QColor(0xee, 0xe2, 0xbc),
            .lower = QColor(0x2e, 0x6a, 0x3a),
            .stripe = QColor(0xb0, 0x8a, 0x2a),
            .window = QColor(0x2c, 0x34, 0x30),
            .roof = QColor(0x7a, 0x5a, 0x3c),
            .door = QColor(0x2e, 0x6a, 0x3a),
            .frame = QColor(0x2a, 0x2a, 0x2a),
        });

        // Teal three-section tram with long rounded noses.
        all.append({
            .name = "imgPix15",
            .width = 159,
            .height = 90,
            .roofY = 29,
            .floorY = 81,
            .wheelR = 5,
            .rear = End::Sloped,
            .front = End::Sloped,
            .rearLen = 20,
            .frontLen = 20,
            .joints = {46, 113},
            .bogies = {22, 79.5, 137},
            .axles = 2,
            .axlePitch = 11,
            .collector = Collector::Diamond,
            .collectorX = {79.5},
            .collectorBase = 26,
            .doors = {{33, 10}, {66, 10}, {93, 10}, {126, 10}},
            .windowTop = 37,
            .windowBottom = 58,
            .windowPitch = 13,
            .screenIn = 19,
            .screenOut = 0,
            .screenTop = 34,
            .screenBottom = 58,
            .rearScreen = true,
            .roofBoxes = {{66, 26, 27, 3}, {10, 27, 24, 2}, {125, 27, 24, 2}},
            .lowerTop = 72,
            .stripeTop = 61,
            .stripeBottom = 64,
            .lightY = 67,
            .body = QColor(0x13, 0x8e, 0x98),
            .lower = QColor(0xb8, 0xc0, 0xc4),
            .stripe = QColor(0xf4, 0xd0, 0x3a),
            .window = QColor(0x1e, 0x2e, 0x38),
            .roof = QColor(0xd8, 0xdc, 0xde),
            .door = QColor(0xd8, 0xdc, 0xde),
            .frame = QColor(0x38, 0x38, 0x3a),
        });

        // Orange tram-train, a single car with cabs at both ends.
        all.append({
            .name = "imgPix16",
            .width = 104,
            .height = 72,
            .roofY = 17,
            .floorY = 59,
            .wheelR = 5,
            .rear = End::Sloped,
            .front = End::Sloped,
            .rearLen = 12,
            .frontLen = 12,
            .bogies = {20, 84},
            .axles = 2,
            .axlePitch = 11,
            .collector = Collector::SingleArm,
            .collectorX = {50},
            .collectorBase = 14,
            .doors = {{26, 8}, {78, 8}},
            .windowTop = 24,
            .windowBottom = 39,
            .windowPitch = 11,
            .screenIn = 12,
            .screenOut = 0,
            .screenTop = 22,
            .screenBottom = 39,
            .rearScreen = true,
            .roofBoxes = {{38, 14, 28, 3}},
            .underBoxes = {{36, 59, 32, 6}},
            .lowerTop = 49,
            .stripeTop = 42,
            .stripeBottom = 44.5,
            .lightY = 53,
            .body = QColor(0xe8, 0x74, 0x1c),
            .lower = QColor(0x5e, 0x62, 0x66),
            .stripe = QColor(0xf6, 0xf6, 0xf6),
            .window = QColor(0x26, 0x2e, 0x36),
            .roof = QColor(0xa8, 0xaa, 0xac),
            .door = QColor(0xf6, 0xf6, 0xf6),
            .frame = QColor(0x34, 0x34, 0x34),
        });

        // Purple short city tram, one section.
        all.append({
            .name = "imgPix19",
            .width = 61,
            .height = 55,
            .roofY = 19,
            .floorY = 50,
            .wheelR = 3.5,
            .rear = End::Rounded,
            .front = End::Rounded,
            .rearLen = 10,
            .frontLen = 10,
            .bogies = {13, 48},
            .axles = 2,
            .axlePitch = 7,
            .collector = Collector::SingleArm,
            .collectorX = {30},
            .collectorBase = 17,
            .doors = {{30.5, 9}},
            .windowTop = 25,
            .windowBottom = 37,
            .windowPitch = 10,
            .screenIn = 9,
            .screenOut = 0,
            .screenTop = 23,
            .screenBottom = 38,
            .rearScreen = true,
            .roofBoxes = {{22, 17, 17, 2}},
            .lowerTop = 45,
            .stripeTop = 40,
            .stripeBottom = 42,
            .lightY = 44,
            .body = QColor(0x7b, 0x3f, 0xa0),
            .lower = QColor(0x3a, 0x3a, 0x40),
            .stripe = QColor(0xf6, 0xc8, 0x30),
            .window = QColor(0x24, 0x26, 0x36),
            .roof = QColor(0xc8, 0xc4, 0xd0),
            .door = QColor(0xf6, 0xc8, 0x30),
            .frame = QColor(0x34, 0x34, 0x38),
        });

        // Silver underground car with a blue band (third rail, no collector).
        all.append({
            .name = "imgPix20",
            .width = 66,
            .height = 43,
            .roofY = 0,
            .floorY = 35,
            .wheelR = 4,
            .rear = End::Flat,
            .front = End::Cab,
            .rearLen = 2,
            .frontLen = 4,
            .bogies = {12, 54},
            .axles = 2,
            .axlePitch = 8,
            .doors = {{22, 8}, {44, 8}},
            .windowTop = 7,
            .windowBottom = 17,
            .windowPitch = 8,
            .screenIn = 8,
            .screenOut = 0,
            .screenTop = 6,
            .screenBottom = 18,
            .lowerTop = 29,
            .stripeTop = 20,
            .stripeBottom = 24,
            .lightY = 27,
            .body = QColor(0xc4, 0xc8, 0xcc),
            .lower = QColor(0x5a, 0x5e, 0x64),
            .stripe = QColor(0x1c, 0x4c, 0xb0),
            .window = QColor(0x22, 0x28, 0x34),
            .roof = QColor(0x9c, 0xa0, 0xa6),
            .door = QColor(0xa8, 0xac, 0xb2),
            .frame = QColor(0x30, 0x30, 0x32),
        });

        // Maroon double-deck driving car.
        all.append({
            .name = "imgPix21",
            .width = 62,
            .height = 61,
            .roofY = 0,
            .floorY = 53,
            .wheelR = 4,
            .rear = End::Flat,
            .front = End::Sloped,
            .rearLen = 2,
            .frontLen = 14,
            .bogies = {11, 50},
            .axles = 2,
            .axlePitch = 8,
            .doors = {{15, 7}},
            .windowTop = 32,
            .windowBottom = 42,
            .upperTop = 11,
            .upperBottom = 22,
            .windowPitch = 9,
            .screenIn = 12,
            .screenOut = 0,
            .screenTop = 8,
            .screenBottom = 24,
            .lowerTop = 46,
            .stripeTop = 26,
            .stripeBottom = 28.5,
            .lightY = 44,
            .body = QColor(0x9c, 0x1c, 0x30),
            .lower = QColor(0x3c, 0x3c, 0x40),
            .stripe = QColor(0xf2, 0xf2, 0xf2),
            .window = QColor(0x22, 0x26, 0x30),
            .roof = QColor(0xb4, 0xb4, 0xb8),
            .door = QColor(0xf2, 0xf2, 0xf2),
            .frame = QColor(0x30, 0x30, 0x30),
        });

        // Design picture of the tram: white three-section car with a red face.
        all.append({
            .name = "citadis",
            .width = 144,
            .height = 91,
            .roofY = 31,
            .floorY = 82,
            .wheelR = 5,
            .rear = End::Rounded,
            .front = End::Rounded,
            .rearLen = 18,
            .frontLen = 18,
            .joints = {47, 97},
            .bogies = {20, 72, 124},
            .axles = 2,
            .axlePitch = 11,
            .collector = Collector::SingleArm,
            .collectorX = {70},
            .collectorBase = 28,
            .doors = {{33, 9}, {72, 9}, {111, 9}},
            .windowTop = 39,
            .windowBottom = 60,
            .windowPitch = 11,
            .screenIn = 15,
            .screenOut = 0,
            .screenTop = 36,
            .screenBottom = 61,
            .rearScreen = true,
            .roofBoxes = {{58, 28, 26, 3}, {8, 29, 22, 2}, {114, 29, 22, 2}},
            .lowerTop = 73,
            .stripeTop = 63,
            .stripeBottom = 65.5,
            .lightY = 68,
            .body = QColor(0xf0, 0xf0, 0xf0),
            .lower = QColor(0x44, 0x48, 0x4e),
            .stripe = QColor(0xc8, 0x1e, 0x3c),
            .window = QColor(0x1c, 0x24, 0x30),
            .roof = QColor(0xd0, 0xd2, 0xd6),
            .door = QColor(0xc8, 0x1e, 0x3c),
            .frame = QColor(0x38, 0x38, 0x3a),
        });

        // Design picture of the train: silver and red locomotive, pantograph up.
        all.append({
            .name = "siemens",
            .width = 141,
            .height = 113,
            .roofY = 46,
            .floorY = 96,
            .wheelR = 7,
            .rear = End::Cab,
            .front = End::Cab,
            .rearLen = 8,
            .frontLen = 8,
            .bogies = {30, 111},
            .axles = 2,
            .axlePitch = 18,
            .collector = Collector::SingleArm,
            .collectorX = {44},
            .collectorBase = 43,
            .doors = {{21, 6}, {120, 6}},
            .windowTop = 54,
            .windowBottom = 64,
            .windows = {{11, 53, 5, 11}, {125, 53, 5, 11}, {3, 52, 7, 13}, {131, 52, 7, 13}},
            .louvres = {{31, 53, 24, 15}, {58.5, 53, 24, 15}, {86, 53, 24, 15}},
            .roofBoxes = {{26, 43, 89, 3}},
            .underBoxes = {{48, 96, 45, 7}},
            .lowerTop = 87,
            .stripeTop = 73,
            .stripeBottom = 78,
            .lightY = 82,
            .body = QColor(0xc6, 0xcc, 0xd2),
            .lower = QColor(0x2c, 0x30, 0x36),
            .stripe = QColor(0xc8, 0x1e, 0x28),
            .window = QColor(0x1e, 0x26, 0x30),
            .roof = QColor(0x8e, 0x96, 0x9e),
            .door = QColor(0xb4, 0xba, 0xc0),
            .frame = QColor(0x2c, 0x2c, 0x2e),
        });

        // The small tram of the window icon: few, large shapes.
        all.append({
            .name = "icon",
            .width = 22,
            .height = 17,
            .roofY = 6.5,
            .floorY = 14.6,
            .wheelR = 2,
            .rear = End::Rounded,
            .front = End::Rounded,
            .rearLen = 3.5,
            .frontLen = 3.5,
            .bogies = {5, 17},
            .axles = 1,
            .axlePitch = 0,
            .collector = Collector::Diamond,
            .collectorX = {11},
            .collectorBase = 6,
            .doors = {{11, 3.4}},
            .windowTop = 8,
            .windowBottom = 11.2,
            .windowPitch = 4,
            .screenIn = 2.8,
            .screenOut = 0,
            .screenTop = 8,
            .screenBottom = 11.2,
            .rearScreen = true,
            .lowerTop = 12.8,
            .body = QColor(0x1e, 0x5a, 0xb4),
            .lower = QColor(0x30, 0x30, 0x34),
            .stripe = QColor(0xf0, 0xf0, 0xf0),
            .window = QColor(0xd8, 0xe8, 0xf4),
            .roof = QColor(0x1e, 0x5a, 0xb4),
            .door = QColor(0xf4, 0xc0, 0x20),
            .frame = QColor(0x30, 0x30, 0x30),
        });

        return all;
    }();
    return designs;
}

const VehicleDesign& vehicleDesign(const QString& name) {
    for (const VehicleDesign& d : vehicleDesigns())
        if (d.name == name) return d;
    qFatal("no vehicle design named %s", qPrintable(name));
}

}  // namespace pictures
