// Compares two pictures of the window by what a player sees in them, not by
// their bytes: the same window drawn by another Qt or FreeType release
// differs in the grey levels of anti-aliased edges, and that must pass; a
// control moved by a pixel, a caption changed or a colour changed by a few
// levels must not.
//
// Two looks, each at the scale where its kind of change shows:
//  - shapes: both pictures blurred over about a pixel (so a grey level moved
//    along an anti-aliased edge averages out), compared pixel by pixel; an
//    edge of any real contrast that moved, or a glyph that changed, leaves a
//    difference of kShapeLevels or more along it;
//  - colours: both pictures averaged over 9 × 9 pixels, compared; a colour
//    changed by kColourLevels over an area as small as a hit counter's box
//    shows, while details a pixel wide average away.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace rockfling::pictures {

inline constexpr int kShapeLevels = 32;  // of 255, in one channel, after the shape blur
inline constexpr int kColourLevels = 6;  // of 255, in one channel, over a 9 × 9 area

// One look's verdict.
struct Look {
    Look(const char* n, int l) : name(n), limit(l) {}
    const char* name;
    int limit;
    int worst = 0;  // the largest difference, in levels
    QPoint worst_at;
    int over = 0;  // pixels at or past the limit
    QRect where;   // around them
};

struct Difference {
    Look shapes{"shapes", kShapeLevels};
    Look colours{"colours", kColourLevels};
    bool size_differs = false;
    QImage marked;  // the candidate faded, every differing pixel in magenta (only when they differ)

    bool same() const { return !size_differs && shapes.over == 0 && colours.over == 0; }
    QString describe() const;
};

Difference compare(const QImage& reference, const QImage& candidate);

}  // namespace rockfling::pictures
