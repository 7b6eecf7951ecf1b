// What tests read of a window's Qt side: the widget of a button or scroll
// bar, and where the window paints a picture or label. The program itself
// never asks; only the test-support library carries these.
#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include "runtime/forms/control.h"
#include "runtime/forms/form.h"

namespace rf {

class QtFormView;

// The Qt side of a window; null on a headless host.
QtFormView* qt_view_of(const Form& form);
// The widget of a button or scroll bar; null for pictures and labels, which
// the window paints itself, and on a headless host.
QWidget* widget_of(const Control& control);
// Where the window last painted a picture or label (in window pixels, also
// while hidden); a null rectangle for other controls.
QRect painted_rect(const Control& control);
// Where the style puts one part of a horizontal scroll bar at its value (the
// thumb, an arrow), in the bar's own pixels.
QRect scroll_bar_part(const QScrollBar& bar, QStyle::SubControl part);

}  // namespace rf
