// The Qt side of windows and controls: one widget per control, built from
// the window's design, kept in step with the control's properties.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "runtime/controls/design.h"
#include "runtime/controls/form.h"

class QScrollBar;

namespace rf {

QColor to_qcolor(Color c);
// The design's font names mapped onto fonts that Debian ships, at the
// design's point size taken at 96 dpi, so captions fit their labels anywhere.
QFont to_qfont(const Font& f);
inline int to_px(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

class QtFormView final : public FormView {
public:
    explicit QtFormView(Form& form);
    ~QtFormView() override;

    void set_visible(bool on) override;
    void resize_client(float width_twips, float height_twips) override;

    QWidget* window() const { return window_; }
    QWidget* widget_of(const Control& control) const;

    // The scroll bar the mouse is pressing right now, if any: a modal box
    // opened from inside that press must release it first, or the bar's
    // auto-repeat keeps stepping behind the box.
    static QScrollBar* pressed_scroll_bar();

private:
    Form& form_;
    QPointer<QWidget> window_;
    std::vector<std::unique_ptr<ControlView>> views_;
};

}  // namespace rf
