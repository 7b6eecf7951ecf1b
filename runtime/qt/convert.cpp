#include "runtime/qt/convert.h"

#include <QStyle>
#include <algorithm>
#include <memory>

#include "runtime/forms/form.h"

namespace rf {

QColor to_qcolor(Color c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QFont to_qfont(const Font& f) {
    QFont font;
    // The design's bold captions were sized for a wide bold face: in DejaVu
    // Sans Bold "Hits:      /" puts its slash in the gap between the count
    // and target labels at its natural spacing, where Liberation Sans Bold
    // falls short by a letter.
    if (f.name == "Small Fonts")
        font.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    else if (f.bold && f.name == "MS Sans Serif")
        font.setFamily(QStringLiteral("DejaVu Sans"));
    else
        font.setFamily(QStringLiteral("Liberation Sans"));  // MS Sans Serif, Arial
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(f.size_pt * 96.0 / 72.0)));
    font.setBold(f.bold);
    if (f.word_spacing_px != 0) font.setWordSpacing(f.word_spacing_px);
    return font;
}

QRect to_px_rect(const Control& c) {
    return QRect(to_px(c.left()), to_px(c.top()), std::max(0, to_px(c.width())), std::max(0, to_px(c.height())));
}

QRect to_window_rect(const Control& c, Qt::LayoutDirection direction, int window_width) {
    const QRect r = to_px_rect(c);
    const ControlRow& row = c.design();
    if (direction != Qt::RightToLeft || (row.flags & kPhysical)) return r;
    const QRect window(0, 0, window_width, 1);
    if (row.cluster.empty()) return QStyle::visualRect(direction, window, r);
    QRect box;
    for (const std::unique_ptr<Control>& other : c.form().controls())
        if (other->design().cluster == row.cluster) box |= to_px_rect(*other);
    return r.translated(QStyle::visualRect(direction, window, box).left() - box.left(), 0);
}

}  // namespace rf
