// What plain Qt costs for a window like the game's main window: the yardstick
// the game is measured against.
//
//   rockfling-baseline [bare|moving] [SECONDS]
//
// bare:   a 612x454 window and nothing else.
// moving: the same window with two 175x90 pictures, each moved 3 px every
//         16 ms by a precise timer and bouncing off the window's sides.
// Runs until closed, or for SECONDS when given.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 612;
constexpr int kHeight = 454;
constexpr int kPictureWidth = 175;
constexpr int kPictureHeight = 90;
constexpr int kStepPx = 3;
constexpr int kPeriodMs = 16;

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
    if (!moving && std::strcmp(mode, "bare") != 0) {
        std::fprintf(stderr, "usage: %s [bare|moving] [SECONDS]\n", argv[0]);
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

    if (argc > 2) QTimer::singleShot(std::atoi(argv[2]) * 1000, &app, &QCoreApplication::quit);

    window.show();
    return QApplication::exec();
}
