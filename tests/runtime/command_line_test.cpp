#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/command_line.h"

namespace {

constexpr std::string_view help_first_line = "Usage: rockfling [--help | --version] [Qt's options]\n";

struct Case {
    std::vector<std::string_view> args;
    bool run;
    int status;
    std::string_view output_starts;  // "" when nothing goes to standard output
    std::string_view error;          // the whole standard error
};

std::string shown(const std::vector<std::string_view>& args) {
    std::string s;
    for (auto a : args) s += " '" + std::string(a) + "'";
    return s;
}

void expect(const rf::CommandLine& got, const Case& c) {
    EXPECT_EQ(got.run, c.run) << shown(c.args);
    EXPECT_EQ(got.status, c.status) << shown(c.args);
    EXPECT_EQ(got.error, c.error) << shown(c.args);
    if (c.output_starts.empty()) {
        EXPECT_EQ(got.output, "") << shown(c.args);
    } else {
        EXPECT_EQ(got.output.substr(0, c.output_starts.size()), c.output_starts) << shown(c.args);
    }
}

TEST(CommandLine, BeforeQtAnswersHelpAndVersionAndLeavesTheRestToQt) {
    const Case cases[] = {
        {{}, true, 0, "", ""},
        {{"--"}, true, 0, "", ""},
        {{"--help"}, false, 0, help_first_line, ""},
        {{"-h"}, false, 0, help_first_line, ""},
        {{"--version"}, false, 0, "rockfling 9.8.7\n", ""},
        {{"--version", "--help"}, false, 0, "rockfling 9.8.7\n", ""},
        {{"--help", "--foo"}, false, 0, help_first_line, ""},
        // Whether --foo is one of Qt's only Qt can tell; --help answers
        // with no display whatever else the line holds.
        {{"--foo", "--help"}, false, 0, help_first_line, ""},
        {{"-style", "fusion", "--version"}, false, 0, "rockfling 9.8.7\n", ""},
        {{"--foo"}, true, 0, "", ""},
        {{"-platform", "offscreen"}, true, 0, "", ""},
        {{"-session", "1a2b3c_4d5e"}, true, 0, "", ""},
        {{"level6"}, true, 0, "", ""},
        {{"--help=all"}, true, 0, "", ""},
        {{"--he"}, true, 0, "", ""},
        // After "--" nothing is an option, so nothing is Qt's.
        {{"--", "--help"}, false, 2, "", "rockfling: unexpected argument '--help' (try --help)\n"},
        {{"--", "-style", "fusion"}, false, 2, "", "rockfling: unexpected argument '-style' (try --help)\n"},
        {{"--", ""}, false, 2, "", "rockfling: unexpected argument '' (try --help)\n"},
    };
    for (const auto& c : cases) expect(rf::read_command_line(c.args, "9.8.7"), c);
}

TEST(CommandLine, WhatQtLeavesIsRefused) {
    const Case cases[] = {
        {{}, true, 0, "", ""},
        {{"--"}, true, 0, "", ""},
        {{"--foo"}, false, 2, "", "rockfling: unknown option '--foo' (try --help)\n"},
        {{"--foo", "bar"}, false, 2, "", "rockfling: unknown option '--foo' (try --help)\n"},
        {{"-v"}, false, 2, "", "rockfling: unknown option '-v' (try --help)\n"},
        {{"level6"}, false, 2, "", "rockfling: unexpected argument 'level6' (try --help)\n"},
        {{"-"}, false, 2, "", "rockfling: unexpected argument '-' (try --help)\n"},
        {{""}, false, 2, "", "rockfling: unexpected argument '' (try --help)\n"},
        {{"--", "-v"}, false, 2, "", "rockfling: unexpected argument '-v' (try --help)\n"},
    };
    for (const auto& c : cases) expect(rf::read_arguments_left(c.args), c);
}

TEST(CommandLine, HelpNamesEveryOptionItAccepts) {
    const std::string help = rf::read_command_line(std::vector<std::string_view>{"--help"}, "1.0.0").output;
    for (std::string_view option : {"-h, --help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        // What the help names is answered, not left for Qt.
        const std::string_view name = option.substr(option.rfind(' ') + 1);
        EXPECT_FALSE(rf::read_command_line(std::vector<std::string_view>{name}, "1.0.0").run) << name;
    }
    for (std::string_view qt_option : {"-platform", "-style", "-reverse", "-session", "-display", "-qwindowgeometry"})
        EXPECT_NE(help.find(qt_option), std::string::npos) << qt_option;
    EXPECT_EQ(help.back(), '\n');
}

TEST(CommandLine, MainsArgumentsSkipTheProgramName) {
    const char* const version[] = {"/usr/games/rockfling", "--version"};
    EXPECT_EQ(rf::read_command_line(2, version, "1.0.0").output, "rockfling 1.0.0\n");
    // The program's own path is never taken for an argument.
    const char* const bare[] = {"--version"};
    EXPECT_TRUE(rf::read_command_line(1, bare, "1.0.0").run);
    EXPECT_TRUE(rf::read_command_line(0, nullptr, "1.0.0").run);
    EXPECT_TRUE(rf::read_arguments_left(1, bare).run);
    EXPECT_TRUE(rf::read_arguments_left(0, nullptr).run);
    const char* const two[] = {"rockfling", "a", "b"};
    EXPECT_EQ(rf::read_arguments_left(3, two).error, "rockfling: unexpected argument 'a' (try --help)\n");
}

// The whole command line as the program reads it: a program that starts as
// the game does (offscreen) prints what Qt made of its options instead of
// playing. Qt must take its own; whatever it leaves is refused before any
// window opens.
struct Launch {
    QStringList args;
    int status;
    std::string_view output;  // standard output, or its start when it ends in "..."
    std::string_view error;   // the whole standard error
};

// Runs the probe on `args` with `env` and checks what it did: a normal end
// (no signal), its status, and its output and error streams. An expected
// text that ends in "..." is the start of the stream's text; on standard
// error, of its one line.
void expect_launch(const Launch& r, const QProcessEnvironment& env) {
    const std::string line = r.args.join(' ').toStdString();
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(ROCKFLING_OPTIONS_PROBE, r.args);
    ASSERT_TRUE(probe.waitForFinished(30000)) << line;
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << line;
    EXPECT_EQ(probe.exitCode(), r.status) << line;
    auto expect_text = [&line](const std::string& got, std::string_view expected, const char* stream) {
        if (expected.ends_with("...")) {
            const std::string_view start = expected.substr(0, expected.size() - 3);
            EXPECT_EQ(got.substr(0, start.size()), start) << line << " (" << stream << ")";
            if (std::string_view(stream) == "stderr") {
                EXPECT_TRUE(got.ends_with('\n') && got.find('\n') == got.size() - 1)
                    << line << " (not one line): " << got;
            }
        } else {
            EXPECT_EQ(got, expected) << line << " (" << stream << ")";
        }
    };
    expect_text(probe.readAllStandardOutput().toStdString(), r.output, "stdout");
    expect_text(probe.readAllStandardError().toStdString(), r.error, "stderr");
}

TEST(CommandLine, QtTakesItsOwnOptionsAndTheRestIsRefused) {
    const std::string_view plain = "platform=offscreen style=fusion direction=ltr session=\n";
    const Launch runs[] = {
        {{}, 0, plain, ""},
        {{"--"}, 0, plain, ""},
        {{"-style", "windows"}, 0, "platform=offscreen style=windows direction=ltr session=\n", ""},
        {{"-style=windows"}, 0, "platform=offscreen style=windows direction=ltr session=\n", ""},
        {{"-reverse"}, 0, "platform=offscreen style=fusion direction=rtl session=\n", ""},
        {{"-platform", "minimal"}, 0, "platform=minimal style=fusion direction=ltr session=\n", ""},
        {{"-qwindowgeometry", "300x200+10+10"}, 0, plain, ""},
        {{"-qwindowtitle", "Tram"}, 0, plain, ""},
        // What a session manager runs to restore a session.
        {{"-session", "10d2c3e4f5a6b7c8d9e0f1_12345678"},
         0,
         "platform=offscreen style=fusion direction=ltr session=10d2c3e4f5a6b7c8d9e0f1\n",
         ""},
        {{"-style", "windows", "-reverse", "-session", "abc", "--"},
         0,
         "platform=offscreen style=windows direction=rtl session=abc\n",
         ""},
        {{"foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"--foo"}, 2, "", "rockfling: unknown option '--foo' (try --help)\n"},
        {{"-style", "windows", "-x"}, 2, "", "rockfling: unknown option '-x' (try --help)\n"},
        {{"-reverse", "level6"}, 2, "", "rockfling: unexpected argument 'level6' (try --help)\n"},
        {{"--", "-reverse"}, 2, "", "rockfling: unexpected argument '-reverse' (try --help)\n"},
        // Answered before Qt starts: the platform asked for, which cannot
        // start here, is never loaded.
        {{"-platform", "xcb", "--version"}, 0, "rockfling 9.8.7\n", ""},
        {{"foo", "--help"}, 0, "Usage: rockfling ...", ""},
        // What Qt says while it starts is held until it has started, then
        // shown as Qt would show it.
        {{"-style", "nosuch"},
         0,
         plain,
         "QApplication: invalid style override 'nosuch' passed, ignoring it.\n\tAvailable styles: Windows, Fusion\n"},
    };
    QTemporaryDir runtime_dir;
    ASSERT_TRUE(runtime_dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime_dir.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_STYLE_OVERRIDE", "fusion");  // whatever the platform's default; -style wins over it
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    for (const auto& r : runs) expect_launch(r, env);
}

// From a console with no display at all, where Qt's platform cannot start:
// Qt still decides which options are its own, a refused argument is
// refused as with a display, and otherwise one line says that there is no
// display; never Qt's own lines, never a signal.
TEST(CommandLine, WithNoDisplayArgumentsAreJudgedAndOneLineSaysSo) {
    const std::string_view no_display = "rockfling: no display could be opened...";
    const Launch runs[] = {
        {{}, 1, "", no_display},
        {{"--"}, 1, "", no_display},
        {{"-reverse"}, 1, "", no_display},
        {{"-style", "fusion", "-session", "abc", "--"}, 1, "", no_display},
        {{"-platform", "xcb"}, 1, "", no_display},
        {{"-platform", "nosuch"}, 1, "", no_display},
        {{"foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"--frobnicate"}, 2, "", "rockfling: unknown option '--frobnicate' (try --help)\n"},
        {{"-style", "fusion", "foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"-platform", "xcb", "-x"}, 2, "", "rockfling: unknown option '-x' (try --help)\n"},
        {{"foo", "--"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"-style"}, 2, "", "rockfling: unknown option '-style' (try --help)\n"},
        // Qt's words while it judges are not shown.
        {{"-style", "nosuch", "foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"--", "-reverse"}, 2, "", "rockfling: unexpected argument '-reverse' (try --help)\n"},
        {{"--help"}, 0, "Usage: rockfling ...", ""},
        {{"--version"}, 0, "rockfling 9.8.7\n", ""},
        // A platform that needs no display starts as ever.
        {{"-platform", "offscreen"}, 0, "platform=offscreen style=fusion direction=ltr session=\n", ""},
        {{"-platform", "offscreen", "foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
    };
    QTemporaryDir runtime_dir;
    ASSERT_TRUE(runtime_dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime_dir.path());
    env.insert("QT_STYLE_OVERRIDE", "fusion");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) env.remove(name);
    for (const auto& r : runs) expect_launch(r, env);
}

}  // namespace
