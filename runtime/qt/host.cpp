#include "runtime/qt/host.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "runtime/forms/runtime.h"
#include "runtime/qt/accessible.h"
#include "runtime/qt/convert.h"
#include "runtime/qt/form_view.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/start_watch.h"
#include "runtime/qt/translations.h"
#include "runtime/qt/window_retirement.h"
#include "runtime/services/command_line.h"

namespace rf {

std::uint64_t SystemClock::now_ns() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

namespace {

class QtTimerEngine final : public TimerEngine {
public:
    explicit QtTimerEngine(Timer& t) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [&t] { t.tick(); });
    }
    void start(int period_ms) override { timer_.start(period_ms); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

QtHost::QtHost() = default;
QtHost::~QtHost() = default;

std::unique_ptr<TimerEngine> QtHost::make_timer(Timer& timer) { return std::make_unique<QtTimerEngine>(timer); }

std::unique_ptr<FormView> QtHost::make_view(Form& form) { return std::make_unique<QtFormView>(form); }

void QtHost::message_box(std::string_view title, std::string_view text) {
    // A box opened from inside a press on the scroll bar would leave the
    // bar pressed behind it, auto-repeating; release it as the player will.
    if (QScrollBar* bar = QtFormView::pressed_scroll_bar()) {
        const QPointF inside(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, bar->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    }
    // Over the game's window: when a box follows a box, a box (or no
    // window) is active for a moment, and the box opens over the game's
    // window that shows.
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, to_qstring(title), to_qstring(text), QMessageBox::Ok, game_window());
    box->setEscapeButton(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->exec();
    retire_window(box);
}

void QtHost::announce(std::string_view text) {
    if (!accessibility_active()) return;  // nobody to tell: not even the text is made
    announce_to_assistive_technology(to_qstring(text));
}

void QtHost::end() {
    // Leaves every event loop, a modal box's included; the runtime lets no
    // handler run from here on.
    QCoreApplication::exit(0);
}

namespace {

// `refuse_left`: the game takes no arguments, so whatever Qt leaves of the
// command line is refused before any window opens.
int run_application(int argc, char** argv, bool refuse_left, QtTranslations* translations,
                    const std::function<std::shared_ptr<void>(Runtime&)>& start) {
    StartWatch watch(argc, argv, refuse_left);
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
        const CommandLine left = read_arguments_left(argc, argv);
        if (!left.run) {
            std::fputs(left.error.c_str(), stderr);
            return left.status;
        }
    }
    if (watch.judging()) {  // the arguments pass, but there was no display
        const CommandLine none = no_display(watch.reason());
        std::fputs(none.error.c_str(), stderr);
        return none.status;
    }
    QApplication::setApplicationName(QStringLiteral("Rockfling"));  // X11's WM_CLASS: "rockfling", "Rockfling"
    // The installed desktop entry's name: a Wayland compositor matches the
    // windows to the entry (icon, name, grouping) by this app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rockfling.Rockfling"));
    QApplication::setQuitOnLastWindowClosed(false);  // only End stops the program
    int status = 0;
    {
        QtHost host;
        Runtime runtime(host);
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
    // nobody makes. Nothing of the game is left by now, so on Wayland the
    // program ends here rather than in the application's destructor.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace

int run_qt_program(int argc, char** argv, const std::function<std::shared_ptr<void>(Runtime&)>& start) {
    return run_application(argc, argv, false, nullptr, start);
}

int run_program(int argc, char** argv, std::string_view version,
                const std::function<std::shared_ptr<void>(Runtime&)>& start) {
    // The desktop's language, for --help as for the windows.
    PlayerLanguage language;
    const CommandLine command = read_command_line(argc, argv, version);
    if (!command.run) {
        std::fputs(command.output.c_str(), stdout);
        std::fputs(command.error.c_str(), stderr);
        return command.status;
    }
    return run_application(argc, argv, true, &language.translations(), start);
}

}  // namespace rf
