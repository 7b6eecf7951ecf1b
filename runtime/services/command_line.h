// The program's command line, read twice. Before Qt starts, --help and
// --version are answered (so they work with no display at all). Qt then
// takes its own standard options (-platform, -style, -reverse, -session,
// -display, -qwindowgeometry and the rest, however it spells them); the game
// itself takes no arguments, so whatever Qt leaves is refused.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rf {

struct CommandLine {
    bool run = true;     // go on; otherwise exit at once with `status`
    int status = 0;      // 0 for --help and --version, 2 for a refused argument, 1 for no display
    std::string output;  // for standard output (--help, --version)
    std::string error;   // for standard error: one line (the refused argument, or no display)
};

// Before Qt: the first --help (or -h) or --version before a "--" answers,
// whatever else the line holds; an argument after "--" is refused. Anything
// else may be Qt's, which only Qt knows: it is left for read_arguments_left.
CommandLine read_command_line(std::span<const std::string_view> args, std::string_view version);

// After Qt has taken its options out of the line: the first argument left
// is refused, but for a lone "--".
CommandLine read_arguments_left(std::span<const std::string_view> args);

// The arguments pass, but the game has no display to open its windows on
// (`reason`: what the toolkit said, or nothing): one line and status 1.
CommandLine no_display(std::string_view reason);

// The same for main's argc and argv (argv[0] is the program's name).
CommandLine read_command_line(int argc, const char* const* argv, std::string_view version);
CommandLine read_arguments_left(int argc, const char* const* argv);

}  // namespace rf
