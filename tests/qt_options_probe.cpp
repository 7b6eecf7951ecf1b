// Starts as the game does, on whatever command line it is given, and in
// place of the game prints one line of what Qt made of that line, then ends.
// The command-line tests run it to see Qt take its own options.
//
// Given --qt-leaves first, it judges nothing: it makes the application on
// the rest of the line and prints what Qt left of it, "left:" and each
// argument left in brackets, so that a test sees which arguments Qt takes.
#include <QApplication>
#include <QStyle>
#include <cstdio>
#include <cstring>

#include "runtime/forms/runtime.h"
#include "runtime/qt/program.h"
#include "windows/game.h"

int main(int argc, char** argv) {
    const rf::AboutProgram about = rockfling::about_game("9.8.7");
    if (argc > 1 && std::strcmp(argv[1], "--qt-leaves") == 0) {
        for (int i = 1; i < argc; ++i) argv[i] = argv[i + 1];  // argv[argc] is null
        --argc;
        return rf::run_qt_program(argc, argv, about, [](rf::Runtime& runtime) {
            const QStringList left = QCoreApplication::arguments().mid(1);
            std::printf("left:");
            for (const QString& arg : left) std::printf(" [%s]", qPrintable(arg));
            std::printf("\n");
            std::fflush(stdout);
            runtime.end();
            return std::shared_ptr<void>();
        });
    }
    return rf::run_program(argc, argv, about, [](rf::Runtime& runtime) {
        std::printf("platform=%s style=%s direction=%s session=%s\n", qPrintable(QGuiApplication::platformName()),
                    qPrintable(QApplication::style()->name()), QGuiApplication::isRightToLeft() ? "rtl" : "ltr",
                    qPrintable(qGuiApp->sessionId()));
        std::fflush(stdout);
        runtime.end();
        return std::shared_ptr<void>();
    });
}
