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
//
// One difference of shape is no change to a player: a speck of ink that a
// font's hinting set a pixel higher or lower, such as the dot of an "i" in
// a small bold font (Qt 6.11 with FreeType 2.14 sets it a row above where Qt
// 6.4 does, leaving the gap between dot and stem where the dot's lower edge
// was). A place where the shapes differ is forgiven when it is that small
// (at most kMovedInkSize pixels across, all its differences within two
// pixels of each other) and every pixel there, in either picture, lies
// within the levels of the other picture's pixels around it (kMovedInkLevels
// to spare): ink moved within a pixel, none appeared or vanished. A control
// moved by a pixel differs along all its edges, much more than that; a
// changed letter or digit has ink where the other has none nearby; a dot
// missing has nothing around it in the other picture.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace rockfling::pictures {

inline constexpr int kShapeLevels = 32;     // of 255, in one channel, after the shape blur
inline constexpr int kColourLevels = 6;     // of 255, in one channel, over a 9 × 9 area
inline constexpr int kMovedInkSize = 3;     // pixels: the largest place forgiven as ink moved within a pixel
inline constexpr int kMovedInkLevels = 16;  // of 255: anti-aliasing's spare when ink moved

// One look's verdict.
struct Look {
    Look(const char* n, int l) : name(n), limit(l) {}
    const char* name;
    int limit;
    int worst = 0;  // the largest difference, in levels
    QPoint worst_at;
    int over = 0;  // pixels at or past the limit
    QRect where;   // around them
    // Shapes only: places forgiven as ink moved within a pixel, their
    // pixels at or past the limit, and the largest difference among them.
    int moved_places = 0;
    int moved = 0;
    int moved_worst = 0;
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
