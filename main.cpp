// Rockfling: opens the splash window and runs until the player leaves.
#include "runtime/services/qt_host.h"
#include "windows/game.h"

int main(int argc, char** argv) {
    return rf::run_qt_program(argc, argv, [](rf::Runtime& runtime) {
        auto game = std::make_shared<rockfling::Game>(runtime);
        game->start();
        return std::shared_ptr<void>(game);
    });
}
