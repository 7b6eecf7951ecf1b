// The game's pictures other than the vehicles: horses, title pictures, window
// band textures, arrows, the window icon and the cross-hair pointer. Each
// function draws in the 1x pixel coordinates of its picture; the caller scales
// the painter for the larger versions.
#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace pictures {

// Fails (returns false) when the fixed text face is not the one installed.
bool load_text_face();

// `text` as an outline, scaled to fit `box` (kept in proportion, centred
// vertically, aligned left or centred horizontally).
QPainterPath text_outline(const QString& text, bool bold, const QRectF& box, bool centred);

enum class Gait {
    Stride,    // one pair of legs reaching, the other tucked under
    Gathered,  // all four hooves under the body
    Flying,    // front legs stretched forward, hind legs back
};

// A black galloping horse filling the width x height picture.
void draw_horse(QPainter& painter, double width, double height, Gait gait, bool rider);

void draw_splash(QPainter& painter);        // 291 x 143
void draw_logo(QPainter& painter);          // 219 x 45
void draw_strip_top(QPainter& painter);     // 37 x 89
void draw_strip_bottom(QPainter& painter);  // 20 x 14

// A shape and the paint that fills it, in a picture's 1x coordinates.
struct FilledShape {
    QPainterPath shape;
    QBrush paint;
};

// A light arrow filling a width x height picture, to be laid on a dark band;
// `degrees` is its heading, clockwise from pointing right. Everything outside
// the shape is left transparent.
FilledShape arrow_shape(double width, double height, double degrees);

// The window icon: a tram inside a cross-hair, on a transparent ground, in a
// 32 x 32 frame.
void draw_icon(QPainter& painter);

// The pointer: ring and cross lines on a transparent ground, in a 32 x 32
// frame whose hot spot is the pixel (16, 16).
void draw_crosshair(QPainter& painter);

}  // namespace pictures
