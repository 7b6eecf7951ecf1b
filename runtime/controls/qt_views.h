// The Qt side of windows and controls. Buttons and scroll bars are child
// widgets; pictures and labels are windowless: the window paints them on its
// own surface, beneath the child widgets, and routes their mouse input. Both
// follow the window's design and are kept in step with the control's
// properties.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>

#include "runtime/controls/design.h"
#include "runtime/controls/form.h"

class QScrollBar;

namespace rf {

QColor to_qcolor(Color c);
// The design's font names mapped onto fonts that Debian ships, at the
// design's point size taken at 96 dpi, so captions fit their labels anywhere.
QFont to_qfont(const Font& f);
inline int to_px(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
// A control's place on the window in whole pixels (never a negative size).
QRect to_px_rect(const Control& c);

// Pictures and labels are painted beneath every button and scroll bar, so a
// design shows as designed only if none of them comes before (above) a button
// or scroll bar that it overlaps. Names the first offending pair as
// "picture over button", or gives an empty string when there is none.
std::string painted_over_a_widget(const WindowDesign& design);

class QtFormView final : public FormView {
public:
    explicit QtFormView(Form& form);
    ~QtFormView() override;

    void set_visible(bool on) override;
    void resize_client(float width_twips, float height_twips) override;

    QWidget* window() const { return window_; }
    // The widget of a button or scroll bar; null for pictures and labels,
    // which the window paints itself.
    QWidget* widget_of(const Control& control) const;
    // Where the window last painted a picture or label (in window pixels,
    // also while hidden); null rectangle for other controls.
    QRect painted_rect(const Control& control) const;

    // The scroll bar the mouse is pressing right now, if any: a modal box
    // opened from inside that press must release it first, or the bar's
    // auto-repeat keeps stepping behind the box.
    static QScrollBar* pressed_scroll_bar();

private:
    Form& form_;
    QPointer<QWidget> window_;
    std::vector<std::unique_ptr<ControlView>> views_;  // the painted controls' views
};

}  // namespace rf
