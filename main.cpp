// Rockfling: opens the splash window and runs until the player leaves.
// --help and --version are answered before Qt starts, so they need no
// display; Qt takes its own options; anything else is refused.
#include "runtime/qt/program.h"
#include "windows/game.h"

int main(int argc, char** argv) {
    return rf::run_program(argc, argv, rockfling::about_game(ROCKFLING_VERSION), [](rf::Runtime& runtime) {
        auto game = std::make_shared<rockfling::Game>(runtime);
        game->start();
        return std::shared_ptr<void>(game);
    });
}
