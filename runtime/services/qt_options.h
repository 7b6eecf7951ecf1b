// The options Qt takes out of the command line, as Qt documents them: those
// of every Qt program (QGuiApplication's and QApplication's) and those of
// the X11 platform plugin. The program judges its command line against this
// table before Qt starts, so that an argument no row takes is refused with
// a display or without one, and Qt's own are never refused.
//
// Qt reads each of them with one dash or two (-style, --style); some also
// with their value joined by '=' (-style=fusion).
#pragma once

#include <span>
#include <string_view>

namespace rf {

// Whose documentation names the option: it is taken by Qt's core on every
// platform (QGuiApplication, QApplication), or by one platform plugin only
// (xcb, on X11; wayland).
enum class QtOptionOwner { QGuiApplication, QApplication, Xcb, Wayland };

enum class QtOptionValue {
    None,          // -reverse
    Next,          // -platform NAME: the next argument is its value
    NextOrJoined,  // -style NAME or -style=NAME
    Joined,        // only -qmljsdebugger=PORT
};

struct QtOption {
    std::string_view name;  // with one dash
    QtOptionValue value;
    QtOptionOwner owner;
};

std::span<const QtOption> qt_options();

// How many arguments, from args[at] on, one of Qt's options takes (the
// option and its value); 0 when args[at] is none of Qt's, or when its value
// is missing.
std::size_t qt_option_length(std::span<const std::string_view> args, std::size_t at);

}  // namespace rf
