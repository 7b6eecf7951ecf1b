// Checks the committed pictures in assets/: their containers byte by byte
// (sizes and depths straight from the headers), that Qt loads them, and what
// the game relies on in their content.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#ifndef ROCKFLING_ASSETS_DIR
#error "ROCKFLING_ASSETS_DIR must name the assets folder"
#endif

namespace {

QString asset_path(const std::string& name) {
    return QStringLiteral(ROCKFLING_ASSETS_DIR "/") + QString::fromStdString(name);
}

std::optional<QByteArray> read_asset(const std::string& name) {
    QFile file(asset_path(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

std::uint32_t le32(const QByteArray& bytes, int offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes.at(offset + i));
    return v;
}

int le16(const QByteArray& bytes, int offset) {
    return static_cast<std::uint8_t>(bytes.at(offset)) | (static_cast<std::uint8_t>(bytes.at(offset + 1)) << 8);
}

std::string doubled(const std::string& name) {
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

// ---------------------------------------------------------------- bitmaps

enum class Content { Vehicle, Horse, Splash, Dark, Arrow };

struct BitmapCase {
    std::string file;
    int width;
    int height;
    int bits;
    Content content;
    double heading = 0;  // arrows: degrees clockwise from pointing right
};

std::ostream& operator<<(std::ostream& os, const BitmapCase& c) { return os << c.file; }

const BitmapCase kBitmaps[] = {
    {"imgPix1.bmp", 147, 90, 24, Content::Vehicle},
    {"imgPix2.bmp", 175, 90, 24, Content::Vehicle},
    {"imgPix3.bmp", 112, 72, 24, Content::Vehicle},
    {"imgPix4.bmp", 68, 43, 24, Content::Vehicle},
    {"imgPix5.bmp", 155, 90, 24, Content::Vehicle},
    {"imgPix13.bmp", 76, 61, 24, Content::Vehicle},
    {"imgPix15.bmp", 159, 90, 24, Content::Vehicle},
    {"imgPix16.bmp", 104, 72, 24, Content::Vehicle},
    {"imgPix19.bmp", 61, 55, 24, Content::Vehicle},
    {"imgPix20.bmp", 66, 43, 24, Content::Vehicle},
    {"imgPix21.bmp", 62, 61, 24, Content::Vehicle},
    {"citadis.bmp", 144, 91, 24, Content::Vehicle},
    {"siemens.bmp", 141, 113, 24, Content::Vehicle},
    {"imgPix6.bmp", 67, 46, 8, Content::Horse},
    {"imgPix7.bmp", 62, 43, 8, Content::Horse},
    {"imgPix8.bmp", 68, 39, 8, Content::Horse},
    {"splash.bmp", 291, 143, 24, Content::Splash},
    {"logo.bmp", 219, 45, 24, Content::Dark},
    {"strip_top.bmp", 37, 89, 24, Content::Dark},
    {"strip_bottom.bmp", 20, 14, 24, Content::Dark},
    {"arrow_right.bmp", 15, 12, 32, Content::Arrow, 0},
    {"arrow_left.bmp", 15, 12, 32, Content::Arrow, 180},
    {"arrow_down.bmp", 12, 15, 32, Content::Arrow, 90},
    {"arrow_up.bmp", 12, 15, 32, Content::Arrow, 270},
    {"arrow_down_right.bmp", 11, 11, 32, Content::Arrow, 45},
    {"arrow_down_left.bmp", 11, 11, 32, Content::Arrow, 135},
    {"arrow_up_right.bmp", 11, 11, 32, Content::Arrow, 315},
    {"arrow_up_left.bmp", 11, 11, 32, Content::Arrow, 225},
};

class BitmapFile : public ::testing::TestWithParam<BitmapCase> {};

// Both scales of a bitmap: the file name, the expected size, the scale.
struct Scaled {
    std::string file;
    int width, height, scale;
};

std::ostream& operator<<(std::ostream& os, const Scaled& s) { return os << s.file; }

std::vector<Scaled> both_scales(const BitmapCase& c) {
    return {{c.file, c.width, c.height, 1}, {doubled(c.file), 2 * c.width, 2 * c.height, 2}};
}

TEST_P(BitmapFile, HeadersGiveSizeAndDepth) {
    const BitmapCase& c = GetParam();
    for (const Scaled& s : both_scales(c)) {
        SCOPED_TRACE(s.file);
        const auto bytes = read_asset(s.file);
        ASSERT_TRUE(bytes.has_value());
        ASSERT_GE(bytes->size(), 54);
        EXPECT_EQ(bytes->left(2), QByteArray("BM"));
        EXPECT_EQ(le32(*bytes, 2), static_cast<std::uint32_t>(bytes->size()));
        // 32-bit pictures carry alpha: a BITMAPV4HEADER with colour masks.
        const bool alpha = c.bits == 32;
        const int header = alpha ? 108 : 40;
        EXPECT_EQ(le32(*bytes, 14), static_cast<std::uint32_t>(header));
        EXPECT_EQ(static_cast<int>(le32(*bytes, 18)), s.width);
        EXPECT_EQ(static_cast<int>(le32(*bytes, 22)), s.height);  // positive: bottom-up
        EXPECT_EQ(le16(*bytes, 26), 1);
        EXPECT_EQ(le16(*bytes, 28), c.bits);
        EXPECT_EQ(le32(*bytes, 30), alpha ? 3u : 0u);  // BI_BITFIELDS or uncompressed
        const int table = c.bits == 8 ? 256 * 4 : 0;
        EXPECT_EQ(le32(*bytes, 10), static_cast<std::uint32_t>(14 + header + table));
        const int stride = ((s.width * c.bits + 31) / 32) * 4;
        EXPECT_EQ(bytes->size(), 14 + header + table + stride * s.height);
        if (c.bits == 8) {
            EXPECT_EQ(le32(*bytes, 46), 256u);
        }
        if (alpha) {
            ASSERT_GE(bytes->size(), 14 + header);
            EXPECT_EQ(le32(*bytes, 54), 0x00FF0000u);  // red
            EXPECT_EQ(le32(*bytes, 58), 0x0000FF00u);  // green
            EXPECT_EQ(le32(*bytes, 62), 0x000000FFu);  // blue
            EXPECT_EQ(le32(*bytes, 66), 0xFF000000u);  // alpha
            EXPECT_EQ(le32(*bytes, 70), 0x73524742u);  // sRGB
        }
    }
}

TEST_P(BitmapFile, QtLoadsBothScalesTwiceApart) {
    const BitmapCase& c = GetParam();
    const QImage one(asset_path(c.file));
    const QImage two(asset_path(doubled(c.file)));
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    EXPECT_EQ(one.size(), QSize(c.width, c.height));
    EXPECT_EQ(two.size(), 2 * one.size());
}

INSTANTIATE_TEST_SUITE_P(Assets, BitmapFile, ::testing::ValuesIn(kBitmaps),
                         [](const auto& info) { return info.param.file.substr(0, info.param.file.find('.')); });

// ------------------------------------------------------------ content

std::vector<Scaled> scaled_of(Content content) {
    std::vector<Scaled> out;
    for (const BitmapCase& c : kBitmaps)
        if (c.content == content)
            for (const Scaled& s : both_scales(c)) out.push_back(s);
    return out;
}

// The whole picture is the click target, so the vehicle fills it: its ink
// spans at least kVehicleSpan of the width and of the height. The one-pixel
// ring of ground (two at 2x) costs 2 of the 43 pixels of the lowest pictures,
// 4.7%; 94% leaves room for that ring and little more there, and at most
// about three pixels a side on the 90-pixel ones.
constexpr double kVehicleSpan = 0.94;

// Ground: white, give or take a faint trace of antialiasing.
constexpr int kGroundTolerance = 16;

bool is_ground(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 255 - kGroundTolerance; }

class VehiclePicture : public ::testing::TestWithParam<Scaled> {};

// ...yet the vehicle is whole: nothing of it, collector or wheels, touches the
// picture's edges, and the white ground shows around its outline.
TEST_P(VehiclePicture, IsWholeAndFillsThePicture) {
    const Scaled& s = GetParam();
    const QImage image(asset_path(s.file));
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    const int ring = s.scale;  // one pixel at 1x
    int left = w, right = -1, top = h, bottom = -1;
    int ground = 0;
    std::vector<std::string> on_the_edge;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            ground += c == qRgb(255, 255, 255);
            if (is_ground(c)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            if (x < ring || y < ring || x >= w - ring || y >= h - ring)
                on_the_edge.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    }
    EXPECT_TRUE(on_the_edge.empty()) << on_the_edge.size() << " ink pixels in the outer ring, the first at "
                                     << (on_the_edge.empty() ? std::string() : on_the_edge.front());
    ASSERT_GE(right, 0) << "no vehicle drawn";
    EXPECT_GE(right - left + 1, kVehicleSpan * w) << "ink spans x " << left << ".." << right;
    EXPECT_GE(bottom - top + 1, kVehicleSpan * h) << "ink spans y " << top << ".." << bottom;
    EXPECT_GT(ground, w * h / 20);
    EXPECT_LT(ground, w * h / 2);
}

INSTANTIATE_TEST_SUITE_P(Assets, VehiclePicture, ::testing::ValuesIn(scaled_of(Content::Vehicle)),
                         [](const auto& info) {
                             const std::string& f = info.param.file;
                             return f.substr(0, f.find_first_of("@.")) + (info.param.scale == 2 ? "_2x" : "");
                         });

TEST(PictureContent, VehiclesAreAllDifferent) {
    std::set<QRgb> averages;
    int count = 0;
    for (const BitmapCase& c : kBitmaps) {
        if (c.content != Content::Vehicle) continue;
        const QImage image = QImage(asset_path(c.file)).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_FALSE(image.isNull()) << c.file;
        averages.insert(image.pixel(0, 0));
        ++count;
    }
    EXPECT_EQ(static_cast<int>(averages.size()), count);
}

// Black horses on white, drawn with a grey palette for their soft edges.
TEST(PictureContent, HorsesAreBlackOnWhite) {
    for (const Scaled& s : scaled_of(Content::Horse)) {
        SCOPED_TRACE(s.file);
        const QImage image(asset_path(s.file));
        ASSERT_FALSE(image.isNull());
        int black = 0, white = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int g = qGray(image.pixel(x, y));
                black += g < 40;
                white += g > 215;
                EXPECT_EQ(qRed(image.pixel(x, y)), qBlue(image.pixel(x, y)));
            }
        }
        const double area = image.width() * image.height();
        EXPECT_GT(black / area, 0.15);
        EXPECT_GT(white / area, 0.30);
    }
}

// The credit line is printed over the bottom-right corner of the splash.
TEST(PictureContent, SplashKeepsTheCreditCornerBlack) {
    for (const Scaled& s : scaled_of(Content::Splash)) {
        SCOPED_TRACE(s.file);
        const QImage image(asset_path(s.file));
        ASSERT_FALSE(image.isNull());
        int lit = 0;
        for (int y = 118 * s.scale; y < image.height(); ++y)
            for (int x = 160 * s.scale; x < image.width(); ++x) lit += image.pixel(x, y) != qRgb(0, 0, 0);
        EXPECT_EQ(lit, 0);
        // The rest is not empty: the name and the vehicle are there.
        int bright = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) bright += qGray(image.pixel(x, y)) > 128;
        EXPECT_GT(bright, image.width() * image.height() / 50);
    }
}

// Grey text (#808080) is laid over the bands: their ground must stay dark.
TEST(PictureContent, BandsAndLogoHaveADarkGround) {
    for (const Scaled& s : scaled_of(Content::Dark)) {
        SCOPED_TRACE(s.file);
        const QImage image(asset_path(s.file));
        ASSERT_FALSE(image.isNull());
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 0x40;
        EXPECT_GT(dark, image.width() * image.height() * 6 / 10);
    }
}

// An arrow is broad at its head and narrow along its shaft: measured across
// its heading, the opaque pixels ahead of the middle spread further than
// those behind it.
TEST(PictureContent, ArrowsPointInTheirHeading) {
    for (const BitmapCase& c : kBitmaps) {
        if (c.content != Content::Arrow) continue;
        for (const Scaled& s : both_scales(c)) {
            SCOPED_TRACE(s.file);
            const QImage image(asset_path(s.file));
            ASSERT_FALSE(image.isNull());
            const double a = c.heading * std::numbers::pi / 180;
            double ahead = 0, behind = 0;
            int lit = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) < 128) continue;
                    ++lit;
                    const double dx = x + 0.5 - image.width() / 2.0;
                    const double dy = y + 0.5 - image.height() / 2.0;
                    const double along = dx * std::cos(a) + dy * std::sin(a);
                    const double across = std::abs(-dx * std::sin(a) + dy * std::cos(a));
                    if (along > 0.5 * s.scale)
                        ahead = std::max(ahead, across);
                    else if (along < -0.5 * s.scale)
                        behind = std::max(behind, across);
                }
            }
            EXPECT_GT(lit, image.width() * image.height() / 6);
            EXPECT_GT(behind, 0);
            EXPECT_GT(ahead, 1.6 * behind);
        }
    }
}

// A lit arrow lies on the top band with no box around it: outside the arrow
// the picture is transparent, the arrow itself opaque, and its soft edge
// keeps the arrow's light colour while it fades (no dark fringe). The alpha
// Qt reads is the one stored in the file.
TEST(PictureContent, ArrowsAreOpaqueOnATransparentGround) {
    for (const Scaled& s : scaled_of(Content::Arrow)) {
        SCOPED_TRACE(s.file);
        const QImage image(asset_path(s.file));
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.hasAlphaChannel());
        const int w = image.width();
        const int h = image.height();
        for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        // The shaft runs through the middle.
        EXPECT_EQ(qAlpha(image.pixel(w / 2, h / 2)), 255);

        const auto bytes = read_asset(s.file);
        ASSERT_TRUE(bytes.has_value());
        const int offset = static_cast<int>(le32(*bytes, 10));
        ASSERT_EQ(bytes->size(), offset + 4 * w * h);
        int opaque = 0, clear = 0, soft = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb c = image.pixel(x, y);
                const int stored = static_cast<std::uint8_t>(bytes->at(offset + 4 * ((h - 1 - y) * w + x) + 3));
                ASSERT_EQ(qAlpha(c), stored) << x << "," << y;
                if (qAlpha(c) == 0) {
                    ++clear;
                    continue;
                }
                qAlpha(c) == 255 ? ++opaque : ++soft;
                EXPECT_GE(qGray(c), 0xb0) << x << "," << y << " alpha " << qAlpha(c);
            }
        }
        EXPECT_GT(opaque, w * h / 8);
        EXPECT_GT(clear, w * h / 4);
        EXPECT_GT(soft, 0);  // antialiased, not cut out
    }
}

// ---------------------------------------------------------------- icons

struct IconCase {
    std::string file;
    std::vector<int> sizes;
};

std::ostream& operator<<(std::ostream& os, const IconCase& c) { return os << c.file; }

class IconFile : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconFile, HoldsEachSize) {
    const IconCase& c = GetParam();
    const auto bytes = read_asset(c.file);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 6 + 16 * static_cast<int>(c.sizes.size()));
    EXPECT_EQ(le16(*bytes, 0), 0);
    EXPECT_EQ(le16(*bytes, 2), 1);  // icon
    ASSERT_EQ(le16(*bytes, 4), static_cast<int>(c.sizes.size()));

    std::vector<int> in_directory;
    for (int i = 0; i < le16(*bytes, 4); ++i) {
        const int entry = 6 + 16 * i;
        in_directory.push_back(static_cast<std::uint8_t>(bytes->at(entry)));
        const auto size = le32(*bytes, entry + 8);
        const auto offset = le32(*bytes, entry + 12);
        EXPECT_LE(offset + size, static_cast<std::uint32_t>(bytes->size()));
    }
    EXPECT_EQ(in_directory, c.sizes);

    QImageReader reader(asset_path(c.file), "ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.imageCount(), static_cast<int>(c.sizes.size()));
    std::vector<int> loaded;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), image.height());
        loaded.push_back(image.width());
        // Transparent corner, opaque centre (the tram in its sights).
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
    EXPECT_EQ(loaded, c.sizes);
}

INSTANTIATE_TEST_SUITE_P(Assets, IconFile,
                         ::testing::Values(IconCase{"rockfling.ico", {16, 32}}, IconCase{"rockfling@2x.ico", {32, 64}}),
                         [](const auto& info) { return info.index == 0 ? std::string("one") : std::string("two"); });

TEST(DesktopIcons, EverySizeLoads) {
    for (int side : {16, 22, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QImage image(
            asset_path("hicolor/" + std::to_string(side) + "x" + std::to_string(side) + "/rockfling.png"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

// ---------------------------------------------------------------- pointer

struct CursorCase {
    std::string file;
    int side;
};

std::ostream& operator<<(std::ostream& os, const CursorCase& c) { return os << c.file; }

class CursorFile : public ::testing::TestWithParam<CursorCase> {};

// AND-mask bit of pixel (x, y): set means transparent.
bool mask_bit(const QByteArray& bytes, int image, int side, int x, int y) {
    const int colour_stride = ((side * 4 + 31) / 32) * 4;
    const int mask_stride = ((side + 31) / 32) * 4;
    const int mask = image + 40 + 16 * 4 + colour_stride * side;
    const int row = side - 1 - y;
    return (static_cast<std::uint8_t>(bytes.at(mask + row * mask_stride + x / 8)) >> (7 - x % 8)) & 1;
}

TEST_P(CursorFile, SixteenColoursWithTheHotSpotInTheMiddle) {
    const CursorCase& c = GetParam();
    const auto bytes = read_asset(c.file);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 22 + 40);
    EXPECT_EQ(le16(*bytes, 0), 0);
    EXPECT_EQ(le16(*bytes, 2), 2);  // cursor
    EXPECT_EQ(le16(*bytes, 4), 1);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes->at(6)), c.side);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes->at(7)), c.side);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes->at(8)), 16);
    EXPECT_EQ(le16(*bytes, 10), c.side / 2);  // hot spot x
    EXPECT_EQ(le16(*bytes, 12), c.side / 2);  // hot spot y
    const int image = static_cast<int>(le32(*bytes, 18));
    const int colour_stride = ((c.side * 4 + 31) / 32) * 4;
    const int mask_stride = ((c.side + 31) / 32) * 4;
    ASSERT_EQ(bytes->size(), image + 40 + 16 * 4 + (colour_stride + mask_stride) * c.side);
    EXPECT_EQ(static_cast<int>(le32(*bytes, 14)), bytes->size() - image);
    EXPECT_EQ(le32(*bytes, image), 40u);
    EXPECT_EQ(static_cast<int>(le32(*bytes, image + 4)), c.side);
    EXPECT_EQ(static_cast<int>(le32(*bytes, image + 8)), 2 * c.side);  // colours and mask
    EXPECT_EQ(le16(*bytes, image + 14), 4);

    // The cross goes through the hot spot and spans the whole square; the
    // corners show the screen through.
    const int mid = c.side / 2;
    EXPECT_FALSE(mask_bit(*bytes, image, c.side, mid, mid));
    for (int i : {0, c.side - 1}) {
        EXPECT_FALSE(mask_bit(*bytes, image, c.side, mid, i));
        EXPECT_FALSE(mask_bit(*bytes, image, c.side, i, mid));
    }
    EXPECT_TRUE(mask_bit(*bytes, image, c.side, 0, 0));
    EXPECT_TRUE(mask_bit(*bytes, image, c.side, c.side - 1, c.side - 1));
    // The ring: about 19 pixels across at 1x, measured just beside the
    // horizontal line, and clear between it and the middle.
    const int scale = c.side / 32;
    int leftmost = c.side, rightmost = -1;
    for (int x = 0; x < c.side; ++x) {
        if (x / scale == mid / scale || mask_bit(*bytes, image, c.side, x, mid - 1)) continue;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
    }
    const int across = rightmost - leftmost + 1;
    EXPECT_GE(across, 17 * scale);
    EXPECT_LE(across, 21 * scale);
    EXPECT_EQ(leftmost + rightmost + 1, c.side + scale);  // centred on the hot spot's pixel
    EXPECT_TRUE(mask_bit(*bytes, image, c.side, mid + c.side / 8, mid + c.side / 8));
}

TEST_P(CursorFile, PngTwinMatchesTheCursor) {
    const CursorCase& c = GetParam();
    std::string png = c.file.substr(0, c.file.rfind('.')) + ".png";
    const QImage image(asset_path(png));
    ASSERT_FALSE(image.isNull()) << png;
    EXPECT_EQ(image.size(), QSize(c.side, c.side));
    ASSERT_TRUE(image.hasAlphaChannel());
    const auto bytes = read_asset(c.file);
    ASSERT_TRUE(bytes.has_value());
    const int offset = static_cast<int>(le32(*bytes, 18));
    for (int y = 0; y < c.side; ++y)
        for (int x = 0; x < c.side; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)) >= 128, !mask_bit(*bytes, offset, c.side, x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Assets, CursorFile,
                         ::testing::Values(CursorCase{"crosshair.cur", 32}, CursorCase{"crosshair@2x.cur", 64}),
                         [](const auto& info) { return std::string(info.index == 0 ? "one" : "two"); });

// ---------------------------------------------------------------- list

TEST(PictureList, NamesEveryRuntimePicture) {
    const auto bytes = read_asset("files.cmake");
    ASSERT_TRUE(bytes.has_value());
    const QString text = QString::fromUtf8(*bytes);
    ASSERT_TRUE(text.contains("set(ROCKFLING_PICTURES"));
    std::vector<std::string> expected;
    for (const BitmapCase& c : kBitmaps) {
        expected.push_back(c.file);
        expected.push_back(doubled(c.file));
    }
    for (const char* f : {"rockfling.ico", "rockfling@2x.ico", "crosshair.cur", "crosshair@2x.cur", "crosshair.png",
                          "crosshair@2x.png"})
        expected.push_back(f);
    int listed = 0;
    for (const QString& line : text.split('\n')) {
        const QString entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith('#') || entry.startsWith("set(") || entry == ")") continue;
        ++listed;
        EXPECT_TRUE(QFile::exists(asset_path(entry.toStdString()))) << entry.toStdString();
        EXPECT_FALSE(entry.startsWith("hicolor/")) << entry.toStdString();
    }
    for (const std::string& f : expected) EXPECT_TRUE(text.contains(QString::fromStdString("    " + f + "\n"))) << f;
    EXPECT_EQ(listed, static_cast<int>(expected.size()));
}

}  // namespace
