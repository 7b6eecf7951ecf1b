// A bare Qt Widgets window titled "Bare Qt window", and nothing else: what
// Qt itself does before a first window shows. The start-up test holds the
// game to it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(200, 100);
    window.show();
    return QApplication::exec();
}
