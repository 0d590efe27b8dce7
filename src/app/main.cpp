// rondor: the game on the desktop. Builds the platform services (real-time
// timers, chance, the sound device, the 800 × 600 virtual screen), the game,
// and the stage that shows it, then runs the event loop.

#include "app/demo_window.h"
#include "platform/platform.h"
#include "qt/art/contact_sheet.h"
#include "qt/command_line.h"
#include "qt/scheduler_driver.h"
#include "qt/sdl_sound_port.h"
#include "qt/single_instance.h"
#include "qt/stage.h"
#include "qt/stage_gestures.h"
#include "qt/termination.h"
#include "screens/game.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace rondor;

namespace {

int drawContactSheet(int argc, char** argv, const std::string& file) {
    // Pictures only: no window, no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!qt::writeContactSheet(QString::fromStdString(file), &error)) {
        std::fprintf(stderr, "rondor : la planche n'a pas pu être écrite : %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const qt::ParsedCommandLine parsed = qt::parseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "rondor : %s\nEssayez « rondor --help ».\n", parsed.error.c_str());
        return 2;
    }
    const qt::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(qt::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("rondor %s\n", RONDOR_VERSION);
        return 0;
    }
    if (!options.contactSheet.empty()) return drawContactSheet(argc, argv, options.contactSheet);

    // One copy at a time, for the game a person plays; development runs that
    // quit by themselves (screenshots, start-and-quit checks) take no lock.
    std::optional<qt::SingleInstance> instance;
    bool anotherCopy = false;
    if (options.screenshot.empty() && !options.quitAfterMs) {
        instance.emplace();
        anotherCopy = !instance->acquire();
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rondor"));
    QApplication::setApplicationVersion(QStringLiteral(RONDOR_VERSION));
    QApplication::setStyle(QStringLiteral("Fusion"));

    const std::filesystem::path cues = std::filesystem::path(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("OffSNDSon")).toStdString());
    // The sound starts just after the first frame (below).
    qt::SdlSoundPort sound(cues, options.mute || anotherCopy, false);
    RealTimeScheduler scheduler;
    Random random = options.seed ? Random(*options.seed) : Random();
    // The game sees an 800 × 600 screen at 15 twips a pixel whatever the real
    // one is: the stage scales that screen to its window.
    Screen screen{800, 600, 15, 15};
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        screen.displayWidthPixels = display->availableGeometry().width();
        screen.displayHeightPixels = display->availableGeometry().height();
    }
    Platform platform(scheduler, random, sound, screen);
    platform.anotherCopyRunning = anotherCopy;
    Game game(platform);
    registerDemoWindow(platform);

    qt::SchedulerDriver driver(scheduler);
    qt::Stage stage(platform);
    driver.afterPump = [&stage] { stage.refresh(); };
    stage.beforeInput = [&driver] { driver.catchUp(); };
    stage.onProgramEnd = [] { QCoreApplication::quit(); };
    stage.onCloseRequest = [&game] { return game.askToLeave(); };
    qt::endOnTermination(&stage);

    if (options.demo)
        platform.load(DemoWindow::windowName).show();
    else
        game.start();
    stage.refresh();

    if (options.fullscreen) {
        // Sized to the screen first: a desktop without a window manager ignores
        // the full-screen request itself.
        stage.setGeometry(stage.screen()->geometry());
        stage.showFullScreen();
    } else {
        stage.resize(800, 600);
        stage.show();
    }
    // Once the first frame is up (a quarter second later; the first cue is
    // heard seconds later), the sound device and the cues.
    QTimer::singleShot(250, &stage, [&sound] { sound.start(); });

    // Development: the bot plays with the mouse, a look every quarter second.
    std::optional<AutoPlayer> bot;
    std::optional<qt::StageGestures> gestures;
    QTimer botTimer;
    if (options.autoplay && !options.demo) {
        bot.emplace(game, scheduler);
        gestures.emplace(stage);
        bot->setGestures(*gestures);
        QObject::connect(&botTimer, &QTimer::timeout, &stage, [&] {
            driver.catchUp();
            bot->lookAndAct();
        });
        botTimer.start(AutoPlayer::reactionMs);
    }

    int status = 0;
    if (options.quitAfterMs) {
        QTimer::singleShot(*options.quitAfterMs, &stage, [&] {
            if (!options.screenshot.empty()) {
                stage.refresh();
                const QString file = QString::fromStdString(options.screenshot);
                if (!stage.grab().save(file)) {
                    std::fprintf(stderr, "rondor : impossible d'écrire %s\n", options.screenshot.c_str());
                    status = 1;
                }
            }
            stage.close();
            QCoreApplication::quit();
        });
    }

    const int loop = app.exec();
    botTimer.stop();
    // Quiet down in order: no more repaints or pumps, the game's windows go,
    // then the sound device, all before Qt itself tears down.
    driver.afterPump = nullptr;
    stage.beforeInput = nullptr;
    if (!platform.ended()) platform.end();
    sound.shutdown();
    return status != 0 ? status : loop;
}
