#include "runtime/qt/image.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "runtime/qt/convert.h"
#include "runtime/qt/pixels.h"

namespace rf {

Image::Image(std::string name, std::unique_ptr<Pixels> pixels, int width_px, int height_px)
    : name_(std::move(name)), pixels_(std::move(pixels)), width_px_(width_px), height_px_(height_px) {}

Image::Image(std::string name, std::unique_ptr<Pixels> pixels) : name_(std::move(name)), pixels_(std::move(pixels)) {
    width_px_ = pixels_->one.width();
    height_px_ = pixels_->one.height();
}

Image::~Image() = default;

namespace {

// Decodes a picture by the format its name gives. Guessing from the
// contents would first ask every image format plugin Qt has (GIF, ICO,
// JPEG, ...), loading each: milliseconds before the first window shows,
// for formats the game never uses.
QImage decode(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// A BMP's size in pixels from its header, without decoding it; empty for
// anything else. The header gives the width and the height at bytes 18 and
// 22 (a negative height: rows top down).
QSize bmp_size(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray header = file.read(26);
    if (header.size() < 26 || !header.startsWith("BM")) return {};
    const qint32 width = qFromLittleEndian<qint32>(header.constData() + 18);
    const qint32 height = qFromLittleEndian<qint32>(header.constData() + 22);
    if (width <= 0 || height == 0 || height == INT32_MIN) return {};
    return {width, std::abs(height)};
}

}  // namespace

const QImage& Image::Pixels::picture() const {
    if (one.isNull() && !one_path.isEmpty()) one = decode(one_path);
    return one;
}

const QPixmap& Image::Pixels::for_screen(qreal device_pixel_ratio) const {
    if (device_pixel_ratio > 1.0 && !two_path.isEmpty()) {
        if (sharp.isNull()) {
            sharp = QPixmap::fromImage(decode(two_path));
            sharp.setDevicePixelRatio(2.0);
        }
        if (!sharp.isNull()) return sharp;
    }
    if (plain.isNull()) plain = QPixmap::fromImage(picture());
    return plain;
}

PictureRef load_embedded_picture(std::string_view name) {
    // Every picture is loaded once and then shared.
    static std::map<std::string, std::weak_ptr<const Image>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end())
        if (auto alive = it->second.lock()) return alive;

    const QString path = QStringLiteral(":/") + to_qstring(name);
    auto pixels = std::make_unique<Image::Pixels>();
    pixels->one_path = path;
    const int dot = path.lastIndexOf(u'.');
    const QString path2 =
        dot < 0 ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    if (QFile::exists(path2)) pixels->two_path = path2;
    // A picture is decoded when it is first drawn: the splash's window shows
    // first. Its size is in the header; a picture that gives none is decoded
    // now for it.
    QSize size = bmp_size(path);
    if (size.isEmpty()) size = pixels->picture().size();
    auto image = std::make_shared<const Image>(std::string(name), std::move(pixels), size.width(), size.height());
    cache[std::string(name)] = image;
    return image;
}

}  // namespace rf
