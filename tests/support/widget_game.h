// The whole game on the test host with real Qt widgets (the offscreen
// platform in tests): simulated time, a fixed clock, scripted message boxes.
// Tests, benchmarks and the screenshot tool start from here.
#pragma once

#include <QWidget>
#include <memory>

#include "runtime/forms/runtime.h"
#include "tests/support/test_host.h"
#include "windows/game.h"
#include "windows/main_window/main_window.h"

namespace rockfling::testing {

class WidgetGame {
public:
    WidgetGame();
    ~WidgetGame();
    WidgetGame(const WidgetGame&) = delete;
    WidgetGame& operator=(const WidgetGame&) = delete;

    // Starts the game and runs it past the splash and the start-up mix
    // phase, the widgets caught up: the player may press Start.
    void start_and_settle();
    // The game's windows go, and with them the widgets they handed to
    // deleteLater.
    void close();

    MainWindow& main_window() { return game->main(); }
    // The main window's widget; null once the game is closed.
    QWidget* main_widget();

    rf::TestHost host{/*widgets=*/true};
    rf::Runtime rt{host};
    std::unique_ptr<Game> game;
};

}  // namespace rockfling::testing
