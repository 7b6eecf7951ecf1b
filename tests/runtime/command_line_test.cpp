#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/command_line.h"
#include "runtime/services/qt_options.h"
#include "tests/support/program_environment.h"

namespace {

using rockfling::testing::program_environment;

const rf::AboutProgram kAbout{.display_name = "Rockfling",
                              .program_name = "rockfling",
                              .app_id = "org.rockfling.Rockfling",
                              .version = "9.8.7",
                              .organization_name = "Rockfling",
                              .organization_domain = "rockfling.org"};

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

TEST(CommandLine, BeforeQtAnswersHelpAndVersionAndRefusesWhatIsNotQts) {
    const Case cases[] = {
        {{}, true, 0, "", ""},
        {{"--"}, true, 0, "", ""},
        {{"-style", "fusion", "--"}, true, 0, "", ""},
        {{"--help"}, false, 0, help_first_line, ""},
        {{"-h"}, false, 0, help_first_line, ""},
        {{"--version"}, false, 0, "rockfling 9.8.7\n", ""},
        {{"--version", "--help"}, false, 0, "rockfling 9.8.7\n", ""},
        {{"--help", "--foo"}, false, 0, help_first_line, ""},
        // --help answers whatever else the line holds.
        {{"--foo", "--help"}, false, 0, help_first_line, ""},
        {{"-style", "fusion", "--version"}, false, 0, "rockfling 9.8.7\n", ""},
        // Qt's options, however Qt spells them, with their values.
        {{"-platform", "offscreen"}, true, 0, "", ""},
        {{"--platform", "offscreen", "-reverse"}, true, 0, "", ""},
        {{"-session", "1a2b3c_4d5e"}, true, 0, "", ""},
        {{"-style=fusion", "--stylesheet=game.qss", "-style", "windows"}, true, 0, "", ""},
        {{"-qmljsdebugger=port:1234"}, true, 0, "", ""},
        {{"-display", ":97", "-name", "rf", "-visual", "33", "-nograb", "--dograb"}, true, 0, "", ""},
        {{"-geometry", "300x200", "-qwindowgeometry", "300x200", "-qwindowtitle", "Tram"}, true, 0, "", ""},
        // A value that looks like an option is still the option's value.
        {{"-qwindowtitle", "-x"}, true, 0, "", ""},
        // Anything else is refused before Qt starts, display or none.
        {{"--foo"}, false, 2, "", "rockfling: unknown option '--foo' (try --help)\n"},
        {{"level6"}, false, 2, "", "rockfling: unexpected argument 'level6' (try --help)\n"},
        {{"--help=all"}, false, 2, "", "rockfling: unknown option '--help=all' (try --help)\n"},
        {{"--he"}, false, 2, "", "rockfling: unknown option '--he' (try --help)\n"},
        {{"-display", ":97", "foo"}, false, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"-reverse", "-x", "foo"}, false, 2, "", "rockfling: unknown option '-x' (try --help)\n"},
        // An option without its value, or with a value it does not take in
        // that spelling, is refused whole.
        {{"-style"}, false, 2, "", "rockfling: unknown option '-style' (try --help)\n"},
        {{"-reverse", "-platform"}, false, 2, "", "rockfling: unknown option '-platform' (try --help)\n"},
        {{"-platform=offscreen"}, false, 2, "", "rockfling: unknown option '-platform=offscreen' (try --help)\n"},
        {{"-reverse=yes"}, false, 2, "", "rockfling: unknown option '-reverse=yes' (try --help)\n"},
        {{"-qmljsdebugger", "port:1234"}, false, 2, "", "rockfling: unknown option '-qmljsdebugger' (try --help)\n"},
        {{"---style", "fusion"}, false, 2, "", "rockfling: unknown option '---style' (try --help)\n"},
        {{"-"}, false, 2, "", "rockfling: unexpected argument '-' (try --help)\n"},
        // After "--" nothing is an option, so nothing is Qt's.
        {{"--", "--help"}, false, 2, "", "rockfling: unexpected argument '--help' (try --help)\n"},
        {{"--", "-style", "fusion"}, false, 2, "", "rockfling: unexpected argument '-style' (try --help)\n"},
        {{"--", ""}, false, 2, "", "rockfling: unexpected argument '' (try --help)\n"},
        {{"-reverse", "--", "--"}, false, 2, "", "rockfling: unexpected argument '--' (try --help)\n"},
    };
    for (const auto& c : cases) expect(rf::read_command_line(c.args, kAbout), c);
}

// The program is named as the game names it, in every line.
TEST(CommandLine, SpeaksInTheNameItIsGiven) {
    const rf::AboutProgram tram{.display_name = "Tram Depot",
                                .program_name = "tramdepot",
                                .app_id = "org.example.TramDepot",
                                .version = "2.0",
                                .organization_name = "Example",
                                .organization_domain = "example.org"};
    const std::vector<std::string_view> version{"--version"}, refused{"-x"}, left{"x"};
    EXPECT_EQ(rf::read_command_line(version, tram).output, "tramdepot 2.0\n");
    EXPECT_EQ(rf::read_command_line(refused, tram).error, "tramdepot: unknown option '-x' (try --help)\n");
    EXPECT_EQ(rf::read_arguments_left(left, tram).error, "tramdepot: unexpected argument 'x' (try --help)\n");
    EXPECT_EQ(rf::no_display(tram, "no X").error, "tramdepot: no display could be opened (no X)\n");
}

// Qt's reason, its first line without the blanks around it, in brackets;
// without one, the short line. A reason is Qt's words, never read for
// places: "%1" in it stays as written.
TEST(CommandLine, TheNoDisplayLineCarriesQtsReasonAsQtWroteIt) {
    rf::AboutProgram tram;
    tram.program_name = "tramdepot";
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "tramdepot: no display could be opened\n"},
        {" \t\r\n", "tramdepot: no display could be opened\n"},
        {"  could not connect to display \nsecond line",
         "tramdepot: no display could be opened (could not connect to display)\n"},
        {"\nonly a second line", "tramdepot: no display could be opened\n"},
        {"no %1 or %2 here", "tramdepot: no display could be opened (no %1 or %2 here)\n"},
    };
    for (const auto& [reason, line] : cases) {
        const rf::CommandLine c = rf::no_display(tram, reason);
        EXPECT_EQ(c.error, line) << "reason \"" << reason << "\"";
        EXPECT_FALSE(c.run);
        EXPECT_EQ(c.status, 1);
    }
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
    for (const auto& c : cases) expect(rf::read_arguments_left(c.args, kAbout), c);
}

TEST(CommandLine, HelpNamesEveryOptionItAccepts) {
    const std::string help = rf::read_command_line(std::vector<std::string_view>{"--help"}, kAbout).output;
    for (std::string_view option : {"-h, --help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        // What the help names is answered, not left for Qt.
        const std::string_view name = option.substr(option.rfind(' ') + 1);
        EXPECT_FALSE(rf::read_command_line(std::vector<std::string_view>{name}, kAbout).run) << name;
    }
    for (std::string_view qt_option : {"-platform", "-style", "-reverse", "-session", "-display", "-qwindowgeometry"}) {
        EXPECT_NE(help.find(qt_option), std::string::npos) << qt_option;
        // And what it names as Qt's is Qt's.
        EXPECT_NE(std::ranges::find(rf::qt_options(), qt_option, &rf::QtOption::name), rf::qt_options().end())
            << qt_option;
    }
    EXPECT_EQ(help.back(), '\n');
}

TEST(CommandLine, MainsArgumentsSkipTheProgramName) {
    const char* const version[] = {"/usr/games/rockfling", "--version"};
    EXPECT_EQ(rf::read_command_line(2, version, kAbout).output, "rockfling 9.8.7\n");
    // The program's own path is never taken for an argument.
    const char* const bare[] = {"--version"};
    EXPECT_TRUE(rf::read_command_line(1, bare, kAbout).run);
    EXPECT_TRUE(rf::read_command_line(0, nullptr, kAbout).run);
    EXPECT_TRUE(rf::read_arguments_left(1, bare, kAbout).run);
    EXPECT_TRUE(rf::read_arguments_left(0, nullptr, kAbout).run);
    const char* const two[] = {"rockfling", "a", "b"};
    EXPECT_EQ(rf::read_arguments_left(3, two, kAbout).error, "rockfling: unexpected argument 'a' (try --help)\n");
    EXPECT_EQ(rf::read_command_line(3, two, kAbout).error, "rockfling: unexpected argument 'a' (try --help)\n");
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

// Runs `program` (by default the probe) on `args` with `env` and checks what
// it did: a normal end (no signal), its status, and its output and error
// streams. An expected text that ends in "..." is the start of the stream's
// text; on standard error, of its one line.
void expect_launch(const Launch& r, const QProcessEnvironment& env, const char* program = ROCKFLING_OPTIONS_PROBE) {
    const std::string line = r.args.join(' ').toStdString();
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(program, r.args);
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
        // X11's options pass the table, but off X11 Qt leaves them: what
        // Qt leaves is refused all the same.
        {{"-name", "tram"}, 2, "", "rockfling: unknown option '-name' (try --help)\n"},
        {{"-reverse", "--display", ":97"}, 2, "", "rockfling: unknown option '--display' (try --help)\n"},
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
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = program_environment(home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_STYLE_OVERRIDE", "fusion");  // whatever the platform's default; -style wins over it
    for (const auto& r : runs) expect_launch(r, env);
}

// From a console with no display at all, where Qt's platform cannot start:
// Qt's options are still Qt's, a refused argument is refused as with a
// display, and otherwise one line says that there is no display; never
// Qt's own lines, never a signal.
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
        // Refused before Qt starts, so none of Qt's words about the style.
        {{"-style", "nosuch", "foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"--", "-reverse"}, 2, "", "rockfling: unexpected argument '-reverse' (try --help)\n"},
        {{"--help"}, 0, "Usage: rockfling ...", ""},
        {{"--version"}, 0, "rockfling 9.8.7\n", ""},
        // A platform that needs no display starts as ever.
        {{"-platform", "offscreen"}, 0, "platform=offscreen style=fusion direction=ltr session=\n", ""},
        {{"-platform", "offscreen", "foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = program_environment(home);  // no display, no platform chosen
    env.insert("QT_STYLE_OVERRIDE", "fusion");
    for (const auto& r : runs) expect_launch(r, env);
}

// The game itself, from a console with no display: the X11 plugin's
// options are Qt's even where the plugin cannot start, whatever else is on
// the line is refused by name, and one line says there is no display.
// Every line here ends before a window could open.
TEST(CommandLine, TheGameWithNoDisplayTakesQtsOptionsAndRefusesTheRest) {
    const std::string_view no_display = "rockfling: no display could be opened...";
    const Launch runs[] = {
        {{}, 1, "", no_display},
        {{"--"}, 1, "", no_display},
        {{"-display", ":97"}, 1, "", no_display},
        {{"--display", ":97"}, 1, "", no_display},
        {{"-name", "x"}, 1, "", no_display},
        {{"-visual", "33"}, 1, "", no_display},
        {{"-nograb", "-dograb", "-geometry", "300x200+10+10"}, 1, "", no_display},
        {{"-platform", "xcb"}, 1, "", no_display},
        {{"-platform", "nosuch"}, 1, "", no_display},
        {{"-reverse"}, 1, "", no_display},
        {{"-style=fusion", "-stylesheet", "none.qss", "-widgetcount"}, 1, "", no_display},
        {{"-style", "fusion", "-session", "abc", "--"}, 1, "", no_display},
        {{"-display", ":97", "foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"-name"}, 2, "", "rockfling: unknown option '-name' (try --help)\n"},
        {{"foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"--foo"}, 2, "", "rockfling: unknown option '--foo' (try --help)\n"},
        {{"--frobnicate"}, 2, "", "rockfling: unknown option '--frobnicate' (try --help)\n"},
        {{"-style", "fusion", "foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"-style", "windows", "-x"}, 2, "", "rockfling: unknown option '-x' (try --help)\n"},
        {{"-platform", "xcb", "-x"}, 2, "", "rockfling: unknown option '-x' (try --help)\n"},
        {{"-reverse", "level6"}, 2, "", "rockfling: unexpected argument 'level6' (try --help)\n"},
        {{"foo", "--"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"-style"}, 2, "", "rockfling: unknown option '-style' (try --help)\n"},
        {{"-style", "nosuch", "foo"}, 2, "", "rockfling: unexpected argument 'foo' (try --help)\n"},
        {{"--", "-reverse"}, 2, "", "rockfling: unexpected argument '-reverse' (try --help)\n"},
        {{"--help"}, 0, "Usage: rockfling ...", ""},
        {{"foo", "--help"}, 0, "Usage: rockfling ...", ""},
        {{"--version"}, 0, "rockfling ...", ""},
        {{"-platform", "xcb", "--version"}, 0, "rockfling ...", ""},
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = program_environment(home);  // no display, no platform chosen
    for (const auto& r : runs) expect_launch(r, env, ROCKFLING_PROGRAM);
}

// What Qt takes out of the command line, seen on the Qt the game is built
// with: each row of the table, in each of its spellings and followed by an
// argument that is no option, must leave exactly that argument behind.
// QGuiApplication's and QApplication's rows are taken on every platform
// (here the offscreen one); the X11 plugin's only where it runs, so they
// are tried on an Xvfb server of the test's own. No row is Wayland's (Qt's
// Wayland client documents none), so no compositor is needed.
TEST(CommandLine, QtTakesExactlyWhatTheTableSaysIsQts) {
    auto value_for = [](std::string_view name) -> QString {
        if (name == "-platform") return "offscreen";
        if (name == "-style" || name == "-stylesheet") return name == "-style" ? "fusion" : "none.qss";
        if (name == "-qmljsdebugger") return "port:3768";
        if (name == "-qwindowgeometry" || name == "-geometry") return "300x200+10+10";
        if (name == "-visual") return "33";
        return "tram";
    };
    // Each spelling Qt documents for the row, then a stray argument.
    auto spellings = [](const rf::QtOption& option, const QString& value) {
        std::vector<QStringList> lines;
        for (const QString dashes : {"", "-"}) {
            const QString name = dashes + QString::fromLatin1(option.name.data(), qsizetype(option.name.size()));
            switch (option.value) {
                case rf::QtOptionValue::None: lines.push_back({name}); break;
                case rf::QtOptionValue::Joined: lines.push_back({name + "=" + value}); break;
                case rf::QtOptionValue::NextOrJoined: lines.push_back({name + "=" + value}); [[fallthrough]];
                case rf::QtOptionValue::Next: lines.push_back({name, value}); break;
            }
        }
        for (QStringList& line : lines) line << "level6";
        return lines;
    };
    auto expect_taken = [](const QStringList& line, const QProcessEnvironment& env) {
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(ROCKFLING_OPTIONS_PROBE, QStringList{"--qt-leaves"} + line);
        ASSERT_TRUE(probe.waitForFinished(30000)) << line.join(' ').toStdString();
        const std::string err = probe.readAllStandardError().toStdString();
        EXPECT_EQ(probe.exitCode(), 0) << line.join(' ').toStdString() << "\n" << err;
        EXPECT_EQ(probe.readAllStandardOutput().toStdString(), "left: [level6]\n")
            << line.join(' ').toStdString() << "\n"
            << err;
    };

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment offscreen = program_environment(home);
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    std::vector<const rf::QtOption*> x11;
    for (const rf::QtOption& option : rf::qt_options()) {
        if (option.owner == rf::QtOptionOwner::Xcb) {
            x11.push_back(&option);
            continue;
        }
        ASSERT_NE(option.owner, rf::QtOptionOwner::Wayland) << option.name << ": no compositor to try it on";
        for (const QStringList& line : spellings(option, value_for(option.name))) expect_taken(line, offscreen);
    }

    // An X server that picks a free display and says which once it listens.
    QProcess xvfb;
    xvfb.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    if (!xvfb.waitForStarted(10000) || !xvfb.waitForReadyRead(30000))
        GTEST_SKIP() << "no Xvfb here: the X11 plugin's rows go untried";
    const QString display = ":" + QString::fromLatin1(xvfb.readLine()).trimmed();
    QProcessEnvironment on_x11 = program_environment(home);
    on_x11.insert("QT_QPA_PLATFORM", "xcb");
    on_x11.insert("DISPLAY", display);
    // Under the sanitizers: Qt 6.8's X11 start leaves its desktop services
    // (QGenericUnixServices, on a D-Bus connection it never closes) for the
    // process's end to free. This test is about what Qt takes out of the
    // command line; the offscreen suites hunt the game's own leaks.
    const QString asan = on_x11.value("ASAN_OPTIONS");
    on_x11.insert("ASAN_OPTIONS", asan.isEmpty() ? QString("detect_leaks=0") : asan + ":detect_leaks=0");
    for (const rf::QtOption* option : x11) {
        const QString value = option->name == "-display" ? display : value_for(option->name);
        for (const QStringList& line : spellings(*option, value)) expect_taken(line, on_x11);
    }
    xvfb.kill();
    xvfb.waitForFinished(10000);
}

}  // namespace
