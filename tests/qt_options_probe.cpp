// Starts as the game does, on whatever command line it is given, and in
// place of the game prints one line of what Qt made of that line, then ends.
// The command-line tests run it to see Qt take its own options.
#include <QApplication>
#include <QStyle>
#include <cstdio>

#include "runtime/forms/runtime.h"
#include "runtime/qt/host.h"

int main(int argc, char** argv) {
    return rf::run_program(argc, argv, "9.8.7", [](rf::Runtime& runtime) {
        std::printf("platform=%s style=%s direction=%s session=%s\n", qPrintable(QGuiApplication::platformName()),
                    qPrintable(QApplication::style()->name()), QGuiApplication::isRightToLeft() ? "rtl" : "ltr",
                    qPrintable(qGuiApp->sessionId()));
        std::fflush(stdout);
        runtime.end();
        return std::shared_ptr<void>();
    });
}
