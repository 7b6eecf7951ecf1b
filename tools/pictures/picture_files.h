// Writers for the picture containers the game ships: Windows bitmaps (24-bit,
// 32-bit with alpha, and 8-bit with a colour table), icons and cursors. Every byte is written by
// hand so the output is the same on every run.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>

namespace pictures {

// A 24-bit bottom-up DIB of an opaque image (alpha is ignored).
QByteArray bmp24(const QImage& image);

// A 32-bit bottom-up DIB with an alpha channel: a BITMAPV4HEADER with
// BI_BITFIELDS masks for red, green, blue and alpha, sRGB colours, straight
// (not premultiplied) alpha, as `image` holds it in Format_ARGB32.
QByteArray bmp32(const QImage& image);

// An 8-bit bottom-up DIB: one palette index per pixel, 256-entry colour table.
// `indices` is row-major, width * height bytes.
QByteArray bmp8(int width, int height, const QByteArray& indices, const QList<QRgb>& palette);

// 256 greys, index i is (i, i, i).
QList<QRgb> grey_palette();

// An icon container holding each image as a 32-bit DIB with its AND mask.
// Images must be square and between 1 and 256 pixels across.
QByteArray ico(const QList<QImage>& images);

// The sixteen classic display colours, in their usual order.
QList<QRgb> sixteen_colours();

// A cursor container holding one 4-bit image (sixteen_colours()) with its AND
// mask; pixels with alpha below one half are transparent, the others take the
// nearest of the sixteen colours.
QByteArray cur16(const QImage& image, QPoint hot_spot);

// `premultiplied` (Format_ARGB32_Premultiplied) with straight alpha: each
// channel c becomes c * 255 / alpha rounded to the nearest level, half up;
// a transparent pixel becomes transparent black. Qt's own conversion takes a
// code path chosen by the processor's vector extensions, and those round a
// channel half-way between two levels differently: the same build wrote
// other bytes on another machine.
QImage straight_alpha(const QImage& premultiplied);

// The image a 4-bit cursor shows: what cur16() keeps of `image`.
QImage quantized_for_cursor(const QImage& image);

}  // namespace pictures
