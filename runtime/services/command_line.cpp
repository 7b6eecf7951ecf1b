#include "runtime/services/command_line.h"

#include <vector>

namespace rf {

namespace {

constexpr std::string_view program = "rockfling";

constexpr std::string_view help_text =
    "Usage: rockfling [--help | --version]\n"
    "Rockfling, an arcade game: click the trams and trains that wander over the window.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the program's name and version and exit\n"
    "\n"
    "Without options the game starts; it is played with the mouse and takes no\n"
    "other options and no arguments.\n";

CommandLine refuse(std::string_view what, std::string_view arg) {
    CommandLine c;
    c.run = false;
    c.status = 2;
    c.error = std::string(program) + ": " + std::string(what) + " '" + std::string(arg) + "' (try --help)\n";
    return c;
}

CommandLine answer(std::string text) {
    CommandLine c;
    c.run = false;
    c.output = std::move(text);
    return c;
}

}  // namespace

CommandLine read_command_line(std::span<const std::string_view> args, std::string_view version) {
    bool options_ended = false;
    for (std::string_view arg : args) {
        if (options_ended) return refuse("unexpected argument", arg);
        if (arg == "--") {
            options_ended = true;
        } else if (arg == "--help" || arg == "-h") {
            return answer(std::string(help_text));
        } else if (arg == "--version") {
            return answer(std::string(program) + " " + std::string(version) + "\n");
        } else if (arg.size() > 1 && arg.front() == '-') {
            return refuse("unknown option", arg);
        } else {
            return refuse("unexpected argument", arg);
        }
    }
    return CommandLine{};
}

CommandLine read_command_line(int argc, const char* const* argv, std::string_view version) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return read_command_line(std::span<const std::string_view>(args), version);
}

}  // namespace rf
