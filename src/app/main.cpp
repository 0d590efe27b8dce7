// rondor: the game on the desktop. Builds the platform services (real-time
// timers, chance, the sound device, the 800 × 600 virtual screen), the game,
// and the stage that shows it, then runs the event loop.

#include "app/demo_window.h"
#include "core/record_file.h"
#include "platform/platform.h"
#include "qt/art/contact_sheet.h"
#include "qt/art/program_icon.h"
#include "console/match_journal.h"
#include "console/recorder.h"
#include "qt/command_line.h"
#include "qt/frame_times.h"
#include "qt/french.h"
#include "qt/install_paths.h"
#include "platform/cue_names.h"
#include "qt/replay_driver.h"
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
#include <malloc.h>
#include <filesystem>
#include <memory>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace rondor;

namespace {

// Where the cues and the pages were found; false when one of them is missing.
int sayDataFolders(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool found = true;
    for (const auto& [label, name, pattern] :
         {std::tuple{"sons", "OffSNDSon", "*.wav"}, std::tuple{"pages", "pages", "*.htm"}}) {
        const QString folder = qt::programDataFolder(QString::fromLatin1(name));
        const qsizetype files = QDir(folder).entryList({QString::fromLatin1(pattern)}, QDir::Files).size();
        std::printf("%s : %s (%lld fichiers)\n", label, qPrintable(folder), static_cast<long long>(files));
        found = found && files > 0;
    }
    if (!found) std::fprintf(stderr, "rondor : des fichiers du jeu manquent\n");
    return found ? 0 : 1;
}

// Pictures only, no window and no display needed: `draw` writes them to
// `target`; on failure `what` names them in the message.
int drawOffscreen(int argc, char** argv, const char* what, bool (*draw)(const QString&, QString*),
                  const std::string& target) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!draw(QString::fromStdString(target), &error)) {
        std::fprintf(stderr, "rondor : %s : %s\n", what, qPrintable(error));
        return 1;
    }
    return 0;
}

// The sound device, or nothing while `quiet`.
struct QuietableSound final : SoundPort {
    explicit QuietableSound(SoundPort& device) : device(device) {}
    bool play(const std::string& cue, SoundMode mode) override { return !quiet && device.play(cue, mode); }
    Millis lengthOf(const std::string& cue) const override { return device.lengthOf(cue); }
    SoundPort& device;
    bool quiet = false;
};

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
    if (!options.contactSheet.empty())
        return drawOffscreen(argc, argv, "la planche n'a pas pu être écrite", qt::writeContactSheet,
                             options.contactSheet);
    if (!options.iconFolder.empty())
        return drawOffscreen(argc, argv, "les icônes n'ont pas pu être écrites", qt::writeProgramIcons,
                             options.iconFolder);
    if (options.dataFolders) return sayDataFolders(argc, argv);

    // One copy at a time, for the game a person plays; development runs that
    // quit by themselves (screenshots, start-and-quit checks) take no lock.
    std::optional<qt::SingleInstance> instance;
    bool anotherCopy = false;
    if (options.screenshot.empty() && !options.quitAfterMs && options.replayFile.empty()) {
        instance.emplace();
        anotherCopy = !instance->acquire();
    }
    // A recorded run to play back: its seed, screen and cue lengths replace the
    // program's own.
    std::optional<RecordedRun> replay;
    if (!options.replayFile.empty()) {
        std::ifstream in(options.replayFile);
        std::string why = "illisible";
        if (in) replay = readRecordedRun(in, &why);
        if (!replay) {
            std::fprintf(stderr, "rondor : %s : %s\n", options.replayFile.c_str(), why.c_str());
            return 2;
        }
    }
    std::ofstream recordOut;
    if (!options.recordFile.empty()) {
        recordOut.open(options.recordFile, std::ios::binary | std::ios::trunc);
        if (!recordOut) {
            std::fprintf(stderr, "rondor : impossible d'écrire %s\n", options.recordFile.c_str());
            return 2;
        }
    }
    // Every block of 64 KiB or more (a picture, a glyph cache's page) gets
    // pages of its own, handed back to the system when it is freed. Left to
    // itself the allocator raises that bound after the first such block is
    // freed, and the pictures the cache lets go of stay in the heap as holes.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rondor"));
    QApplication::setApplicationVersion(QStringLiteral(RONDOR_VERSION));
    QApplication::setStyle(QStringLiteral("Fusion"));
    qt::speakFrench(app);

    const std::filesystem::path cues =
        std::filesystem::path(qt::programDataFolder(QStringLiteral("OffSNDSon")).toStdString());
    // The sound starts just after the first frame (below).
    // A second copy never touches the device; --mute starts with the sound
    // off (the menu's "Son" can turn it on), which changes nothing else.
    qt::SdlSoundPort sound(cues, anotherCopy, false);
    qt::LeapingScheduler scheduler;
    Random random = replay ? Random(replay->seed) : options.seed ? Random(*options.seed) : Random();
    // The game sees an 800 × 600 screen at 15 twips a pixel whatever the real
    // one is: the stage scales that screen to its window.
    Screen screen{800, 600, 15, 15};
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        screen.displayWidthPixels = display->availableGeometry().width();
        screen.displayHeightPixels = display->availableGeometry().height();
    }
    if (replay) screen = replay->screen;
    // The device, kept quiet while a match is replayed from its journal.
    QuietableSound quietable(sound);
    Platform platform(scheduler, random, quietable, screen);
    platform.anotherCopyRunning = anotherCopy;
    platform.setSoundOn(!options.mute);
    if (replay) {
        // Every cue lasts what it lasted in the recorded run, silent or not here.
        for (std::string_view cue : cueNames)
            platform.setCueLength(cue, 0);
        for (const auto& [cue, ms] : replay->cueLengths)
            platform.setCueLength(cue, ms);
    }
    std::optional<ScriptRecorder> recorder;
    if (recordOut.is_open()) {
        recorder.emplace(platform, recordOut);
        recorder->begin(random.seedValue());
        platform.setInputRecorder(&*recorder);
    }
    // The player's record of matches, in the user's data folder: read and
    // written by the first copy of the game a person plays only (a second
    // copy and the runs that quit by themselves keep it in memory).
    SystemDateClock dateClock;
    std::optional<FileRecordStore> recordFile;
    if (instance && !anotherCopy && !defaultDataFolder().empty()) recordFile.emplace(defaultDataFolder(), dateClock);
    Game game(platform);
    if (recordFile) game.useRecordStore(*recordFile, dateClock);
    registerDemoWindow(platform);

    qt::SchedulerDriver driver(scheduler);
    // The match in progress, journaled beside the record, so that a match the
    // program lost (killed, the session ended) is offered again at the next
    // start; replayed at once on the game's clock.
    std::optional<MatchJournal> journal;
    if (recordFile) {
        journal.emplace(
            game, recordFile->folder(), dateClock, [&driver](Millis at) { driver.runAhead(at); },
            [&quietable](bool quiet) { quietable.quiet = quiet; });
        game.useJournal(*journal);
        journal->alsoTell(recorder ? &*recorder : nullptr);
        platform.setInputRecorder(&*journal);
    }
    qt::Stage stage(platform);
    driver.afterPump = [&stage] { stage.refresh(); };
    // Development: RONDOR_FRAME_TIMES=FILE times each tick to its painted frame.
    std::string frameTimesFile;
    const std::unique_ptr<qt::FrameTimes> frameTimes = qt::FrameTimes::fromEnvironment(&frameTimesFile);
    std::int64_t pumpStart = 0;
    if (frameTimes) {
        stage.frameTimes = frameTimes.get();
        driver.beforePump = [&] { pumpStart = frameTimes->now(); };
        driver.afterPump = [&] {
            if (stage.refresh()) frameTimes->tickShown(pumpStart);
        };
    }
    stage.beforeInput = [&driver] { driver.catchUp(); };
    stage.onProgramEnd = [] { QCoreApplication::quit(); };
    stage.onCloseRequest = [&game] { return game.askToLeave(); };
    qt::endOnTermination(&stage);

    std::optional<qt::ReplayDriver> replayDriver;
    if (replay) {
        replayDriver.emplace(std::move(*replay), game, scheduler, driver, stage);
        replayDriver->onRefused = [](const std::string& why) {
            std::fprintf(stderr, "rondor : la partie rejouée a pris un autre chemin : %s", why.c_str());
        };
        replayDriver->begin();
    } else if (options.demo) {
        platform.load(DemoWindow::windowName).show();
    } else {
        game.start();
    }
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
    // The window's icon is drawn once the first frame is up: the desktop shows
    // the installed icon meanwhile.
    QTimer::singleShot(0, &stage, [] { QApplication::setWindowIcon(qt::programIcon()); });
    QTimer::singleShot(250, &stage, [&sound, &platform] {
        if (platform.soundOn()) sound.start();
    });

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

    // The journal keeps up with the game's time, and a resume the menu asked
    // for runs once its click has been given.
    QTimer journalTimer;
    if (journal) {
        QObject::connect(&journalTimer, &QTimer::timeout, &stage, [&] {
            driver.catchUp();
            if (journal->runPendingResume()) {
                driver.catchUp();
                stage.refresh();
            }
            journal->keepUp();
        });
        journalTimer.start(100);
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
            // A timed quit is the program's end, not a person closing the
            // window: no exit question may hold it up.
            stage.endProgram();
            QCoreApplication::quit();
        });
    }

    const int loop = app.exec();
    botTimer.stop();
    journalTimer.stop();
    // Quiet down in order: no more repaints or pumps, the game's windows go,
    // then the sound device, all before Qt itself tears down.
    driver.afterPump = nullptr;
    driver.beforePump = nullptr;
    stage.beforeInput = nullptr;
    stage.frameTimes = nullptr;
    if (frameTimes && !frameTimes->write(frameTimesFile))
        std::fprintf(stderr, "rondor : impossible d'écrire %s\n", frameTimesFile.c_str());
    if (recorder) recorder->finish();
    platform.setInputRecorder(nullptr);
    if (journal) {
        journal->flush();
        game.forgetJournal();
    }
    if (!platform.ended()) platform.end();
    sound.shutdown();
    return status != 0 ? status : loop;
}
