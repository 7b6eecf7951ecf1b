// Where the runtime's units meet Qt's: text, colours, fonts and pixel
// rectangles.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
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
// A control's place on the window in whole pixels (never a negative size).
QRect to_px_rect(const Control& c);

}  // namespace rf
