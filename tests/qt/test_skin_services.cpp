// The skin's services beside the stage: the sound device, the font table, the
// text that shrinks to fit, real-time timers, one copy at a time, and the
// command line.

#include "platform/cue_names.h"
#include "platform/scheduler.h"
#include "qt/command_line.h"
#include "qt/control_painter.h"
#include "qt/font_map.h"
#include "qt/scheduler_driver.h"
#include "qt/sdl_sound_port.h"
#include "qt/single_instance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace rondor;
using namespace rondor::qt;

namespace {

// ---- sound ----

class SoundTest : public ::testing::Test {
  protected:
    // Overwrite is off, so the dummy driver is used only when the caller has not already picked
    // one; the sound tests then need no real device.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

// Two ports that must stay silent: one muted on purpose, one whose cue folder does not exist. Both
// refuse every mode of play, are never busy and report length 0.
TEST_F(SoundTest, MutedOrWithoutCuesPlaysNothing) {
    SdlSoundPort muted(RONDOR_CUE_DIR, true);
    SdlSoundPort noFolder("/nonexistent/OffSNDSon", false);
    for (SdlSoundPort* port : {&muted, &noFolder}) {
        EXPECT_FALSE(port->play("VskSCRS.wav", SoundMode::Async));
        EXPECT_FALSE(port->play("VskFrmz.wav", SoundMode::NoStop));
        EXPECT_FALSE(port->busy());
        EXPECT_EQ(port->lengthOf("VskSCRS.wav"), 0);
    }
    // Only the muted port is required to leave the device closed; the folderless one may still
    // open it.
    EXPECT_FALSE(muted.audioOpen());
}

TEST(SoundDevice, LookingForADeviceSaysNothing) {
    // Whatever this machine has (a card, a sound server or nothing at all),
    // opening the port writes nothing on the terminal.
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_AUDIODRIVER");
    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    // Flush first, so output buffered earlier is not written into the capture.
    std::fflush(stderr);
    // Keep the real stderr, then point descriptor 2 at the temporary file; anything SDL writes to
    // fd 2 lands there.
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    {
        SdlSoundPort port(RONDOR_CUE_DIR, false);
        port.play("VskSCRS.wav", SoundMode::Async);
        // Shut down inside the scope so the destructor also runs while stderr is still captured.
        port.shutdown();
    }
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    if (!driver.isNull()) qputenv("SDL_AUDIODRIVER", driver);
    // The writes through fd 2 moved the shared file offset; rewind to read them all.
    capture.seek(0);
    EXPECT_EQ(capture.readAll().toStdString(), "");
}

TEST_F(SoundTest, OneChannelAsyncReplacesNoStopWaits) {
    SdlSoundPort port(RONDOR_CUE_DIR, false);
    // Skip only when even SDL's dummy driver cannot open.
    if (!port.audioOpen()) GTEST_SKIP() << "no audio driver at all here, not even SDL's dummy one";
    EXPECT_EQ(port.loadedCues(), cueNames.size());
    EXPECT_GT(port.lengthOf("VskSCRS.wav"), 100);
    EXPECT_TRUE(port.play("VskSCRS.wav", SoundMode::Async));
    EXPECT_TRUE(port.busy());
    // Async took the single channel; a NoStop cue must not cut it off, while the next Async cue
    // replaces it.
    EXPECT_FALSE(port.play("VskFrmz.wav", SoundMode::NoStop)) << "a no-stop cue interrupted another";
    EXPECT_TRUE(port.play("VskDscrd.wav", SoundMode::Async));
    // Only names of the fixed list, never a path.
    EXPECT_FALSE(port.play("../OffSNDSon/VskSCRS.wav", SoundMode::Async));
    EXPECT_FALSE(port.play("Nothing.wav", SoundMode::Async));
    // After shutdown the port is idle for good: not busy, and play is refused.
    port.shutdown();
    EXPECT_FALSE(port.busy());
    EXPECT_FALSE(port.play("VskSCRS.wav", SoundMode::Async));
}

// ---- fonts ----

TEST(FontMap, EveryGameFontHasAFaceOfItsKind) {
    // One row per font: the font name the game asks for, the face the skin must map it to, and
    // whether it must come out bold.
    struct Case {
        const char* game;
        const char* face;
        bool bold;
    };
    // Names the map does not know, such as the last row, fall back to Liberation Sans, not bold.
    const Case cases[] = {
        {"Times New Roman", "Liberation Serif", false},
        {"Courier New", "Liberation Mono", false},
        {"Lucida Console", "Liberation Mono", false},
        {"MS Sans Serif", "Liberation Sans", false},
        {"Tahoma", "Liberation Sans", false},
        {"Comic Sans MS", "Comic Neue", false},
        {"Impact", "DejaVu Sans Condensed", true},
        {"LongIsland", "DejaVu Sans Condensed", true},
        {"Georgia", "DejaVu Serif", false},
        {"Lucida Handwriting", "Z003", false},
        {"Perdy", "Liberation Sans", true},
        {"Wingdings Extra", "Liberation Sans", false},
    };
    for (const Case& c : cases) {
        Font f;
        f.name = c.game;
        const QFont font = skinFont(f, 20);
        EXPECT_EQ(font.family(), QString::fromLatin1(c.face)) << c.game;
        EXPECT_EQ(font.bold(), c.bold) << c.game;
        // The face is installed and is what text is drawn with.
        EXPECT_TRUE(QFontInfo(font).family().startsWith(QString::fromLatin1(c.face)))
            << c.game << " drawn with " << QFontInfo(font).family().toStdString();
    }
}

TEST(TextFit, TextThatNoLongerFitsShrinks) {
    // 12 points is 240 twips (20 a point), which the roomy box keeps unshrunk.
    const Font f{"Tahoma", 12, true};
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const TextFit roomy = fitText(f, QSizeF(6000, 1000), QStringLiteral("Pénalité"), flags);
    EXPECT_EQ(roomy.sizeTwips, 240);
    EXPECT_TRUE(roomy.fits);
    const QString longer = QStringLiteral("Pénalité mineure : deux minutes pour avoir retenu l'adversaire");
    const TextFit tight = fitText(f, QSizeF(2940, 420), longer, flags);
    EXPECT_LT(tight.sizeTwips, 240);
    EXPECT_TRUE(tight.fits);
    // The largest size that fits: one twip more no longer does.
    const Font bigger{"Tahoma", (tight.sizeTwips + 1) / 20.0, true};
    EXPECT_LT(fitText(bigger, QSizeF(2940, 420), longer, flags).sizeTwips, tight.sizeTwips + 1);
}

// ---- real-time timers ----

TEST(SchedulerDriver, WakesOnlyWhenATimerIsDue) {
    RealTimeScheduler scheduler;
    SchedulerDriver driver(scheduler);
    // No running timer means the driver must not be polling at all.
    EXPECT_FALSE(driver.armed()) << "nothing runs, yet the driver polls";
    Timer timer(scheduler, "TimerTest");
    int ticks = 0;
    timer.setHandler([&] { ++ticks; });
    // 40 ms over the 300 ms loop below gives 300/40 = 7.5, so about seven ticks.
    timer.setInterval(40);
    timer.start();
    EXPECT_TRUE(driver.armed());
    QElapsedTimer clock;
    clock.start();
    // Each wait is capped at 20 ms, so the clock is checked often even when no event comes.
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // About seven ticks; fewer on a busy machine, since a late timer fires once, never in a burst.
    EXPECT_GE(ticks, 2);
    EXPECT_LE(ticks, 8);
    // Three wake-ups of slack above one per tick.
    EXPECT_LE(driver.wakeUps(), ticks + 3) << "woke up far more often than the timer ticked";
    timer.stop();
    EXPECT_FALSE(driver.armed());
}

// ---- one copy at a time ----

TEST(SingleInstance, ASecondCopyIsTurnedAwayAndAStaleLockTakenOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        SingleInstance first(dir.path());
        SingleInstance second(dir.path());
        EXPECT_TRUE(first.acquire());
        EXPECT_FALSE(second.acquire());
    }
    // A copy that died without letting go.
    const pid_t child = fork();
    if (child == 0) {
        SingleInstance crashed(dir.path());
        _exit(crashed.acquire() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child must really have held the lock, or the takeover below proves nothing.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    SingleInstance next(dir.path());
    EXPECT_TRUE(next.acquire());
}

// ---- the command line ----

TEST(CommandLine, FlagsAndValues) {
    const ParsedCommandLine p =
        parseCommandLine({"--seed", "42", "--mute", "--fullscreen", "--demo", "--screenshot=shot.png"});
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_TRUE(p.options.mute && p.options.fullscreen && p.options.demo);
    EXPECT_EQ(p.options.screenshot, "shot.png");
    // No --quit-after was given, yet the parsed value is 1000.
    EXPECT_EQ(p.options.quitAfterMs, 1000);
    // The largest 64-bit value is still accepted as a seed.
    EXPECT_EQ(parseCommandLine({"--seed=18446744073709551615"}).options.seed, 18446744073709551615u);
    EXPECT_FALSE(parseCommandLine({}).options.seed.has_value());
    EXPECT_TRUE(parseCommandLine({"--autoplay"}).options.autoplay);
    // A bare flag refuses an attached value.
    EXPECT_FALSE(parseCommandLine({"--autoplay=yes"}).ok());
}

TEST(CommandLine, BadInputIsRefusedWithAReason) {
    // Cases in order: an unknown flag, a missing value, non-numeric, negative, trailing junk,
    // empty, one past the 64-bit maximum, a non-numeric --quit-after, a value on a bare flag, a
    // stray argument, and a flag given without its value.
    const std::vector<std::vector<std::string>> bad = {
        {"--sed", "4"},
        {"--seed"},
        {"--seed", "abc"},
        {"--seed", "-3"},
        {"--seed", "4x"},
        {"--seed", ""},
        {"--seed", "18446744073709551616"},
        {"--quit-after", "soon"},
        {"--mute=yes"},
        {"extra"},
        {"--contact-sheet"},
    };
    for (const auto& args : bad) {
        const ParsedCommandLine p = parseCommandLine(args);
        EXPECT_FALSE(p.ok()) << args.front();
        EXPECT_FALSE(p.error.empty());
    }
    // The message names the offending flag.
    EXPECT_NE(parseCommandLine({"--frobnicate"}).error.find("--frobnicate"), std::string::npos);
}

} // namespace
