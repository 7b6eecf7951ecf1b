#include "runtime/services/command_line.h"

#include <vector>

#include "runtime/services/text.h"

namespace rf {

namespace {

constexpr std::string_view program = "rockfling";

// The help, in the player's language.
std::string help_text() {
    //: The answer to --help. Keep the option names, the program's name and
    //: the layout (lines under 80 columns, the options' column).
    return translate("CommandLine",
                     "Usage: rockfling [--help | --version] [Qt's options]\n"
                     "Rockfling, an arcade game: click the trams and trains that wander over the window.\n"
                     "\n"
                     "  -h, --help     print this help and exit\n"
                     "      --version  print the program's name and version and exit\n"
                     "\n"
                     "Without options the game starts; it is played with the mouse and takes no\n"
                     "arguments. The options every Qt program takes are taken here too, among\n"
                     "them -platform NAME, -style NAME, -reverse, -session ID, -display DISPLAY\n"
                     "and -qwindowgeometry GEOMETRY; anything else is refused.\n");
}

// The one line that refuses `arg`, as an option or as an argument.
CommandLine refuse(std::string_view arg, bool as_option) {
    std::string line;
    if (as_option)
        //: Refuses a command-line option: %1 is the program's name, %2 the option.
        line = translate("CommandLine", "%1: unknown option '%2' (try --help)");
    else
        //: Refuses a command-line argument: %1 is the program's name, %2 the argument.
        line = translate("CommandLine", "%1: unexpected argument '%2' (try --help)");
    CommandLine c;
    c.run = false;
    c.status = 2;
    c.error = rf::arg(line, {program, arg}) + "\n";
    return c;
}

CommandLine refuse(std::string_view arg) { return refuse(arg, arg.size() > 1 && arg.front() == '-'); }

CommandLine answer(std::string text) {
    CommandLine c;
    c.run = false;
    c.output = std::move(text);
    return c;
}

std::vector<std::string_view> after_program_name(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
}

}  // namespace

CommandLine read_command_line(std::span<const std::string_view> args, std::string_view version) {
    bool options_ended = false;
    for (std::string_view arg : args) {
        if (options_ended) return refuse(arg, false);
        if (arg == "--") {
            options_ended = true;
        } else if (arg == "--help" || arg == "-h") {
            return answer(help_text());
        } else if (arg == "--version") {
            return answer(std::string(program) + " " + std::string(version) + "\n");
        }
    }
    return CommandLine{};
}

CommandLine read_arguments_left(std::span<const std::string_view> args) {
    bool options_ended = false;
    for (std::string_view arg : args) {
        if (options_ended) return refuse(arg, false);
        if (arg != "--") return refuse(arg);
        options_ended = true;
    }
    return CommandLine{};
}

CommandLine no_display(std::string_view reason) {
    CommandLine c;
    c.run = false;
    c.status = 1;
    c.error = std::string(program) + ": no display could be opened";
    // Its first line only, without the blanks around it.
    reason = reason.substr(0, reason.find('\n'));
    const std::size_t first = reason.find_first_not_of(" \t\r");
    reason = first == std::string_view::npos ? std::string_view() : reason.substr(first);
    reason = reason.substr(0, reason.find_last_not_of(" \t\r") + 1);
    if (!reason.empty()) c.error += " (" + std::string(reason) + ")";
    c.error += "\n";
    return c;
}

CommandLine read_command_line(int argc, const char* const* argv, std::string_view version) {
    const std::vector<std::string_view> args = after_program_name(argc, argv);
    return read_command_line(std::span<const std::string_view>(args), version);
}

CommandLine read_arguments_left(int argc, const char* const* argv) {
    const std::vector<std::string_view> args = after_program_name(argc, argv);
    return read_arguments_left(std::span<const std::string_view>(args));
}

}  // namespace rf
