// What plain Qt costs for a window like the game's main window: the yardstick
// the game is measured against.
//
//   rockfling-baseline [bare|moving] [SECONDS]
//   rockfling-baseline ticks N
//
// bare:   a 612x454 window and nothing else.
// moving: the same window with two 175x90 pictures, each moved 3 px every
//         16 ms by a precise timer and bouncing off the window's sides.
// Runs until closed, or for SECONDS when given.
// ticks:  the bare window and a bare precise QTimer with the period the
//         game's timer has at Interval N (N ms, 16 at the least), timed
//         as the game's is (bench/periods.h) and reported the same way:
//         the yardstick that tells a busy machine from a slow timer.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/periods.h"

namespace {

constexpr int kWidth = 612;
constexpr int kHeight = 454;
constexpr int kPictureWidth = 175;
constexpr int kPictureHeight = 90;
constexpr int kStepPx = 3;
constexpr int kPeriodMs = 16;
// The game's timers tick no faster than this, whatever their Interval.
constexpr int kShortestPeriodMs = 16;
// The game is timed once its main window has been up a while (splash, mix
// phase): the bare timer starts as long after its window shows.
constexpr int kSettleMs = 1000;

QPixmap make_picture(QColor body, QColor stripe) {
    QPixmap pm(kPictureWidth, kPictureHeight);
    pm.fill(body);
    QPainter p(&pm);
    p.fillRect(0, kPictureHeight / 3, kPictureWidth, kPictureHeight / 6, stripe);
    p.setPen(Qt::black);
    p.drawRect(0, 0, kPictureWidth - 1, kPictureHeight - 1);
    for (int x = 12; x + 20 < kPictureWidth; x += 32) p.fillRect(x, 8, 20, 18, Qt::white);
    return pm;
}

struct Mover {
    QLabel* label;
    int dx, dy;

    void step() {
        QPoint pos = label->pos() + QPoint(dx, dy);
        if (pos.x() < 0 || pos.x() + kPictureWidth > kWidth) {
            dx = -dx;
            pos.rx() += 2 * dx;
        }
        if (pos.y() < 0 || pos.y() + kPictureHeight > kHeight) {
            dy = -dy;
            pos.ry() += 2 * dy;
        }
        label->move(pos);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "bare";
    const bool moving = std::strcmp(mode, "moving") == 0;
    const bool ticks = std::strcmp(mode, "ticks") == 0;
    const int interval = ticks && argc > 2 ? std::atoi(argv[2]) : 0;
    if ((!moving && !ticks && std::strcmp(mode, "bare") != 0) || (ticks && interval <= 0)) {
        std::fprintf(stderr, "usage: %s [bare|moving] [SECONDS]\n       %s ticks N\n", argv[0], argv[0]);
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.resize(kWidth, kHeight);

    QTimer timer;
    Mover movers[2] = {};
    if (moving) {
        const QPixmap pictures[2] = {make_picture(QColor(200, 40, 40), QColor(250, 210, 0)),
                                     make_picture(QColor(30, 90, 200), QColor(240, 240, 240))};
        const QPoint starts[2] = {QPoint(20, 60), QPoint(380, 250)};
        const int dirs[2][2] = {{kStepPx, kStepPx}, {-kStepPx, kStepPx}};
        for (int i = 0; i < 2; ++i) {
            auto* label = new QLabel(&window);
            label->setPixmap(pictures[i]);
            label->setGeometry(QRect(starts[i], QSize(kPictureWidth, kPictureHeight)));
            movers[i] = {label, dirs[i][0], dirs[i][1]};
        }
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [&movers] {
            for (Mover& m : movers) m.step();
        });
        timer.start(kPeriodMs);
    }

    std::vector<bench::Clock::time_point> stamps;
    if (ticks) {
        stamps.reserve(std::size_t(bench::kTickWindowMs / 10 + 64));
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [&stamps] { stamps.push_back(bench::Clock::now()); });
        QTimer::singleShot(kSettleMs, [&timer, interval] { timer.start(std::max(interval, kShortestPeriodMs)); });
        QTimer::singleShot(kSettleMs + bench::kTickWindowMs, [&stamps, interval] {
            bench::print_periods(interval, stamps);
            QCoreApplication::quit();
        });
    } else if (argc > 2) {
        QTimer::singleShot(std::atoi(argv[2]) * 1000, &app, &QCoreApplication::quit);
    }

    window.show();
    return QApplication::exec();
}
