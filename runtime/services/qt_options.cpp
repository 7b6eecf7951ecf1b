#include "runtime/services/qt_options.h"

namespace rf {

namespace {

using enum QtOptionOwner;
using enum QtOptionValue;

// The documented options of Qt 6 (the same in 6.4 and 6.8). Left out on
// purpose: -dialogs= and -fontengine=, which are the Windows platform's
// arguments given inside -platform's value; -qdevel, -qdebug and
// -testability, which Qt reads but does not document. Qt's Wayland client
// documents no command-line option of its own (it is set up through the
// environment only), so no row belongs to it.
constexpr QtOption kOptions[] = {
    {"-platform", Next, QGuiApplication},  // NAME[:ARGUMENTS]
    {"-platformpluginpath", Next, QGuiApplication},
    {"-platformtheme", Next, QGuiApplication},
    {"-plugin", Next, QGuiApplication},
    {"-qmljsdebugger", Joined, QGuiApplication},  // =port:1234[,block]
    {"-qwindowgeometry", Next, QGuiApplication},
    {"-qwindowicon", Next, QGuiApplication},
    {"-qwindowtitle", Next, QGuiApplication},
    {"-reverse", None, QGuiApplication},
    {"-session", Next, QGuiApplication},  // what a session manager restores
    {"-style", NextOrJoined, QApplication},
    {"-stylesheet", NextOrJoined, QApplication},
    {"-widgetcount", None, QApplication},
    {"-display", Next, Xcb},   // HOST:SCREEN
    {"-geometry", Next, Xcb},  // the first window's, as -qwindowgeometry
    {"-name", Next, Xcb},      // the instance name in WM_CLASS
    {"-visual", Next, Xcb},    // a visual's id
    // On X11, Qt also takes the X toolkits' spellings of -qwindowtitle and
    // -qwindowicon.
    {"-title", Next, Xcb},
    {"-icon", Next, Xcb},
    {"-nograb", None, Xcb},
    {"-dograb", None, Xcb},
};

}  // namespace

std::span<const QtOption> qt_options() { return kOptions; }

std::size_t qt_option_length(std::span<const std::string_view> args, std::size_t at) {
    if (at >= args.size()) return 0;
    std::string_view arg = args[at];
    if (arg.starts_with("--")) arg.remove_prefix(1);  // --style is -style
    if (arg.size() < 2 || arg.front() != '-') return 0;
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const bool joined = equals != std::string_view::npos;
    for (const QtOption& option : kOptions) {
        if (option.name != name) continue;
        switch (option.value) {
            case None: return joined ? 0 : 1;
            case Joined: return joined ? 1 : 0;
            case NextOrJoined:
                if (joined) return 1;
                [[fallthrough]];
            case Next: return !joined && at + 1 < args.size() ? 2 : 0;
        }
    }
    return 0;
}

}  // namespace rf
