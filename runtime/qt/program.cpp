#include "runtime/qt/program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "runtime/forms/runtime.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/host.h"
#include "runtime/qt/start_watch.h"
#include "runtime/qt/translations.h"
#include "runtime/qt/window_retirement.h"
#include "runtime/services/command_line.h"

namespace rf {

namespace {

// `refuse_left`: the game takes no arguments, so whatever Qt leaves of the
// command line is refused before any window opens.
int run_application(int argc, char** argv, const AboutProgram& about, bool refuse_left, QtTranslations* translations,
                    const ProgramStart& start) {
    StartWatch watch(about);
    QApplication app(argc, argv);  // takes Qt's own options out of argc and argv
    watch.started();
    // Qt's own texts in the player's language too, while the application lives.
    struct InApplication {
        QtTranslations* translations;
        ~InApplication() {
            if (translations) translations->remove_from_application();
        }
    } in_application{translations};
    if (translations) translations->install_in_application();
    if (refuse_left) {
        // Judged before Qt started; this catches what the table took and
        // Qt did not (an X11 option on another platform).
        const CommandLine left = read_arguments_left(argc, argv, about);
        if (!left.run) {
            std::fputs(left.error.c_str(), stderr);
            return left.status;
        }
    }
    // X11's WM_CLASS is made of the two names: "rockfling", "Rockfling".
    QApplication::setApplicationName(to_qstring(about.display_name));
    QApplication::setApplicationVersion(to_qstring(about.version));
    QApplication::setOrganizationName(to_qstring(about.organization_name));
    QApplication::setOrganizationDomain(to_qstring(about.organization_domain));
    // The installed desktop entry's name: a Wayland compositor matches the
    // windows to the entry (icon, name, grouping) by this app id.
    QGuiApplication::setDesktopFileName(to_qstring(about.app_id));
    QApplication::setQuitOnLastWindowClosed(false);  // only End stops the program
    int status = 0;
    {
        QtHost host;
        Runtime runtime(host, about.display_name);
        std::shared_ptr<void> program = start(runtime);
        status = runtime.ended() ? 0 : QApplication::exec();
        program.reset();  // windows go before the runtime and the application
        // Closed windows wait a moment before they go (retire_window); the
        // loop has ended, so delete them now.
        delete_retired_windows();
    }
    // Qt's Wayland client (seen with Qt 6.8) now and then hangs for good
    // while it takes its connection down: ~QWaylandDisplay waits for its
    // event thread, which waits in wl_display_read_events for a read that
    // nobody makes. No Qt bug report or change for it could be found, so
    // no release is known to be free of it and the way out stays for every
    // Qt version. Nothing of the game is left by now, so on Wayland the
    // program ends here rather than in the application's destructor.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace

int run_qt_program(int argc, char** argv, const AboutProgram& about, const ProgramStart& start) {
    return run_application(argc, argv, about, false, nullptr, start);
}

int run_program(int argc, char** argv, const AboutProgram& about, const ProgramStart& start) {
    // The desktop's language, for --help as for the windows.
    PlayerLanguage language;
    const CommandLine command = read_command_line(argc, argv, about);
    if (!command.run) {
        std::fputs(command.output.c_str(), stdout);
        std::fputs(command.error.c_str(), stderr);
        return command.status;
    }
    return run_application(argc, argv, about, true, &language.translations(), start);
}

}  // namespace rf
