/*
 * Builds the game's artwork other than vehicles as Qt painter paths and painting routines. A horse
 * silhouette comes from a fixed table of key points per gait: pose_for supplies them, horse_shape
 * unites ellipses, polygons and tapering limbs made by limb() into one outline, and draw_horse
 * stretches that outline's bounding box over the picture. Titles are turned into outlines by
 * text_outline at a fixed 100-pixel size and then scaled into their box, so every piece of text
 * depends on the face that load_text_face checks for. The splash, logo and icon share the red
 * sight and the gold-to-amber text fill, and draw vehicles through draw_vehicle_in.
 */
#include "artwork.h"

#include "vehicle_drawing.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace pictures {
namespace {

// The only face any text here uses; load_text_face checks this same name, so the check and the
// drawing always agree.
const QString kFace = QStringLiteral("DejaVu Sans");

// Gold is the top and amber the bottom of every title gradient; the red marks the sights, the
// splash ticks and the splash underline.
const QColor kTitleGold(0xff, 0xd0, 0x50);
const QColor kTitleAmber(0xe0, 0x80, 0x18);
const QColor kSightRed(0xd8, 0x2a, 0x2a);

// Wraps addEllipse so that a single ellipse can be united into a shape in one expression.
QPainterPath ellipse_path(QPointF centre, double rx, double ry) {
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

// A tapering chain of segments: each point has its own thickness and the
// joints are rounded.
QPainterPath limb(const QList<QPointF>& points, const QList<double>& widths) {
    // Each segment becomes a four-sided piece whose two ends are as wide as the widths at its two
    // points. `widths` needs at least one entry per point, and consecutive points must differ,
    // because `len` divides the normal.
    QPainterPath shape;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF a = points[i];
        const QPointF b = points[i + 1];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        // `n` is the segment turned a quarter turn and scaled to length one. For a=(0,0), b=(4,0)
        // with widths 2 and 1: d=(4,0), n=(0,1), and the piece is (0,1), (4,0.5), (4,-0.5),
        // (0,-1).
        const QPointF n(-d.y() / len, d.x() / len);
        QPainterPath piece;
        piece.addPolygon(QPolygonF{a + n * (widths[i] / 2), b + n * (widths[i + 1] / 2), b - n * (widths[i + 1] / 2),
                                   a - n * (widths[i] / 2)});
        piece.closeSubpath();
        // Uniting each piece into the running shape merges the overlaps between neighbouring
        // pieces, so the limb is a single area.
        shape = shape.united(piece);
    }
    // A circle of half the local width at every point rounds the joints and both ends.
    for (qsizetype i = 0; i < points.size(); ++i)
        shape = shape.united(ellipse_path(points[i], widths[i] / 2, widths[i] / 2));
    return shape;
}

// A closed polygon through the points in the order given.
QPainterPath polygon_path(const QList<QPointF>& points) {
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    p.closeSubpath();
    return p;
}

// All points share one design space with the fixed body ellipses in horse_shape; draw_horse fits
// the finished shape's bounding box to the picture, so only their positions relative to each other
// matter.
struct HorsePose {
    QPointF poll, muzzle;
    // Each leg needs exactly five points, one for each of the five widths horse_shape passes to
    // limb.
    QList<QList<QPointF>> legs;  // shoulder or hip down to the hoof
    // Four points, matching the four tail widths in horse_shape.
    QList<QPointF> tail;
    // Read only when a rider is drawn; the knee, ankle, elbow and hand are fixed offsets from
    // these points.
    QPointF rider_hip, rider_shoulder, rider_head;
};

// The braced values follow the field order: poll, muzzle, the four legs, tail, then rider hip,
// shoulder and head.
HorsePose pose_for(Gait gait) {
    switch (gait) {
        case Gait::Stride:
            return {{81, 6},
                    {96, 15},
                    {{{70, 36}, {76, 44}, {84, 46}, {93, 44}, {97, 46}},
                     {{65, 38}, {68, 46}, {72, 50}, {66, 55}, {68, 59}},
                     {{30, 36}, {26, 44}, {16, 48}, {8, 54}, {5, 57}},
                     {{38, 36}, {44, 44}, {40, 50}, {48, 58}, {52, 60}}},
                    {{20, 26}, {12, 27}, {5, 33}, {2, 40}},
                    {47, 18},
                    {53, 6},
                    {55.5, 1}};
        case Gait::Gathered:
            return {{78, 2},
                    {92, 11},
                    {{{68, 37}, {72, 45}, {73, 51}, {70, 58}, {72, 62}},
                     {{66, 38}, {72, 44}, {79, 46}, {77, 53}, {80, 55}},
                     {{38, 36}, {46, 44}, {46, 50}, {52, 58}, {56, 62}},
                     {{32, 36}, {34, 45}, {28, 50}, {28, 58}, {31, 62}}},
                    {{20, 26}, {13, 30}, {9, 38}, {8, 45}},
                    {47, 18},
                    {53, 6},
                    {55.5, 1}};
        case Gait::Flying:
            return {{84, 10},
                    {100, 17},
                    {{{70, 36}, {78, 42}, {86, 44}, {95, 44}, {99, 46}},
                     {{66, 38}, {74, 45}, {82, 49}, {91, 50}, {95, 53}},
                     {{30, 36}, {24, 42}, {14, 44}, {5, 46}, {1, 48}},
                     {{36, 37}, {30, 45}, {20, 48}, {11, 52}, {7, 55}}},
                    {{20, 25}, {11, 24}, {3, 27}, {-2, 31}},
                    {47, 19},
                    {55, 9},
                    {58, 4.5}};
    }
    // Reached only when `gait` holds none of the three listed values.
    return {};
}

// Body from three overlapping ellipses (middle, rear and front), then the neck, head, ear, legs
// and tail, and the rider last; the horse faces right, muzzle to the right of the poll.
QPainterPath horse_shape(Gait gait, bool rider) {
    const HorsePose pose = pose_for(gait);
    const QPointF p = pose.poll;
    const QPointF m = pose.muzzle;

    QPainterPath shape = ellipse_path({49, 31}, 23, 10.5);
    shape = shape.united(ellipse_path({30, 29}, 12, 11));
    shape = shape.united(ellipse_path({67, 32}, 10, 10));
    // Neck and head.
    shape = shape.united(polygon_path({{58, 23}, p + QPointF(-3, 1), p + QPointF(3, 6), {75, 36}}));
    // The middle point of the crest is halfway between the withers point (58, 22) and the poll,
    // moved by (-1, -0.8), so the top line of the neck bows slightly upward.
    shape = shape.united(
        limb({{58, 22}, (QPointF(58, 22) + p) / 2 + QPointF(-1, -0.8), p + QPointF(-1.5, -0.5)}, {3, 2.6, 2}));
    shape = shape.united(polygon_path({p + QPointF(-2, -1), p + QPointF(3, -2), m + QPointF(0, -2.5),
                                       m + QPointF(1, 1.5), m + QPointF(-4, 3.5), p + QPointF(2, 7.5)}));
    shape = shape.united(ellipse_path(m + QPointF(-1, 0.3), 2.6, 2.4));
    // A narrow ear triangle rising six units above the poll.
    shape = shape.united(polygon_path({p + QPointF(-1.5, 0), p + QPointF(-2.5, -6), p + QPointF(1.5, -1.5)}));
    // Legs, with a hoof at the end of each.
    for (const QList<QPointF>& leg : pose.legs) {
        // Widths narrow from 9 at the top of the leg to 2.6, then widen again to 3.4 at the last
        // point, where the hoof ellipse is added.
        shape = shape.united(limb(leg, {9, 6, 3.6, 2.6, 3.4}));
        const QPointF hoof = leg.last();
        shape = shape.united(ellipse_path(hoof, 2.2, 1.8));
    }
    shape = shape.united(limb(pose.tail, {5, 5, 3.6, 1.6}));

    if (rider) {
        const QPointF hip = pose.rider_hip;
        const QPointF shoulder = pose.rider_shoulder;
        // The knee and ankle are fixed offsets, so the rider's leg hangs the same way in every
        // gait: the Stride hip (47, 18) gives knee (55, 24), ankle (52, 30.5) and the foot's end
        // at (54.5, 31).
        const QPointF knee = hip + QPointF(8, 6);
        const QPointF ankle = knee + QPointF(-3, 6.5);
        shape = shape.united(limb({hip, knee, ankle, ankle + QPointF(2.5, 0.5)}, {6.5, 4.5, 3, 2.4}));
        shape = shape.united(limb({hip, shoulder}, {7.5, 6.5}));
        const QPointF elbow = shoulder + QPointF(6, 5.5);
        const QPointF hand = elbow + QPointF(6, -1);
        shape = shape.united(limb({shoulder, elbow, hand}, {3.4, 2.8, 2.6}));
        shape = shape.united(ellipse_path(pose.rider_head, 3.6, 3.6));
        // Cap peak.
        shape = shape.united(polygon_path({pose.rider_head + QPointF(1, -2.4), pose.rider_head + QPointF(6, -0.6),
                                           pose.rider_head + QPointF(1.5, 0.6)}));
        // Reins down to the mouth.
        QPainterPathStroker rein;
        // createStroke turns the 0.9-unit line into an area, so the rein can be united like every
        // other part.
        rein.setWidth(0.9);
        QPainterPath line;
        line.moveTo(hand);
        line.lineTo(m + QPointF(-3.5, 0.5));
        shape = shape.united(rein.createStroke(line));
    }
    // simplified() merges the overlapping subpaths left by all the unions into one outline.
    return shape.simplified();
}

// A ring plus four flat-capped arms running from `gap` out past the ring by three pen widths; for
// the splash (radius 52, width 2.4) each arm runs from 14 to 59.2 units from the centre. The arms
// use 0.8 of the ring's pen width.
void draw_sight(QPainter& p, QPointF centre, double radius, double width, const QColor& colour, double gap) {
    p.setPen(QPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    const double reach = radius + width * 3;
    p.setPen(QPen(colour, width * 0.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(centre.x() - reach, centre.y()), QPointF(centre.x() - gap, centre.y()));
    p.drawLine(QPointF(centre.x() + gap, centre.y()), QPointF(centre.x() + reach, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - reach), QPointF(centre.x(), centre.y() - gap));
    p.drawLine(QPointF(centre.x(), centre.y() + gap), QPointF(centre.x(), centre.y() + reach));
}

// Draws `design` scaled to fit `box`, kept in proportion and centred.
void draw_vehicle_in(QPainter& p, const VehicleDesign& design, const QRectF& box) {
    // The smaller ratio keeps both sides inside the box; save and restore leave the caller's
    // transform as it was.
    const double s = std::min(box.width() / design.width, box.height() / design.height);
    p.save();
    p.translate(box.center().x() - design.width * s / 2, box.center().y() - design.height * s / 2);
    p.scale(s, s);
    draw_vehicle(p, design);
    p.restore();
}

// The gradient spans the outline's own bounding box, so the top colour sits at the top of the
// glyphs wherever they are placed. The painter's pen is left set to none afterwards.
void fill_gradient_text(QPainter& p, const QPainterPath& text, const QColor& top, const QColor& bottom) {
    const QRectF r = text.boundingRect();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.fillPath(text, g);
}

}  // namespace

// Qt substitutes another family when the named one is missing, so comparing the family the font
// resolved to tells whether the face is present.
bool load_text_face() {
    QFont f(kFace);
    f.setPixelSize(100);
    return QFontInfo(f).family() == kFace;
}

// The text is laid out at 100 pixels, measured, then moved so its bounding box starts at the
// origin, scaled by the smaller of the two fit ratios and moved to (x, y). A 300 x 100 outline
// into an 80 x 24 box gets s = min(0.267, 0.24) = 0.24, giving 72 x 24, left aligned and
// vertically centred.
QPainterPath text_outline(const QString& text, bool bold, const QRectF& box, bool centred) {
    QFont font(kFace);
    font.setPixelSize(100);
    font.setBold(bold);
    // Without hinting, the outlines follow the face's own curves rather than being fitted to the
    // grid of the 100-pixel layout.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF r = raw.boundingRect();
    const double s = std::min(box.width() / r.width(), box.height() / r.height());
    const double x = centred ? box.center().x() - r.width() * s / 2 : box.left();
    const double y = box.center().y() - r.height() * s / 2;
    QTransform t;
    t.translate(x, y);
    t.scale(s, s);
    t.translate(-r.left(), -r.top());
    return t.map(raw);
}

// The bounding box is stretched separately in x and y to fill the picture less the margin on each
// side, so the proportions follow the picture size rather than the pose.
void draw_horse(QPainter& p, double width, double height, Gait gait, bool rider) {
    const QPainterPath shape = horse_shape(gait, rider);
    const QRectF r = shape.boundingRect();
    // Keeps the outermost anti-aliased edge off the picture border.
    constexpr double kMargin = 0.3;
    QTransform t;
    t.translate(kMargin, kMargin);
    t.scale((width - 2 * kMargin) / r.width(), (height - 2 * kMargin) / r.height());
    t.translate(-r.left(), -r.top());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(t.map(shape), Qt::black);
    p.restore();
}

// Order matters: the lit disc first, the vehicle over it, the sight over the vehicle, then the two
// lines of text on the right.
void draw_splash(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(0, 0, 291, 143), Qt::black);

    // The tram seen through the sights: a lit disc in the dark.
    const QPointF centre(70, 72);
    QRadialGradient lit(centre, 52);
    lit.setColorAt(0, QColor(0xf6, 0xf6, 0xf4));
    lit.setColorAt(0.75, QColor(0xd4, 0xd8, 0xdc));
    lit.setColorAt(1, QColor(0x8c, 0x94, 0x9c));
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawEllipse(centre, 52, 52);
    // The vehicle's box is 84 x 76, centred on the disc.
    draw_vehicle_in(p, vehicle_design("imgPix19"), QRectF(centre.x() - 42, centre.y() - 39, 84, 76));
    draw_sight(p, centre, 52, 2.4, kSightRed, 14);
    p.setPen(QPen(kSightRed, 1.0));
    // Four short ticks on the diagonals (45, 135, 225 and 315 degrees), from radius 45 to 51, just
    // inside the ring.
    for (int i = 0; i < 4; ++i) {
        const double a = (45 + 90 * i) * std::numbers::pi / 180;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * 45, centre + QPointF(std::cos(a), std::sin(a)) * 51);
    }

    // The name: a small first word over a large second one.
    const QPainterPath orvo = text_outline("Orvo", true, QRectF(140, 20, 80, 24), false);
    // The first word gets a light grey gradient rather than the gold one.
    fill_gradient_text(p, orvo, QColor(0xf0, 0xf0, 0xf0), QColor(0xa8, 0xa8, 0xa8));
    const QPainterPath name = text_outline("Rockfling", true, QRectF(138, 50, 146, 40), false);
    // The dark outline is stroked before the fill, so the fill covers its inner half and only an
    // outer rim of it shows.
    p.setPen(QPen(QColor(0x60, 0x20, 0x08), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(name);
    fill_gradient_text(p, name, kTitleGold, kTitleAmber);
    // A thin red underline under the text column.
    p.fillRect(QRectF(139, 98, 145, 1.5), kSightRed);
    p.restore();
}

// The sight with a gold centre dot on the left, then the two words on one line.
void draw_logo(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient ground(0, 0, 0, 45);
    ground.setColorAt(0, QColor(0x1e, 0x21, 0x26));
    ground.setColorAt(1, QColor(0x0e, 0x0f, 0x12));
    p.fillRect(QRectF(0, 0, 219, 45), ground);

    draw_sight(p, {22.5, 22.5}, 14, 2.0, kSightRed, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kTitleGold);
    p.drawEllipse(QPointF(22.5, 22.5), 2.2, 2.2);

    const QPainterPath orvo = text_outline("Orvo", true, QRectF(46, 9, 60, 27), false);
    fill_gradient_text(p, orvo, QColor(0xf4, 0xf4, 0xf4), QColor(0xb0, 0xb0, 0xb0));
    // The second word starts 6 units after the measured end of the first and takes the rest of the
    // line up to x = 214; if "Orvo" ends at 100, its box is 108 wide from 106.
    const double after = orvo.boundingRect().right() + 6;
    const QPainterPath name = text_outline("Rockfling", true, QRectF(after, 9, 214 - after, 27), false);
    fill_gradient_text(p, name, kTitleGold, kTitleAmber);
    p.restore();
}

// A three-stop vertical gradient with a lighter top line and a near-black bottom line, each one
// unit high.
void draw_strip_top(QPainter& p) {
    QLinearGradient g(0, 0, 0, 89);
    g.setColorAt(0.0, QColor(0x2c, 0x30, 0x36));
    g.setColorAt(0.45, QColor(0x1a, 0x1c, 0x20));
    g.setColorAt(1.0, QColor(0x0c, 0x0d, 0x0f));
    p.fillRect(QRectF(0, 0, 37, 89), g);
    p.fillRect(QRectF(0, 0, 37, 1), QColor(0x3c, 0x41, 0x48));
    p.fillRect(QRectF(0, 88, 37, 1), QColor(0x05, 0x05, 0x06));
}

// A two-stop gradient with only the lighter top line.
void draw_strip_bottom(QPainter& p) {
    QLinearGradient g(0, 0, 0, 14);
    g.setColorAt(0.0, QColor(0x22, 0x25, 0x2a));
    g.setColorAt(1.0, QColor(0x0c, 0x0d, 0x0f));
    p.fillRect(QRectF(0, 0, 20, 14), g);
    p.fillRect(QRectF(0, 0, 20, 1), QColor(0x3c, 0x41, 0x48));
}

FilledShape arrow_shape(double width, double height, double degrees) {
    // Along the heading the arrow is `len` long and `breadth` wide; a slanted
    // one stops short of the corners, so it stays whole and they stay clear.
    const bool diagonal = std::fmod(degrees, 90.0) != 0.0;
    const bool upright = !diagonal && std::fmod(degrees, 180.0) != 0.0;
    // Axis-aligned arrows fill the picture less one unit: arrow_right (15 x 12, 0 degrees) and
    // arrow_down (12 x 15, 90 degrees) both get len 14 and breadth 11. An 11 x 11 diagonal gets
    // len 15.556 x 0.8 = 12.445 and breadth 7.716.
    const double len = diagonal ? std::hypot(width, height) * 0.8 : (upright ? height : width) - 1.0;
    const double breadth = diagonal ? len * 0.62 : (upright ? width : height) - 1.0;
    QPainterPath arrow;
    // Drawn round the origin pointing right: a shaft 0.34 of the breadth thick from the tail to
    // just past the middle, then a head as wide as the full breadth with its tip at len / 2.
    arrow.addPolygon(QPolygonF{{-len / 2, -breadth * 0.17},
                               {len * 0.02, -breadth * 0.17},
                               {len * 0.02, -breadth / 2},
                               {len / 2, 0},
                               {len * 0.02, breadth / 2},
                               {len * 0.02, breadth * 0.17},
                               {-len / 2, breadth * 0.17}});
    arrow.closeSubpath();
    // The arrow is turned about its own centre and then moved to the middle of the picture; with y
    // pointing down, positive degrees turn clockwise.
    QTransform t;
    t.translate(width / 2, height / 2);
    t.rotate(degrees);
    // Lit from its left-hand side (seen along the heading).
    QLinearGradient g(t.map(QPointF(0, -breadth / 2)), t.map(QPointF(0, breadth / 2)));
    g.setColorAt(0, QColor(0xf4, 0xf4, 0xf4));
    g.setColorAt(1, QColor(0xb8, 0xbc, 0xc2));
    // Shape and brush come back in picture coordinates; the caller does the filling.
    return {t.map(arrow), QBrush(g)};
}

// The ring is drawn after the vehicle so it covers the vehicle's edges; the four arms run six
// units in from each side of the frame.
void draw_icon(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 13.5, 13.5);
    draw_vehicle_in(p, vehicle_design("icon"), QRectF(5, 7, 22, 18));
    p.setPen(QPen(kSightRed, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 13.5, 13.5);
    p.setPen(QPen(kSightRed, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 16), QPointF(6, 16));
    p.drawLine(QPointF(26, 16), QPointF(32, 16));
    p.drawLine(QPointF(16, 0), QPointF(16, 6));
    p.drawLine(QPointF(16, 26), QPointF(16, 32));
    p.restore();
}

void draw_crosshair(QPainter& p) {
    p.save();
    // Hard edges: the pointer is a two-level mask, so no half-covered pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(0, 0, 0);
    // One-pixel lines through row 16 and column 16 across the whole 32-pixel frame.
    p.fillRect(QRectF(0, 16, 32, 1), ink);
    p.fillRect(QRectF(16, 0, 1, 32), ink);
    p.setPen(QPen(ink, 1.0));
    p.setBrush(Qt::NoBrush);
    // A centre of 16.5 puts the ring's centre in the middle of pixel (16, 16), where the two lines
    // cross.
    p.drawEllipse(QPointF(16.5, 16.5), 9.0, 9.0);
    p.restore();
}

}  // namespace pictures
