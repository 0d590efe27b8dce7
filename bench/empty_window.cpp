// The yardstick of the whole-process figures: an empty Qt Widgets program that
// shows an 800 × 600 window, or with --fullscreen a window over the whole
// screen as `rondor --fullscreen` shows its own, and quits after the given
// milliseconds (default 1), as `rondor --quit-after MS` does.
//   empty_window [--fullscreen] [MS]

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool fullscreen = false;
    int quitAfter = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fullscreen") == 0) fullscreen = true;
        else quitAfter = std::atoi(argv[i]);
    }
    QWidget window;
    if (fullscreen) {
        // Sized to the screen first, as rondor does: a desktop without a window
        // manager ignores the full-screen request itself.
        window.setGeometry(window.screen()->geometry());
        window.showFullScreen();
    } else {
        window.resize(800, 600);
        window.show();
    }
    QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);
    return app.exec();
}
