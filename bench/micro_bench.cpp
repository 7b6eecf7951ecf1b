// The cost of single handlers with the real Qt widgets attached, on the
// offscreen platform. A handler is timed alone on the wall clock; the repaint
// and posted events it causes run untimed before the next call, as the event
// loop runs them between two ticks of the game (the "AndPaint" case times
// both together).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <cstdio>
#include <memory>

#include "runtime/forms/runtime.h"
#include "runtime/qt/accessible.h"
#include "runtime/qt/host.h"
#include "tests/support/test_host.h"
#include "windows/game.h"

namespace {

void flush_events() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The main window loaded and shown on the Qt host, its mix timer stopped so
// that nothing but the benchmark drives the game.
struct LiveGame {
    rf::QtHost host;
    rf::Runtime rt{host};
    rockfling::Game game{rt};
    rockfling::MainWindow& window = open();

    rockfling::MainWindow& open() {
        game.frmTransport_Pelkor.show();  // create, Load, first Resize
        rockfling::MainWindow& main = game.main();
        main.tmrMix.set_enabled(false);
        flush_events();
        return main;
    }
};

void nothing_between() {}

// Times `handler` alone on the wall clock, then lets Qt repaint and run what
// it posted, as the event loop does between two events of the game.
// `between` runs untimed after each call.
template <class F, class G = void (*)()>
void time_handler(benchmark::State& state, F&& handler, G&& between = &nothing_between) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        handler();
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        flush_events();
        between();
    }
}

// One movement tick of vehicle 1, in play (visible, step 50).
void BM_MovementTick(benchmark::State& state) {
    LiveGame g;
    g.window.imgCitadis.show();
    flush_events();
    time_handler(state, [&] { g.window.tmrCitadis.tick(); });
}
BENCHMARK(BM_MovementTick)->UseManualTime();

// The same tick followed by the repaint it causes, as one frame of play.
void BM_MovementTickAndPaint(benchmark::State& state) {
    LiveGame g;
    g.window.imgCitadis.show();
    flush_events();
    for (auto _ : state) {
        g.window.tmrCitadis.tick();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MovementTickAndPaint)->Unit(benchmark::kMicrosecond);

// The tick's own logic without any widget (headless test host).
void BM_MovementTickHeadless(benchmark::State& state) {
    rf::TestHost host;
    rf::Runtime rt(host);
    rockfling::Game game(rt);
    game.frmTransport_Pelkor.show();
    rockfling::MainWindow& w = game.main();
    w.imgCitadis.show();
    for (auto _ : state) w.tmrCitadis.tick();
}
BENCHMARK(BM_MovementTickHeadless);

// A level change through the scroll bar, 1 and 2 in turn, all levels open.
void BM_LevelChange(benchmark::State& state) {
    LiveGame g;
    g.rt.dispatch(g.window.cmdAllLevels.on_click);
    int level = 1;
    time_handler(state, [&] {
        level = level == 1 ? 2 : 1;
        g.window.hsbSpeed.set_value(level);
    });
}
BENCHMARK(BM_LevelChange)->UseManualTime();

// A hit on vehicle 1 whose target is out of reach, so the level never ends.
void BM_Hit(benchmark::State& state) {
    LiveGame g;
    g.window.imgCitadis.show();
    g.window.lblTotalHitsCitadis.set_caption("30000");
    std::int16_t& hits = g.game.modVariablesPelkor.intHitsCitadis;
    const auto hit = [&] { g.window.imgCitadis.click(); };
    const auto rewind = [&] {
        if (hits >= 29000) hits = 0;
    };
    time_handler(state, hit, rewind);
}
BENCHMARK(BM_Hit)->UseManualTime();

// With something listening, as when a screen reader runs: the events a
// tick and a hit raise are built and handed on (here to a listener that
// drops them), the hit's announcement included.
struct Listening {
    Listening() {
        rf::set_accessibility_listener([](QAccessibleEvent&) {});
    }
    ~Listening() { rf::set_accessibility_listener(nullptr); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

void BM_MovementTickListened(benchmark::State& state) {
    Listening listening;
    LiveGame g;
    g.window.imgCitadis.show();
    flush_events();
    time_handler(state, [&] { g.window.tmrCitadis.tick(); });
}
BENCHMARK(BM_MovementTickListened)->UseManualTime();

void BM_HitListened(benchmark::State& state) {
    Listening listening;
    LiveGame g;
    g.window.imgCitadis.show();
    g.window.lblTotalHitsCitadis.set_caption("30000");
    std::int16_t& hits = g.game.modVariablesPelkor.intHitsCitadis;
    time_handler(
        state, [&] { g.window.imgCitadis.click(); },
        [&] {
            if (hits >= 29000) hits = 0;
        });
}
BENCHMARK(BM_HitListened)->UseManualTime();

// The main window's start-up: create, Load (which loads the hidden library
// window) and the first Resize, on a fresh runtime and game each time.
void BM_MainWindowStartup(benchmark::State& state) {
    rf::QtHost host;
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<rf::Runtime>(host);
        auto game = std::make_unique<rockfling::Game>(*rt);
        state.ResumeTiming();

        game->frmTransport_Pelkor.show();

        state.PauseTiming();
        game.reset();
        rt.reset();
        flush_events();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowStartup)->Unit(benchmark::kMicrosecond);

// The offscreen platform cannot raise windows and says so on every show.
QtMessageHandler g_messages = nullptr;
void quiet_messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("does not support raise"))) return;
    if (g_messages)
        g_messages(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_messages = qInstallMessageHandler(quiet_messages);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    static int qt_argc = 1;
    static char* qt_argv[] = {argv[0], nullptr};
    QApplication app(qt_argc, qt_argv);
    QApplication::setQuitOnLastWindowClosed(false);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
