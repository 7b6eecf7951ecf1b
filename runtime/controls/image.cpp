#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <map>

#include "runtime/controls/qt_pixels.h"

namespace rf {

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

}  // namespace

const QPixmap& Image::Pixels::for_screen(qreal device_pixel_ratio) const {
    if (device_pixel_ratio > 1.0 && !two_path.isEmpty()) {
        if (sharp.isNull()) {
            sharp = QPixmap::fromImage(decode(two_path));
            sharp.setDevicePixelRatio(2.0);
        }
        if (!sharp.isNull()) return sharp;
    }
    if (plain.isNull()) plain = QPixmap::fromImage(one);
    return plain;
}

std::shared_ptr<const Image> Image::load(std::string_view name) {
    // Every picture is loaded and decoded once and then shared.
    static std::map<std::string, std::weak_ptr<const Image>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end())
        if (auto alive = it->second.lock()) return alive;

    const QString path = QStringLiteral(":/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    auto pixels = std::make_unique<Pixels>();
    pixels->one = decode(path);
    const int dot = path.lastIndexOf(u'.');
    const QString path2 =
        dot < 0 ? path + QStringLiteral("@2x") : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    if (QFile::exists(path2)) pixels->two_path = path2;
    auto image = std::make_shared<const Image>(std::string(name), std::move(pixels));
    cache[std::string(name)] = image;
    return image;
}

}  // namespace rf
