/*
 * Writes Windows bitmap, icon and cursor files into byte arrays. The put16 and put32 helpers
 * append little-endian values; put_file_header, put_info_header, put_palette and put_and_mask
 * build the shared parts, and each public writer sizes its rows with row_bytes, writes its
 * headers, then writes pixel rows from the bottom of the image up. ico and cur16 wrap bodies
 * (header with doubled height, colour pixels, then AND mask) in a directory of 16-byte entries
 * whose offsets come from the body sizes. Cursors are reduced to colours through
 * quantized_for_cursor and nearest_colour, and straight_alpha undoes premultiplication with fixed
 * rounding.
 */
#include "picture_files.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pictures {
namespace {

// 2835 pixels per metre is 72 dots per inch, the value paint programs write.
constexpr int kPixelsPerMetre = 2835;
// Sizes of the file header, the 40-byte info header and the 108-byte V4 header.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kV4HeaderSize = 108;
constexpr int kBitFields = 3;                     // BI_BITFIELDS
constexpr std::uint32_t kSrgbSpace = 0x73524742;  // LCS_sRGB, "sRGB"

// Appends the low 16 bits, low byte first; larger values wrap.
void put16(QByteArray& out, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

// Appends the low 32 bits, lowest byte first.
void put32(QByteArray& out, qint64 value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((v >> shift) & 0xFF));
}

// Rows are padded to whole four-byte words: 15 pixels at 24 bits is 360 bits, (360 + 31) / 32 = 12
// words, so 48 bytes with 45 used; 32 pixels at 1 bit is 4 bytes.
int row_bytes(int width, int bits_per_pixel) { return ((width * bits_per_pixel + 31) / 32) * 4; }

// The two reserved words are zero; the file size and the pixel offset are computed by the caller.
void put_file_header(QByteArray& out, int file_size, int pixel_offset) {
    out.append("BM", 2);
    put32(out, file_size);
    put16(out, 0);
    put16(out, 0);
    put32(out, pixel_offset);
}

// `stored_height` is the height written in the header: an icon image stores
// twice its height because the AND mask follows the colour pixels.
void put_info_header(QByteArray& out, int width, int stored_height, int bits_per_pixel, int image_bytes,
                     int colours_used) {
    // Field order: header size, width, height, one plane, bits per pixel, compression, image
    // bytes, both resolutions, colours used, and zero important colours.
    put32(out, kInfoHeaderSize);
    put32(out, width);
    put32(out, stored_height);
    put16(out, 1);
    put16(out, bits_per_pixel);
    put32(out, 0);  // no compression
    put32(out, image_bytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, colours_used);
    put32(out, 0);
}

// Each entry is blue, green, red and a zero byte. Missing entries are black and entries past
// `entries` are dropped, so the table always has exactly `entries` items.
void put_palette(QByteArray& out, const QList<QRgb>& palette, int entries) {
    for (int i = 0; i < entries; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
}

// The AND mask: one bit per pixel, set where the pixel is transparent,
// bottom-up rows padded to four bytes.
void put_and_mask(QByteArray& out, const QImage& argb, int alpha_threshold) {
    // The bit for pixel x is in byte x / 8, most significant bit first: x = 10 sets 0x80 >> 2 =
    // 0x20 in byte 1. ico passes a threshold of 1, so only fully transparent pixels are masked;
    // cur16 passes 128.
    const int stride = row_bytes(argb.width(), 1);
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < alpha_threshold) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
}

// A squared distance weighted 3, 4 and 2 for red, green and blue. Only a strictly smaller distance
// replaces the best, so ties keep the lower index, and an empty palette returns 0. (200, 200, 200)
// is 576 from (192, 192, 192) but 27225 from white, so the grey wins.
int nearest_colour(QRgb c, const QList<QRgb>& palette) {
    int best = 0;
    int best_distance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    return best;
}

}  // namespace

// Converting to RGB32 drops alpha; each row holds blue, green and red per pixel and then zero
// padding, and there is no colour table.
QByteArray bmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int stride = row_bytes(rgb.width(), 24);
    const int image_bytes = stride * rgb.height();
    // 14 + 40 = 54 bytes before the pixels.
    const int offset = kFileHeaderSize + kInfoHeaderSize;
    QByteArray out;
    out.reserve(offset + image_bytes);
    put_file_header(out, offset + image_bytes, offset);
    put_info_header(out, rgb.width(), rgb.height(), 24, image_bytes, 0);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        QByteArray row(stride, '\0');
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = static_cast<char>(qBlue(line[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(line[x]));
            row[3 * x + 2] = static_cast<char>(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

// At four bytes per pixel the rows never need padding, so image_bytes is simply 4 x width x
// height.
QByteArray bmp32(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int image_bytes = 4 * argb.width() * argb.height();
    const int offset = kFileHeaderSize + kV4HeaderSize;
    QByteArray out;
    out.reserve(offset + image_bytes);
    put_file_header(out, offset + image_bytes, offset);
    put32(out, kV4HeaderSize);
    put32(out, argb.width());
    put32(out, argb.height());
    put16(out, 1);
    put16(out, 32);
    put32(out, kBitFields);
    put32(out, image_bytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    // No colour table: colours used and colours important are both zero.
    put32(out, 0);
    put32(out, 0);
    // Each pixel is one little-endian 32-bit word: B, G, R, A in file order.
    put32(out, 0x00FF0000);  // red
    put32(out, 0x0000FF00);  // green
    put32(out, 0x000000FF);  // blue
    put32(out, 0xFF000000);  // alpha
    // The colour-space type comes right after the four masks.
    put32(out, kSrgbSpace);
    for (int i = 0; i < 9 + 3; ++i) put32(out, 0);  // end points and gammas, unused for sRGB
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // A QRgb holds 0xAARRGGBB, so put32 writes it as blue, green, red, alpha; the alpha goes
        // out as stored, straight in Format_ARGB32.
        for (int x = 0; x < argb.width(); ++x) put32(out, line[x]);
    }
    return out;
}

// `indices` runs top-down and is written bottom-up, each row padded; the full 256-entry table is
// always written, whatever the palette's size.
QByteArray bmp8(int width, int height, const QByteArray& indices, const QList<QRgb>& palette) {
    Q_ASSERT(indices.size() == width * height);
    const int stride = row_bytes(width, 8);
    const int image_bytes = stride * height;
    // 14 + 40 + 1024 = 1078 bytes before the pixels.
    const int offset = kFileHeaderSize + kInfoHeaderSize + 256 * 4;
    QByteArray out;
    out.reserve(offset + image_bytes);
    put_file_header(out, offset + image_bytes, offset);
    put_info_header(out, width, height, 8, image_bytes, 256);
    put_palette(out, palette, 256);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) row[x] = indices[y * width + x];
        out.append(row);
    }
    return out;
}

QList<QRgb> grey_palette() {
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i) palette.append(qRgb(i, i, i));
    return palette;
}

QByteArray ico(const QList<QImage>& images) {
    constexpr int kDirSize = 6;
    constexpr int kEntrySize = 16;
    QList<QByteArray> bodies;
    for (const QImage& image : images) {
        Q_ASSERT(image.width() == image.height() && image.width() >= 1 && image.width() <= 256);
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        // 32-bit colour rows never need padding, but mask rows do: a 16-pixel image has 1024
        // colour bytes and 16 x 4 = 64 mask bytes.
        const int colour_bytes = row_bytes(argb.width(), 32) * argb.height();
        const int mask_bytes = row_bytes(argb.width(), 1) * argb.height();
        QByteArray body;
        // The stored height is doubled and the image size counts both the colour pixels and the
        // mask.
        put_info_header(body, argb.width(), 2 * argb.height(), 32, colour_bytes + mask_bytes, 0);
        for (int y = argb.height() - 1; y >= 0; --y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                body.append(static_cast<char>(qBlue(line[x])));
                body.append(static_cast<char>(qGreen(line[x])));
                body.append(static_cast<char>(qRed(line[x])));
                body.append(static_cast<char>(qAlpha(line[x])));
            }
        }
        put_and_mask(body, argb, 1);
        bodies.append(body);
    }

    QByteArray out;
    // Directory header: reserved zero, type, and the number of images.
    put16(out, 0);
    put16(out, 1);  // icon
    put16(out, static_cast<int>(images.size()));
    // The first body starts after the directory header and all entries; with two images that is 6
    // + 32 = 38.
    int offset = kDirSize + kEntrySize * static_cast<int>(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        // A size byte of 0 stands for 256, which does not fit in one byte.
        out.append(static_cast<char>(side == 256 ? 0 : side));
        out.append(static_cast<char>(side == 256 ? 0 : side));
        out.append('\0');  // more than 256 colours
        out.append('\0');
        put16(out, 1);   // planes
        put16(out, 32);  // bits per pixel
        put32(out, bodies[i].size());
        put32(out, offset);
        offset += static_cast<int>(bodies[i].size());
    }
    for (const QByteArray& body : bodies) out.append(body);
    return out;
}

QList<QRgb> sixteen_colours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Pixels with alpha below 128 become transparent black; the rest take the nearest of the sixteen
// colours with full alpha, since qRgb entries are opaque.
QImage quantized_for_cursor(const QImage& image) {
    const QList<QRgb> palette = sixteen_colours();
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (qAlpha(line[x]) < 128) {
                line[x] = qRgba(0, 0, 0, 0);
            } else {
                // qRgb drops the alpha, so only the colour is compared.
                line[x] = palette[nearest_colour(qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])), palette)];
            }
        }
    }
    return out;
}

QByteArray cur16(const QImage& image, QPoint hot_spot) {
    Q_ASSERT(image.width() == image.height() && image.width() <= 256);
    const QList<QRgb> palette = sixteen_colours();
    const QImage shown = quantized_for_cursor(image);
    const int side = shown.width();
    // Four bits per pixel: a 32-pixel row is 16 bytes and a mask row is 4, so 512 colour and 128
    // mask bytes for 32 x 32.
    const int colour_bytes = row_bytes(side, 4) * side;
    const int mask_bytes = row_bytes(side, 1) * side;

    QByteArray body;
    // Sixteen colours used, so the table holds 16 entries (64 bytes).
    put_info_header(body, side, 2 * side, 4, colour_bytes + mask_bytes, 16);
    put_palette(body, palette, 16);
    // Pixels of `shown` already hold palette colours, so nearest_colour finds each one's exact
    // index at distance zero.
    for (int y = side - 1; y >= 0; --y) {
        QByteArray row(row_bytes(side, 4), '\0');
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            // A transparent pixel keeps index 0 (black) so the screen shows through.
            const int index = qAlpha(line[x]) == 0 ? 0 : nearest_colour(line[x], palette);
            // Two pixels per byte, even x in the high nibble: x = 3 goes into the low nibble of
            // byte 1.
            const int shift = (x % 2 == 0) ? 4 : 0;
            row[x / 2] = static_cast<char>(row[x / 2] | (index << shift));
        }
        body.append(row);
    }
    // The threshold of 128 matches quantized_for_cursor: pixels it made transparent have alpha 0
    // and all the others are opaque.
    put_and_mask(body, shown, 128);

    QByteArray out;
    put16(out, 0);
    // Type 2 marks a cursor; in its entry the fields that an icon uses for planes and bit depth
    // carry the hot spot.
    put16(out, 2);  // cursor
    put16(out, 1);
    out.append(static_cast<char>(side == 256 ? 0 : side));
    out.append(static_cast<char>(side == 256 ? 0 : side));
    // Sixteen colours, then a reserved zero byte.
    out.append(static_cast<char>(16));
    out.append('\0');
    put16(out, hot_spot.x());
    put16(out, hot_spot.y());
    put32(out, body.size());
    // The single body starts right after the 6-byte header and one 16-byte entry, at 22.
    put32(out, 6 + 16);
    out.append(body);
    return out;
}

// Each channel is rounded half up: red 64 at alpha 128 gives (64 x 255 + 64) / 128 = 128. A
// channel larger than its alpha would pass 255, so the result is capped.
QImage straight_alpha(const QImage& premultiplied) {
    Q_ASSERT(premultiplied.format() == QImage::Format_ARGB32_Premultiplied);
    QImage out(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int a = qAlpha(in[x]);
            const auto channel = [a](int c) { return a == 0 ? 0 : std::min(255, (c * 255 + a / 2) / a); };
            o[x] = qRgba(channel(qRed(in[x])), channel(qGreen(in[x])), channel(qBlue(in[x])), a);
        }
    }
    return out;
}

}  // namespace pictures
