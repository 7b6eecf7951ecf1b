// Rockfling: opens the splash window and runs until the player leaves.
// --help and --version are answered before Qt starts, so they need no display.
#include <cstdio>

#include "runtime/services/command_line.h"
#include "runtime/services/qt_host.h"
#include "windows/game.h"

int main(int argc, char** argv) {
    const rf::CommandLine command = rf::read_command_line(argc, argv, ROCKFLING_VERSION);
    if (!command.run) {
        std::fputs(command.output.c_str(), stdout);
        std::fputs(command.error.c_str(), stderr);
        return command.status;
    }
    return rf::run_qt_program(argc, argv, [](rf::Runtime& runtime) {
        auto game = std::make_shared<rockfling::Game>(runtime);
        game->start();
        return std::shared_ptr<void>(game);
    });
}
