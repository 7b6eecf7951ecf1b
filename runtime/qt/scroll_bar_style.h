// How the level bar is painted: its own drawing over the application's
// style, the same on every desktop.
#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

class QStyleOptionSlider;

namespace rf {

// The colour of a focused push button's outline, which the scroll bar's
// focus outline shares.
QColor focus_outline(const QPalette& palette);

// The bar the design was drawn for: a thumb as wide as the bar is tall, and
// arrow buttons narrow enough that at every level the thumb stands under
// that level's digit on the ruler printed above the bar (the ruler's
// spacing in the main window's design is set for this bar). The bar is
// drawn here, in the palette's colours, rather than by the desktop style:
// styles draw arrows this narrow each in their own way, and differently from
// one Qt release to the next, and the level bar should look the same
// wherever the game runs. Keyboard focus shows as the buttons show theirs:
// an outline in the highlight colour inside the frame.
class ScrollBarStyle final : public QProxyStyle {
public:
    static constexpr int kArrowWidth = 10;  // pixels

    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* widget) const override;

private:
    void draw_bar(const QStyleOptionSlider& bar, QPainter* p, const QWidget* widget) const;
};

}  // namespace rf
