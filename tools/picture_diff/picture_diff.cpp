#include "tools/picture_diff/picture_diff.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace rockfling::pictures {

namespace {

constexpr int kColourRadius = 4;  // 9 × 9

// One channel of a picture as floats, for box sums.
using Plane = std::vector<float>;

struct Planes {
    int w = 0, h = 0;
    std::array<Plane, 3> c;
};

Planes planes_of(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Planes p{rgb.width(), rgb.height(), {}};
    for (auto& plane : p.c) plane.assign(static_cast<std::size_t>(p.w) * p.h, 0.0f);
    for (int y = 0; y < p.h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < p.w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * p.w + x;
            p.c[0][i] = static_cast<float>(qRed(line[x]));
            p.c[1][i] = static_cast<float>(qGreen(line[x]));
            p.c[2][i] = static_cast<float>(qBlue(line[x]));
        }
    }
    return p;
}

// The mean of each pixel's (2r+1)² neighbourhood, the picture's edge
// repeated outwards.
Plane box_mean(const Plane& in, int w, int h, int r) {
    Plane across(in.size()), out(in.size());
    const float n = static_cast<float>(2 * r + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int d = -r; d <= r; ++d) sum += in[static_cast<std::size_t>(y) * w + std::clamp(x + d, 0, w - 1)];
            across[static_cast<std::size_t>(y) * w + x] = sum / n;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int d = -r; d <= r; ++d) sum += across[static_cast<std::size_t>(std::clamp(y + d, 0, h - 1)) * w + x];
            out[static_cast<std::size_t>(y) * w + x] = sum / n;
        }
    return out;
}

// A blur over about a pixel: [1 2 1]/4 across and down.
Plane soften(const Plane& in, int w, int h) {
    Plane across(in.size()), out(in.size());
    auto at = [&](const Plane& p, int x, int y) {
        return p[static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            across[static_cast<std::size_t>(y) * w + x] = (at(in, x - 1, y) + 2 * at(in, x, y) + at(in, x + 1, y)) / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[static_cast<std::size_t>(y) * w + x] =
                (at(across, x, y - 1) + 2 * at(across, x, y) + at(across, x, y + 1)) / 4;
    return out;
}

// The largest per-channel difference between two filtered pictures, pixel
// by pixel, and where it reaches the limit.
void compare_filtered(const Planes& a, const Planes& b, Plane (*filter)(const Plane&, int, int), Look& look,
                      std::vector<bool>& marked) {
    std::array<Plane, 3> fa, fb;
    for (int c = 0; c < 3; ++c) {
        fa[c] = filter(a.c[c], a.w, a.h);
        fb[c] = filter(b.c[c], b.w, b.h);
    }
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * a.w + x;
            float d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(fa[c][i] - fb[c][i]));
            const int levels = static_cast<int>(d + 0.5f);
            if (levels > look.worst) {
                look.worst = levels;
                look.worst_at = QPoint(x, y);
            }
            if (levels >= look.limit) {
                ++look.over;
                look.where |= QRect(x, y, 1, 1);
                marked[i] = true;
            }
        }
}

Plane colour_mean(const Plane& in, int w, int h) { return box_mean(in, w, h, kColourRadius); }

}  // namespace

Difference compare(const QImage& reference, const QImage& candidate) {
    Difference d;
    if (reference.size() != candidate.size()) {
        d.size_differs = true;
        return d;
    }
    const Planes a = planes_of(reference), b = planes_of(candidate);
    std::vector<bool> marked(static_cast<std::size_t>(a.w) * a.h, false);
    compare_filtered(a, b, soften, d.shapes, marked);
    compare_filtered(a, b, colour_mean, d.colours, marked);
    if (!d.same()) {
        d.marked = candidate.convertToFormat(QImage::Format_RGB32);
        {
            QPainter p(&d.marked);
            p.fillRect(d.marked.rect(), QColor(255, 255, 255, 160));
        }
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (marked[static_cast<std::size_t>(y) * a.w + x]) d.marked.setPixel(x, y, qRgb(255, 0, 255));
    }
    return d;
}

QString Difference::describe() const {
    if (size_differs) return QStringLiteral("the pictures differ in size");
    QString out;
    for (const Look* look : {&shapes, &colours}) {
        out += QStringLiteral("%1: largest difference %2 levels at (%3, %4), limit %5")
                   .arg(QLatin1String(look->name))
                   .arg(look->worst)
                   .arg(look->worst_at.x())
                   .arg(look->worst_at.y())
                   .arg(look->limit);
        if (look->over > 0)
            out += QStringLiteral("; %1 pixels at or past it, within x %2-%3, y %4-%5")
                       .arg(look->over)
                       .arg(look->where.left())
                       .arg(look->where.right())
                       .arg(look->where.top())
                       .arg(look->where.bottom());
        out += QLatin1Char('\n');
    }
    return out;
}

}  // namespace rockfling::pictures
