// A label on the Qt side, painted by its window the way a plain-text QLabel
// draws itself: top left (top right in a window laid out right to left),
// the design's font and colours, wrapped at the label's width if the design
// says so. A caption with a pinned tail (kPinnedTail) draws its words, then
// its mark where the design's English caption draws it (mirrored, right to
// left).
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "runtime/forms/label.h"
#include "runtime/qt/painted_view.h"

namespace rf {

class LabelView final : public PaintedView {
public:
    LabelView(FormWidget& window, Label& c);

    void paint(QPainter& p) const override;
    // The caption as shown.
    const QString& text() const { return text_; }
    const QString* shown_text() const override { return &text_; }

protected:
    bool take_content(Aspect what) override;

private:
    void paint_pinned(QPainter& p, const QRect& r, qsizetype words) const;
    // How the caption is drawn in the window's direction: from the left edge
    // left to right, or from the right edge right to left.
    int text_flags() const;

    QString text_;
    QFont font_;
    QColor back_, fore_;             // invalid: no fill, the window's text colour
    int text_flags_ = Qt::AlignTop;  // and wrapped, if the design says so
};

}  // namespace rf
