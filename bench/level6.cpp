// The real game on the Qt host, driven through the core library into a state
// worth measuring from outside. It starts like the game itself (splash, main
// window, mix phase) and acts once the mix phase is over.
//
//   rockfling-level6 [play] [SECONDS]  opens all levels, selects level 6 and
//                                      presses Start; both vehicles stay in
//                                      play since nobody clicks them
//   rockfling-level6 idle [SECONDS]    leaves the main window alone
//   rockfling-level6 ticks N           runs vehicle 1's timer at Interval N
//                                      for about 5 s and prints the mean and
//                                      standard deviation of its period
//
// "ready" is printed on standard output once the chosen state is reached.
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/periods.h"
#include "runtime/forms/runtime.h"
#include "runtime/qt/program.h"
#include "windows/game.h"

namespace {

using bench::Clock;

constexpr int kPollMs = 20;

enum class Mode { Play, Idle, Ticks };

struct Options {
    Mode mode = Mode::Play;
    int seconds = 0;    // 0: until closed
    int interval = 20;  // ticks mode
};

bool parse(int argc, char** argv, Options& o) {
    if (argc < 2) return true;
    if (std::strcmp(argv[1], "play") == 0)
        o.mode = Mode::Play;
    else if (std::strcmp(argv[1], "idle") == 0)
        o.mode = Mode::Idle;
    else if (std::strcmp(argv[1], "ticks") == 0)
        o.mode = Mode::Ticks;
    else
        return false;
    if (o.mode == Mode::Ticks) {
        if (argc < 3) return false;
        o.interval = std::atoi(argv[2]);
        return o.interval > 0;
    }
    if (argc > 2) o.seconds = std::atoi(argv[2]);
    return true;
}

void say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Everything the driver keeps alive for the length of the program.
struct Driver {
    Driver(rf::Runtime& rt, const Options& o) : rt(rt), opts(o), game(rt) {}

    rf::Runtime& rt;
    Options opts;
    rockfling::Game game;
    QTimer poll;
    std::vector<Clock::time_point> stamps;

    void begin() {
        game.start();
        QObject::connect(&poll, &QTimer::timeout, [this] { check(); });
        poll.start(kPollMs);
        if (opts.seconds > 0) QTimer::singleShot(opts.seconds * 1000, [this] { rt.end(); });
    }

    // Waits for the main window and the end of its mix phase.
    void check() {
        if (!game.frmTransport_Pelkor.loaded()) return;
        rockfling::MainWindow& w = game.main();
        if (!w.form.visible() || w.tmrMix.enabled() || !w.cmdGo.enabled()) return;
        poll.stop();
        switch (opts.mode) {
            case Mode::Play: play(w); break;
            case Mode::Idle: say("ready"); break;
            case Mode::Ticks: time_ticks(w); break;
        }
    }

    void play(rockfling::MainWindow& w) {
        rt.dispatch(w.cmdAllLevels.on_click);
        w.hsbSpeed.set_value(6);
        w.cmdGo.click();
        say("ready");
    }

    void time_ticks(rockfling::MainWindow& w) {
        stamps.reserve(std::size_t(bench::kTickWindowMs / 10 + 64));
        auto inner = w.tmrCitadis.on_timer;
        w.tmrCitadis.on_timer = [this, inner] {
            stamps.push_back(Clock::now());
            inner();
        };
        w.cmdGo.click();  // level 1: vehicle 1 only
        w.tmrCitadis.set_interval(opts.interval);
        say("ready");
        QTimer::singleShot(bench::kTickWindowMs, [this] {
            bench::print_periods(opts.interval, stamps);
            rt.end();
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    Options opts;
    if (!parse(argc, argv, opts)) {
        std::fprintf(stderr, "usage: %s [play|idle] [SECONDS]\n       %s ticks N\n", argv[0], argv[0]);
        return 2;
    }
    return rf::run_qt_program(argc, argv, rockfling::about_game("bench"), [&opts](rf::Runtime& rt) {
        auto driver = std::make_shared<Driver>(rt, opts);
        driver->begin();
        return std::shared_ptr<void>(driver);
    });
}
