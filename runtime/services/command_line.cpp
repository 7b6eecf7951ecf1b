#include "runtime/services/command_line.h"

#include <vector>

#include "runtime/services/qt_options.h"
#include "runtime/services/text.h"

namespace rf {

namespace {

// The help, in the player's language.
std::string help_text() {
    //: The answer to --help. Keep the option names, the program's name and
    //: the layout (lines of at most 80 columns, the options' column). Line 2
    //: is the line under the name in the desktop entry.
    return translate("CommandLine",
                     "Usage: rockfling [--help | --version] [Qt's options]\n"
                     "Rockfling: click the trams and trains that wander over the window.\n"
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
CommandLine refuse(const AboutProgram& about, std::string_view arg, bool as_option) {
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
    c.error = rf::arg(line, {about.program_name, arg}) + "\n";
    return c;
}

CommandLine refuse(const AboutProgram& about, std::string_view arg) {
    return refuse(about, arg, arg.size() > 1 && arg.front() == '-');
}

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

CommandLine read_command_line(std::span<const std::string_view> args, const AboutProgram& about) {
    // --help and --version answer whatever else the line holds.
    for (std::string_view arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return answer(help_text());
        if (arg == "--version") return answer(about.program_name + " " + about.version + "\n");
    }
    // The rest must be Qt's: what is not, Qt would leave, and the game
    // would refuse once Qt had started, which it cannot do without a
    // display.
    for (std::size_t at = 0; at < args.size();) {
        if (args[at] == "--") {
            if (at + 1 < args.size()) return refuse(about, args[at + 1], false);
            break;
        }
        const std::size_t taken = qt_option_length(args, at);
        if (taken == 0) return refuse(about, args[at]);
        at += taken;
    }
    return CommandLine{};
}

CommandLine read_arguments_left(std::span<const std::string_view> args, const AboutProgram& about) {
    bool options_ended = false;
    for (std::string_view arg : args) {
        if (options_ended) return refuse(about, arg, false);
        if (arg != "--") return refuse(about, arg);
        options_ended = true;
    }
    return CommandLine{};
}

CommandLine no_display(const AboutProgram& about, std::string_view reason) {
    CommandLine c;
    c.run = false;
    c.status = 1;
    // Its first line only, without the blanks around it.
    reason = reason.substr(0, reason.find('\n'));
    const std::size_t first = reason.find_first_not_of(" \t\r");
    reason = first == std::string_view::npos ? std::string_view() : reason.substr(first);
    reason = reason.substr(0, reason.find_last_not_of(" \t\r") + 1);
    // Two texts, so that each language places Qt's reason (kept in English,
    // as Qt said it) where its sentence wants it.
    std::string line;
    if (reason.empty())
        //: The game could not open its window: no display (no X server, no
        //: Wayland compositor). %1 is the program's name.
        line = translate("CommandLine", "%1: no display could be opened");
    else
        //: As "no display could be opened", with Qt's reason as %2, in
        //: English as Qt wrote it (keep it in brackets or after a colon). %1
        //: is the program's name.
        line = translate("CommandLine", "%1: no display could be opened (%2)");
    c.error = rf::arg(line, {about.program_name, reason}) + "\n";
    return c;
}

CommandLine read_command_line(int argc, const char* const* argv, const AboutProgram& about) {
    const std::vector<std::string_view> args = after_program_name(argc, argv);
    return read_command_line(std::span<const std::string_view>(args), about);
}

CommandLine read_arguments_left(int argc, const char* const* argv, const AboutProgram& about) {
    const std::vector<std::string_view> args = after_program_name(argc, argv);
    return read_arguments_left(std::span<const std::string_view>(args), about);
}

}  // namespace rf
