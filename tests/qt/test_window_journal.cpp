// The journal in the real window: a match played by the bot with the mouse on
// a real-time clock, the program "killed" (everything dropped, nothing more
// written), started again over the same folder, and resumed from the menu with
// the mouse. The window then shows the rink as it was when it was killed,
// field for field and pixel for pixel. With RONDOR_SHOTS_DIR set, the two
// pictures are left there to be looked at.

#include "console/autoplay.h"
#include "console/match_journal.h"
#include "console/state_fields.h"
#include "core/window_names.h"
#include "qt/scheduler_driver.h"
#include "qt/stage.h"
#include "qt/stage_gestures.h"
#include "screens/game.h"
#include "screens/resume_offer.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace rondor;
namespace fs = std::filesystem;

namespace {

struct TimedSounds : RecordingSoundPort {
    Millis lengthOf(const std::string& cue) const override { return cue == "VskDscrd.wav" ? 400 : 600; }
};

struct FixedDate final : DateClock {
    std::string now() const override { return "2026-03-01T10:00:00"; }
};

// One run of the program over `folder`, on a real-time clock whose real
// instant is `wall`.
struct WindowRun {
    WindowRun(std::uint64_t seed, const fs::path& folder) : random(seed), journal(game, folder, dates, leap, quiet) {
        stage.resize(800, 600);
        stage.show();
        stage.beforeInput = [this] { clock.pump(wall); };
        game.useJournal(journal);
        platform.setInputRecorder(&journal);
    }
    ~WindowRun() {
        platform.setInputRecorder(nullptr);
        game.forgetJournal();
    }
    void pumpTo(Millis w) {
        wall = std::max(wall, w);
        clock.pump(wall);
        stage.refresh();
    }
    QImage picture() {
        stage.refresh();
        return stage.grab().toImage();
    }

    qt::LeapingScheduler clock;
    Random random;
    TimedSounds sound;
    Platform platform{clock, random, sound, Screen{800, 600, 15, 15}};
    Game game{platform};
    qt::Stage stage{platform};
    FixedDate dates;
    Millis wall = 0;
    MatchJournal::Advance leap = [this](Millis at) {
        clock.leapTo(at);
        wall = std::max(wall, clock.now() + clock.standstill());
    };
    MatchJournal::Silence quiet = [](bool) {};
    MatchJournal journal;
};

std::string fields(Game& game) {
    std::string out;
    for (const std::string& name : stateFieldNames())
        out += name + "=" + readStateField(game.state(), name).value_or("?") + "\n";
    return out;
}

void keep(const QImage& image, const char* name) {
    if (const char* dir = std::getenv("RONDOR_SHOTS_DIR")) {
        fs::create_directories(dir);
        image.save(QString::fromStdString((fs::path(dir) / name).string()));
    }
}

} // namespace

TEST(WindowJournal, AMatchKilledInTheWindowIsResumedWithTheMouseExactlyWhereItWas) {
    const fs::path folder = fs::temp_directory_path() / ("rondor-window-journal-" + std::to_string(::getpid()));
    fs::remove_all(folder);

    std::string before;
    QImage beforePicture;
    {
        WindowRun run(61, folder);
        run.game.start();
        AutoPlayer bot(run.game, run.clock);
        qt::StageGestures gestures(run.stage);
        bot.setGestures(gestures);
        int cardsPlayedAfterDeal = 0;
        for (int look = 0; look < 2000 && cardsPlayedAfterDeal < 150; ++look) {
            run.pumpTo(run.wall + (bot.lookAndAct() ? AutoPlayer::reactionMs : AutoPlayer::pollMs) + look % 7);
            run.journal.keepUp();
            const ProgramState& p = run.game.state().program;
            if (run.game.rink() && p.rinkOpen && run.game.state().rink.dealtCount > 0) ++cardsPlayedAfterDeal;
        }
        ASSERT_TRUE(run.journal.journaling()) << "no match under way after the bot's looks";
        run.journal.flush();
        before = fields(run.game);
        beforePicture = run.picture();
        ASSERT_TRUE(fs::exists(folder / MatchJournal::fileName));
    } // killed: nothing more is written

    WindowRun again(2, folder);
    again.game.start();
    qt::StageGestures gestures(again.stage);
    Window* menu = nullptr;
    for (int i = 0; i < 400 && !(menu && menu->visible()); ++i) {
        again.pumpTo(again.wall + 100);
        if (Window* start = again.platform.find(window_names::start)) {
            for (const char* name : {"Option1Agree", "LblLtsPlay"})
                if (Control& c = start->control(name); again.platform.reachable(c) == InputResult::Delivered) {
                    gestures.click(c);
                    break;
                }
        }
        menu = again.platform.find(window_names::menu);
    }
    ASSERT_TRUE(menu && menu->visible()) << "the menu never came";
    again.pumpTo(again.wall + 1000);
    ASSERT_TRUE(menu->control(std::string(resume_offer::frameName)).shown()) << "no offer to resume";
    keep(again.picture(), "menu-offre.png");
    ASSERT_TRUE(gestures.click(menu->control("LblReprendre")));
    ASSERT_TRUE(again.journal.runPendingResume());
    EXPECT_EQ(again.journal.refusedLines(), 0);
    const QImage afterPicture = again.picture();
    keep(beforePicture, "avant.png");
    keep(afterPicture, "apres.png");

    EXPECT_EQ(fields(again.game), before);
    ASSERT_EQ(afterPicture.size(), beforePicture.size());
    int differing = 0;
    for (int y = 0; y < afterPicture.height(); ++y)
        for (int x = 0; x < afterPicture.width(); ++x)
            differing += afterPicture.pixel(x, y) != beforePicture.pixel(x, y);
    EXPECT_EQ(differing, 0) << "the resumed window does not look as it did";
    // Play goes on, still journaled.
    EXPECT_TRUE(again.journal.journaling());
    fs::remove_all(folder);
}
