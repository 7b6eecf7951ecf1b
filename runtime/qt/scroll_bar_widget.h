// A horizontal scroll bar on the Qt side: a real QScrollBar kept in step with
// its control, painted by its own style (scroll_bar_style.h). Tracking is
// off, so a drag raises one Change, on release.
#pragma once

#include <QScrollBar>

#include "runtime/forms/scroll_bar.h"

namespace rf {

class ScrollBarWidget final : public QScrollBar, public ControlView {
    Q_OBJECT

public:
    ScrollBarWidget(QWidget* parent, ScrollBar& c);
    ~ScrollBarWidget() override;
    void sync(Aspect what) override;
    ScrollBar& control() const { return control_; }

    // The scroll bar the mouse is pressing right now, if any: a modal box
    // opened from inside that press must release it first, or the bar's
    // auto-repeat keeps stepping behind the box.
    static QScrollBar* pressed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    ScrollBar& control_;
    bool syncing_ = false;
};

}  // namespace rf
