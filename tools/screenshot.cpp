// Renders the README's picture of the game in play with the game's own code:
// the real main window on the offscreen platform, simulated time and the
// test host's clock-seeded generator, so the same build always draws the
// same picture, byte for byte.
//
//   rockfling-screenshot OUT.png
//
// The player waits past the splash and the loading covers, presses Start,
// hits vehicle 1 twice and lets it run for a second.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>

#include "runtime/controls/qt_views.h"
#include "runtime/services/runtime.h"
#include "runtime/services/test_host.h"
#include "windows/game.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    rf::TestHost host(/*widgets=*/true);
    rf::Runtime rt(host);
    rockfling::Game game(rt);

    game.start();
    host.advance(3000 + 2 * 500);  // the splash, then the start-up mix phase
    rockfling::MainWindow& w = game.main();
    rt.dispatch([&w] { w.cmdGo.click(); });
    host.advance(400);
    rt.dispatch([&w] { w.imgCitadis.click(); });
    host.advance(300);
    rt.dispatch([&w] { w.imgCitadis.click(); });
    host.advance(300);
    QCoreApplication::processEvents();

    auto* view = dynamic_cast<rf::QtFormView*>(w.form.view());
    const QImage shot = view->window()->grab().toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
