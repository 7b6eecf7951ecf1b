// The program's command line, read twice. Before Qt starts, --help and
// --version are answered (so they work with no display at all), and every
// other argument must be one of Qt's documented options (-platform, -style,
// -reverse, -session, -display, -qwindowgeometry and the rest, however Qt
// spells them: qt_options.h); the game itself takes no arguments, so
// anything else is refused there and then. Once Qt has taken its options,
// whatever it left is refused too.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/services/about.h"

namespace rf {

struct CommandLine {
    bool run = true;     // go on; otherwise exit at once with `status`
    int status = 0;      // 0 for --help and --version, 2 for a refused argument, 1 for no display
    std::string output;  // for standard output (--help, --version)
    std::string error;   // for standard error: one line (the refused argument, or no display)
};

// Before Qt: the first --help (or -h) or --version before a "--" answers,
// whatever else the line holds. Otherwise the first argument that is not
// one of Qt's options (with its value) is refused; so is any argument after
// "--".
CommandLine read_command_line(std::span<const std::string_view> args, const AboutProgram& about);

// After Qt has taken its options out of the line: the first argument left
// is refused, but for a lone "--".
CommandLine read_arguments_left(std::span<const std::string_view> args, const AboutProgram& about);

// The arguments pass, but the game has no display to open its windows on
// (`reason`: what the toolkit said, or nothing): one line and status 1.
CommandLine no_display(const AboutProgram& about, std::string_view reason);

// The same for main's argc and argv (argv[0] is the program's name).
CommandLine read_command_line(int argc, const char* const* argv, const AboutProgram& about);
CommandLine read_arguments_left(int argc, const char* const* argv, const AboutProgram& about);

}  // namespace rf
