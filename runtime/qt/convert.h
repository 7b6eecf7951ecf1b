// Where the runtime's units meet Qt's: text, colours, fonts and pixel
// rectangles.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cmath>
#include <string_view>

#include "runtime/forms/control.h"
#include "runtime/forms/design.h"

namespace rf {

// The runtime's text is UTF-8.
inline QString to_qstring(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QColor to_qcolor(Color c);
// The design's font names mapped onto fonts that Debian ships, at the
// design's point size taken at 96 dpi, so captions fit their labels anywhere.
QFont to_qfont(const Font& f);
inline int to_px(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
// A control's place on the window in whole pixels (never a negative size),
// as the model has it: left to right.
QRect to_px_rect(const Control& c);
// Where a window `window_width` pixels wide and laid out in `direction`
// shows the control. Right to left, its place is mirrored (x' = width - x -
// w), except on the field (kPhysical), and a cluster's box is mirrored as
// one with each control keeping its place inside it. Every view takes its
// place from here: the model and the rules keep their coordinates.
QRect to_window_rect(const Control& c, Qt::LayoutDirection direction, int window_width);
// The same on the window as it is laid out now.
inline QRect to_window_rect(const Control& c, const QWidget& window) {
    return to_window_rect(c, window.layoutDirection(), window.width());
}

}  // namespace rf
