// Renders the README's picture of the game in play with the game's own code:
// the real main window on the offscreen platform, simulated time and the
// test host's clock-seeded generator, so the same build always draws the
// same picture, byte for byte.
//
//   rockfling-screenshot OUT.png [LANGUAGE]
//
// in English, or in the game's LANGUAGE ("fr" for the README's French one).
//
// The player waits past the splash and the loading covers, presses Start,
// hits vehicle 1 twice and lets it run for a second.
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdio>

#include "runtime/qt/translations.h"
#include "tests/support/widget_game.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.png [LANGUAGE]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const QStringList language = argc == 3 ? QStringList{QString::fromLocal8Bit(argv[2])} : QStringList{"en"};
    rf::PlayerLanguage player(language);
    if (argc == 3 && player.translations().language() != language.front()) {
        std::fprintf(stderr, "the game does not speak %s\n", argv[2]);
        return 2;
    }
    rockfling::testing::WidgetGame game;
    game.start_and_settle();
    rockfling::MainWindow& w = game.main_window();
    rf::Runtime& rt = game.rt;
    rf::TestHost& host = game.host;
    rt.dispatch([&w] { w.cmdGo.click(); });
    host.advance(400);
    rt.dispatch([&w] { w.imgCitadis.click(); });
    host.advance(300);
    rt.dispatch([&w] { w.imgCitadis.click(); });
    host.advance(300);
    QCoreApplication::processEvents();

    const QImage shot = game.main_widget()->grab().toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
