// The yardstick of the whole-process figures: an empty Qt Widgets program that
// shows an 800 × 600 window and quits after the given milliseconds (default 1),
// as `rondor --quit-after MS` does.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    const int quitAfter = argc > 1 ? std::atoi(argv[1]) : 1;
    QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);
    return app.exec();
}
