// The program's command line: the game is played with the mouse and takes no
// arguments, only --help and --version, answered before any window exists
// (so they work with no display at all).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rf {

struct CommandLine {
    bool run = true;     // start the game; otherwise exit at once with `status`
    int status = 0;      // 0 for --help and --version, 2 for a refused argument
    std::string output;  // for standard output (--help, --version)
    std::string error;   // for standard error: one line naming the refused argument
};

// Reads the arguments after the program's name, in order: the first --help
// (or -h) or --version answers, anything else the game does not take is
// refused. "--" ends the options; no argument may follow it.
CommandLine read_command_line(std::span<const std::string_view> args, std::string_view version);

// The same for main's argc and argv (argv[0] is the program's name).
CommandLine read_command_line(int argc, const char* const* argv, std::string_view version);

}  // namespace rf
