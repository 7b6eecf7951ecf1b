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
// by pixel, in levels.
std::vector<int> filtered_differences(const Planes& a, const Planes& b, Plane (*filter)(const Plane&, int, int)) {
    std::array<Plane, 3> fa, fb;
    for (int c = 0; c < 3; ++c) {
        fa[c] = filter(a.c[c], a.w, a.h);
        fb[c] = filter(b.c[c], b.w, b.h);
    }
    std::vector<int> levels(static_cast<std::size_t>(a.w) * a.h);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        float d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(fa[c][i] - fb[c][i]));
        levels[i] = static_cast<int>(d + 0.5f);
    }
    return levels;
}

// Counts a pixel's difference in a look.
void count(Look& look, int levels, int x, int y, std::vector<bool>& marked, int w) {
    if (levels > look.worst) {
        look.worst = levels;
        look.worst_at = QPoint(x, y);
    }
    if (levels >= look.limit) {
        ++look.over;
        look.where |= QRect(x, y, 1, 1);
        marked[static_cast<std::size_t>(y) * w + x] = true;
    }
}

// Whether every pixel of `in` lies, channel by channel, within the levels
// of the other picture's pixels around it (kMovedInkLevels to spare).
bool within_neighbours(const Planes& p, const Planes& other, const QRect& in) {
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            for (int c = 0; c < 3; ++c) {
                float low = 255, high = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = std::clamp(x + dx, 0, p.w - 1), ny = std::clamp(y + dy, 0, p.h - 1);
                        const float v = other.c[c][static_cast<std::size_t>(ny) * p.w + nx];
                        low = std::min(low, v);
                        high = std::max(high, v);
                    }
                const float v = p.c[c][static_cast<std::size_t>(y) * p.w + x];
                if (v < low - kMovedInkLevels || v > high + kMovedInkLevels) return false;
            }
    return true;
}

// The shapes look: the places where the blurred pictures differ by the
// limit or more, each judged whole; a small one where ink only moved within
// a pixel is forgiven.
void judge_shapes(const Planes& a, const Planes& b, Look& look, std::vector<bool>& marked) {
    const std::vector<int> levels = filtered_differences(a, b, soften);
    const int w = a.w, h = a.h;
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    std::vector<bool> seen(levels.size(), false);
    std::vector<QPoint> place;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (levels[at(x, y)] < look.limit) {
                count(look, levels[at(x, y)], x, y, marked, w);
                continue;
            }
            if (seen[at(x, y)]) continue;
            // The place: every pixel at or past the limit within two pixels
            // of another of it.
            place.assign(1, QPoint(x, y));
            seen[at(x, y)] = true;
            QRect around(x, y, 1, 1);
            for (std::size_t i = 0; i < place.size(); ++i) {
                const QPoint p = place[i];
                for (int ny = std::max(p.y() - 2, 0); ny <= std::min(p.y() + 2, h - 1); ++ny)
                    for (int nx = std::max(p.x() - 2, 0); nx <= std::min(p.x() + 2, w - 1); ++nx)
                        if (!seen[at(nx, ny)] && levels[at(nx, ny)] >= look.limit) {
                            seen[at(nx, ny)] = true;
                            place.emplace_back(nx, ny);
                            around |= QRect(nx, ny, 1, 1);
                        }
            }
            // The pixels the blur took these from: one more all round.
            const QRect source = around.adjusted(-1, -1, 1, 1) & QRect(0, 0, w, h);
            const bool moved = around.width() <= kMovedInkSize && around.height() <= kMovedInkSize &&
                               within_neighbours(a, b, source) && within_neighbours(b, a, source);
            for (const QPoint& p : place) {
                if (moved)
                    look.moved_worst = std::max(look.moved_worst, levels[at(p.x(), p.y())]);
                else
                    count(look, levels[at(p.x(), p.y())], p.x(), p.y(), marked, w);
            }
            if (moved) {
                ++look.moved_places;
                look.moved += static_cast<int>(place.size());
            }
        }
}

Plane colour_mean(const Plane& in, int w, int h) { return box_mean(in, w, h, kColourRadius); }

// The colours look: every pixel on its own.
void judge_colours(const Planes& a, const Planes& b, Look& look, std::vector<bool>& marked) {
    const std::vector<int> levels = filtered_differences(a, b, colour_mean);
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) count(look, levels[static_cast<std::size_t>(y) * a.w + x], x, y, marked, a.w);
}

}  // namespace

Difference compare(const QImage& reference, const QImage& candidate) {
    Difference d;
    if (reference.size() != candidate.size()) {
        d.size_differs = true;
        return d;
    }
    const Planes a = planes_of(reference), b = planes_of(candidate);
    std::vector<bool> marked(static_cast<std::size_t>(a.w) * a.h, false);
    judge_shapes(a, b, d.shapes, marked);
    judge_colours(a, b, d.colours, marked);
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
        if (look->moved_places > 0)
            out += QStringLiteral("; forgiven as ink moved within a pixel: %1 pixels in %2 places, largest %3 levels")
                       .arg(look->moved)
                       .arg(look->moved_places)
                       .arg(look->moved_worst);
        out += QLatin1Char('\n');
    }
    return out;
}

}  // namespace rockfling::pictures
