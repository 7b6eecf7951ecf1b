#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/command_line.h"

namespace {

constexpr std::string_view help_first_line = "Usage: rockfling [--help | --version]\n";

struct Case {
    std::vector<std::string_view> args;
    bool run;
    int status;
    std::string_view output_starts;  // "" when nothing goes to standard output
    std::string_view error;          // the whole standard error
};

TEST(CommandLine, AnswersHelpAndVersionAndRefusesEverythingElse) {
    const Case cases[] = {
        {{}, true, 0, "", ""},
        {{"--"}, true, 0, "", ""},
        {{"--help"}, false, 0, help_first_line, ""},
        {{"-h"}, false, 0, help_first_line, ""},
        {{"--version"}, false, 0, "rockfling 9.8.7\n", ""},
        {{"--version", "--help"}, false, 0, "rockfling 9.8.7\n", ""},
        {{"--help", "--foo"}, false, 0, help_first_line, ""},
        {{"--foo"}, false, 2, "", "rockfling: unknown option '--foo' (try --help)\n"},
        {{"--foo", "--help"}, false, 2, "", "rockfling: unknown option '--foo' (try --help)\n"},
        {{"-platform", "offscreen"}, false, 2, "", "rockfling: unknown option '-platform' (try --help)\n"},
        {{"--help=all"}, false, 2, "", "rockfling: unknown option '--help=all' (try --help)\n"},
        {{"--he"}, false, 2, "", "rockfling: unknown option '--he' (try --help)\n"},
        {{"-v"}, false, 2, "", "rockfling: unknown option '-v' (try --help)\n"},
        {{"level6"}, false, 2, "", "rockfling: unexpected argument 'level6' (try --help)\n"},
        {{"-"}, false, 2, "", "rockfling: unexpected argument '-' (try --help)\n"},
        {{""}, false, 2, "", "rockfling: unexpected argument '' (try --help)\n"},
        {{"--", "--help"}, false, 2, "", "rockfling: unexpected argument '--help' (try --help)\n"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (auto a : c.args) shown += " '" + std::string(a) + "'";
        const rf::CommandLine got = rf::read_command_line(c.args, "9.8.7");
        EXPECT_EQ(got.run, c.run) << shown;
        EXPECT_EQ(got.status, c.status) << shown;
        EXPECT_EQ(got.error, c.error) << shown;
        if (c.output_starts.empty()) {
            EXPECT_EQ(got.output, "") << shown;
        } else {
            EXPECT_EQ(got.output.substr(0, c.output_starts.size()), c.output_starts) << shown;
        }
    }
}

TEST(CommandLine, HelpNamesEveryOptionItAccepts) {
    const std::string help = rf::read_command_line(std::vector<std::string_view>{"--help"}, "1.0.0").output;
    for (std::string_view option : {"-h, --help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        // What the help names is accepted, not refused.
        const std::string_view name = option.substr(option.rfind(' ') + 1);
        EXPECT_EQ(rf::read_command_line(std::vector<std::string_view>{name}, "1.0.0").status, 0) << name;
    }
    EXPECT_EQ(help.back(), '\n');
}

TEST(CommandLine, MainsArgumentsSkipTheProgramName) {
    const char* const version[] = {"/usr/games/rockfling", "--version"};
    EXPECT_EQ(rf::read_command_line(2, version, "1.0.0").output, "rockfling 1.0.0\n");
    // The program's own path is never taken for an argument.
    const char* const bare[] = {"--version"};
    EXPECT_TRUE(rf::read_command_line(1, bare, "1.0.0").run);
    EXPECT_TRUE(rf::read_command_line(0, nullptr, "1.0.0").run);
    const char* const two[] = {"rockfling", "a", "b"};
    EXPECT_EQ(rf::read_command_line(3, two, "1.0.0").error, "rockfling: unexpected argument 'a' (try --help)\n");
}

}  // namespace
