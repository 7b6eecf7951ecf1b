// Draws every picture of the game and writes them into a folder:
//
//   rockfling-pictures OUTPUT_FOLDER [--sheet SHEET.png]
//
// Each picture comes at 1x and, as <name>@2x.<ext>, drawn again from the same
// shapes at twice the scale. The output is the same byte for byte on every
// run. With --sheet, a contact sheet of everything written is saved as well.

#include "artwork.h"
#include "picture_files.h"
#include "vehicle_drawing.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

using namespace pictures;

// Chooses the writer in draw_everything: opaque 24-bit, grey 8-bit, 32-bit shape with alpha, icon,
// or cursor.
enum class Format { Bmp24, Bmp8, Bmp32, Ico, Cur };

// One catalogue entry, drawn in 1x coordinates. `ground` fills the picture only in render, so it
// matters only for Bmp24 and Bmp8.
struct Picture {
    QString name;
    Format format;
    QSize size;  // 1x
    QColor ground;
    std::function<void(QPainter&)> draw;
    // Only the Bmp32 entries set this, and render_shape calls it without checking; their `draw` is
    // null.
    std::function<FilledShape()> shape{};  // instead of `draw` for Bmp32
};

struct OutputFile {
    QString path;  // relative to the output folder
    QByteArray bytes;
    // Only embedded files are listed in files.cmake.
    bool embedded;  // embedded in the game (the desktop icons are not)
};

// Each is drawn from the icon's 32-unit frame and written as a PNG under hicolor/.
const QList<int> kDesktopIconSizes = {16, 22, 32, 48, 64, 128, 256};

// The order here is the order the files are drawn, written and listed in files.cmake.
QList<Picture> catalogue() {
    QList<Picture> all;
    // Each lambda keeps a reference to the design vehicle_design returns, so that object has to
    // outlive the catalogue.
    for (const QString name : {"imgPix1", "imgPix2", "imgPix3", "imgPix4", "imgPix5", "imgPix13", "imgPix15",
                               "imgPix16", "imgPix19", "imgPix20", "imgPix21", "citadis", "siemens"}) {
        const VehicleDesign& d = vehicle_design(name);
        all.append(
            {name, Format::Bmp24, QSize(d.width, d.height), Qt::white, [&d](QPainter& p) { draw_vehicle(p, d); }});
    }
    // The horses get the picture's own size, which draw_horse fills, and are written as grey 8-bit
    // files.
    all.append({"imgPix6", Format::Bmp8, QSize(67, 46), Qt::white,
                [](QPainter& p) { draw_horse(p, 67, 46, Gait::Stride, true); }});
    all.append({"imgPix7", Format::Bmp8, QSize(62, 43), Qt::white,
                [](QPainter& p) { draw_horse(p, 62, 43, Gait::Gathered, false); }});
    all.append({"imgPix8", Format::Bmp8, QSize(68, 39), Qt::white,
                [](QPainter& p) { draw_horse(p, 68, 39, Gait::Flying, true); }});
    all.append({"splash", Format::Bmp24, QSize(291, 143), Qt::black, draw_splash});
    all.append({"logo", Format::Bmp24, QSize(219, 45), Qt::black, draw_logo});
    all.append({"strip_top", Format::Bmp24, QSize(37, 89), Qt::black, draw_strip_top});
    all.append({"strip_bottom", Format::Bmp24, QSize(20, 14), Qt::black, draw_strip_bottom});

    // The diagonal arrows use a square 11 x 11 picture; the others are 15 x 12 or 12 x 15, lying
    // along their heading.
    struct ArrowShape {
        const char* name;
        int w, h;
        double degrees;
    };
    for (const ArrowShape& a : {ArrowShape{"arrow_right", 15, 12, 0}, ArrowShape{"arrow_left", 15, 12, 180},
                                ArrowShape{"arrow_down", 12, 15, 90}, ArrowShape{"arrow_up", 12, 15, 270},
                                ArrowShape{"arrow_down_right", 11, 11, 45}, ArrowShape{"arrow_down_left", 11, 11, 135},
                                ArrowShape{"arrow_up_right", 11, 11, 315}, ArrowShape{"arrow_up_left", 11, 11, 225}}) {
        // `draw` is null; the shape lambda holds its own copy of the arrow's entry.
        all.append({a.name, Format::Bmp32, QSize(a.w, a.h), Qt::transparent, nullptr,
                    [a] { return arrow_shape(a.w, a.h, a.degrees); }});
    }
    // The icon's frame is 32 units; its file holds 16- and 32-pixel images at 1x.
    all.append({"rockfling", Format::Ico, QSize(32, 32), Qt::transparent, draw_icon});
    all.append({"crosshair", Format::Cur, QSize(32, 32), Qt::transparent, draw_crosshair});
    return all;
}

// Draws `draw` (made for a `frame`-sized picture) into a side x side image.
QImage render_square(const std::function<void(QPainter&)>& draw, int frame, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(double(side) / frame, double(side) / frame);
    draw(p);
    p.end();
    return straight_alpha(image);
}

// An opaque image filled with the ground colour, with the painter scaled by the whole-number
// scale.
QImage render(const Picture& picture, int scale) {
    QImage image(picture.size * scale, QImage::Format_RGB32);
    image.fill(picture.ground);
    QPainter p(&image);
    p.scale(scale, scale);
    picture.draw(p);
    p.end();
    return image;
}

// A filled shape on a transparent ground, with straight alpha: a pixel the
// shape touches keeps the paint's own colour and takes the share of it the
// shape covers as its alpha, so the soft edge fades out without darkening.
// Pixels it does not touch are transparent black.
QImage render_shape(const Picture& picture, int scale) {
    // Two passes: the brush over the whole picture rectangle on black gives the colour, and the
    // shape filled white with anti-aliasing gives the coverage.
    const FilledShape art = picture.shape();
    const QSize size = picture.size * scale;
    QImage colour(size, QImage::Format_RGB32);
    colour.fill(Qt::black);
    QPainter p(&colour);
    p.scale(scale, scale);
    // Filling the whole rectangle rather than the shape gives edge pixels the brush colour unmixed
    // with the black ground.
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(picture.size)), art.paint);
    p.end();
    QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    p.begin(&coverage);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    p.fillPath(art.shape, Qt::white);
    p.end();
    QImage out(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto* c = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // For white in a premultiplied image the alpha equals the share of the pixel the shape
            // covers.
            const int alpha = qAlpha(a[x]);
            o[x] = alpha == 0 ? qRgba(0, 0, 0, 0) : qRgba(qRed(c[x]), qGreen(c[x]), qBlue(c[x]), alpha);
        }
    }
    return out;
}

// Encodes to PNG in memory, so the bytes can be written like every other file.
QByteArray png_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The grey level of each pixel becomes its index, and grey_palette maps index i back to (i, i, i).
QByteArray grey_bmp(const QImage& image) {
    QByteArray indices(image.width() * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            indices[y * image.width() + x] = static_cast<char>(qGray(image.pixel(x, y)));
    return bmp8(image.width(), image.height(), indices, grey_palette());
}

QString file_name(const QString& name, int scale, const QString& ext) {
    return scale == 1 ? QStringLiteral("%1.%2").arg(name, ext)
                      : QStringLiteral("%1@%2x.%3").arg(name).arg(scale).arg(ext);
}

// Every catalogue entry is drawn at scales 1 and 2, then the desktop icons, then the list; nothing
// is written to disk here.
QList<OutputFile> draw_everything() {
    QList<OutputFile> files;
    for (const Picture& picture : catalogue()) {
        for (int scale : {1, 2}) {
            switch (picture.format) {
                case Format::Bmp24:
                    files.append({file_name(picture.name, scale, "bmp"), bmp24(render(picture, scale)), true});
                    break;
                case Format::Bmp32:
                    files.append({file_name(picture.name, scale, "bmp"), bmp32(render_shape(picture, scale)), true});
                    break;
                case Format::Bmp8:
                    files.append({file_name(picture.name, scale, "bmp"), grey_bmp(render(picture, scale)), true});
                    break;
                // At 1x the icon file holds 16- and 32-pixel images, at 2x 32- and 64-pixel ones.
                case Format::Ico: {
                    const int frame = picture.size.width();
                    files.append({file_name(picture.name, scale, "ico"),
                                  ico({render_square(picture.draw, frame, 16 * scale),
                                       render_square(picture.draw, frame, 32 * scale)}),
                                  true});
                    break;
                }
                case Format::Cur: {
                    const int frame = picture.size.width();
                    const QImage image = render_square(picture.draw, frame, frame * scale);
                    // Halving before scaling: the 32-unit frame gives (16, 16) at 1x and (32, 32)
                    // at 2x.
                    const QPoint hot_spot(frame / 2 * scale, frame / 2 * scale);
                    files.append({file_name(picture.name, scale, "cur"), cur16(image, hot_spot), true});
                    // A PNG of the same unquantized image is embedded next to the cursor.
                    files.append({file_name(picture.name, scale, "png"), png_bytes(image), true});
                    break;
                }
            }
        }
    }
    // The desktop icons are not embedded, so files.cmake leaves them out.
    for (int side : kDesktopIconSizes) {
        files.append({QStringLiteral("hicolor/%1x%1/rockfling.png").arg(side),
                      png_bytes(render_square(draw_icon, 32, side)), false});
    }

    // files.cmake is added last and marked as not embedded, so it lists neither itself nor the
    // desktop icons.
    QByteArray list;
    list += "# Written by rockfling-pictures: the pictures the game embeds, relative to assets/.\n";
    list += "set(ROCKFLING_PICTURES\n";
    for (const OutputFile& f : files)
        if (f.embedded) list += "    " + f.path.toUtf8() + "\n";
    list += ")\n";
    files.append({"files.cmake", list, false});
    return files;
}

// Creates the parent folders first; fails when the file cannot be opened or fewer bytes are
// written than given.
bool write_file(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size();
}

// Every image read back from the written files, named, on a grey sheet.
QImage contact_sheet(const QString& folder, const QList<OutputFile>& files) {
    // The tiles come from reading the written files back, so the sheet shows what is on disk
    // rather than what was drawn.
    struct Tile {
        QString label;
        QImage image;
    };
    QList<Tile> tiles;
    for (const OutputFile& f : files) {
        if (f.path.endsWith(".cmake")) continue;
        const QString path = folder + "/" + f.path;
        if (f.path.endsWith(".ico") || f.path.endsWith(".cur")) {
            // Both .ico and .cur are read with the icon reader, one tile per image; a file with no
            // readable image gets a placeholder tile that is painted magenta.
            QImageReader reader(path, "ico");
            int i = 0;
            do {
                QImage image = reader.read();
                if (image.isNull()) break;
                image.setDevicePixelRatio(1);
                tiles.append({QStringLiteral("%1 (%2)").arg(f.path).arg(image.width()), image});
                ++i;
            } while (reader.jumpToNextImage());
            if (i == 0) tiles.append({f.path + " (unreadable)", QImage()});
        } else {
            // Qt gives "@2x" files a pixel ratio of 2; the sheet shows real pixels.
            QImage image(path);
            image.setDevicePixelRatio(1);
            tiles.append({f.path, image});
        }
    }

    constexpr int kSheetWidth = 1280;
    constexpr int kPad = 10;
    constexpr int kLabel = 14;
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    font.setHintingPreference(QFont::PreferNoHinting);

    // Lay the tiles out in rows, then paint them.
    struct Placed {
        QRect image_rect;
        int label_width;
    };
    QList<Placed> placed;
    // Each cell is as wide as the wider of its image and its label; a row wraps when the next cell
    // would pass the right pad, and every row reserves its tallest image plus the label height and
    // a pad.
    int x = kPad, y = kPad, row_height = 0;
    const QFontMetrics metrics(font);
    for (const Tile& t : tiles) {
        const QSize s = t.image.isNull() ? QSize(32, 32) : t.image.size();
        const int label_width = metrics.horizontalAdvance(t.label);
        const int cell = std::max(s.width(), label_width);
        if (x + cell > kSheetWidth - kPad) {
            x = kPad;
            y += row_height + kLabel + kPad;
            row_height = 0;
        }
        placed.append({QRect(QPoint(x, y), s), cell});
        x += cell + kPad;
        row_height = std::max(row_height, s.height());
    }
    // The sheet's height ends below the last row's labels.
    const int height = y + row_height + kLabel + kPad;

    QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(0xb4, 0xb8, 0xbc));
    QPainter p(&sheet);
    p.setFont(font);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const QRect r = placed[i].image_rect;
        if (tiles[i].image.isNull()) {
            p.fillRect(r, Qt::magenta);
        } else {
            // Transparent parts show as a chequer of two mid greys, on which
            // both the black pointer and the light arrows stand out.
            if (tiles[i].image.hasAlphaChannel()) {
                // Four-pixel squares, cut short at the image's right and bottom edges.
                constexpr int kCheck = 4;
                for (int cy = 0; cy < r.height(); cy += kCheck)
                    for (int cx = 0; cx < r.width(); cx += kCheck)
                        p.fillRect(
                            QRect(r.left() + cx, r.top() + cy, std::min(kCheck, r.width() - cx),
                                  std::min(kCheck, r.height() - cy)),
                            (cx / kCheck + cy / kCheck) % 2 ? QColor(0x60, 0x60, 0x60) : QColor(0x88, 0x88, 0x88));
            }
            p.drawImage(r.topLeft(), tiles[i].image);
        }
        p.setPen(Qt::black);
        // The label starts two pixels below the last row of the image.
        p.drawText(QRect(r.left(), r.bottom() + 2, placed[i].label_width, kLabel), Qt::AlignLeft | Qt::AlignTop,
                   tiles[i].label);
    }
    p.end();
    return sheet;
}

int usage() {
    std::fputs("usage: rockfling-pictures OUTPUT_FOLDER [--sheet SHEET.png]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    // Accepts only FOLDER or FOLDER --sheet PATH; anything else prints the usage and exits with 2.
    if (args.size() != 1 && !(args.size() == 3 && args[1] == "--sheet")) return usage();
    const QString folder = args[0];
    const QString sheet_path = args.size() == 3 ? args[2] : QString();

    // Checked before anything is drawn, so no text is ever drawn in a substitute face.
    if (!load_text_face()) {
        std::fputs("rockfling-pictures: the DejaVu Sans face is not installed\n", stderr);
        return 1;
    }

    // Everything is drawn in memory first; the first failed write stops with status 1, leaving the
    // files written before it.
    const QList<OutputFile> files = draw_everything();
    for (const OutputFile& f : files) {
        if (!write_file(folder + "/" + f.path, f.bytes)) {
            std::fprintf(stderr, "rockfling-pictures: cannot write %s\n", qPrintable(folder + "/" + f.path));
            return 1;
        }
    }
    if (!sheet_path.isEmpty()) {
        // Built after writing, since the sheet reads the written files back.
        const QImage sheet = contact_sheet(folder, files);
        if (!write_file(sheet_path, png_bytes(sheet))) {
            std::fprintf(stderr, "rockfling-pictures: cannot write %s\n", qPrintable(sheet_path));
            return 1;
        }
    }
    return 0;
}
