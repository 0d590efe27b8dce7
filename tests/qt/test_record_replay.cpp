// A match played in the real window on a real-time clock, recorded, then
// replayed by the console in virtual time: the same match to its end. The
// clock's pumps come late by a few milliseconds and, now and then, after a
// stall of seconds, as a busy desktop gives them; the cues last what a sound
// device says, so the no-stop ones hold the game. The bot's gestures are mouse
// events on the stage and reach the game only through the skin.

#include "console/autoplay.h"
#include "console/console.h"
#include "console/recorder.h"
#include "console/state_fields.h"
#include "core/window_names.h"
#include "qt/stage.h"
#include "qt/stage_gestures.h"
#include "screens/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace rondor;

namespace {

// Cues that last, as a device's do (the console's own recorder knows none:
// the recorded header tells it).
struct TimedSounds : RecordingSoundPort {
    Millis lengthOf(const std::string& cue) const override {
        if (cue == "VskDscrd.wav") return 400;
        if (cue == "VskCancel1.wav") return 300;
        return 700;
    }
};

struct RealTimeRig {
    explicit RealTimeRig(std::uint64_t seed) : random(seed) {
        stage.resize(800, 600);
        stage.show();
        stage.beforeInput = [this] { clock.pump(wall); };
    }
    RealTimeScheduler clock;
    Random random;
    TimedSounds sound;
    Platform platform{clock, random, sound, Screen{800, 600, 15, 15}};
    Game game{platform};
    qt::Stage stage{platform};
    Millis wall = 0;
};

// How late the n-th pump comes: a few milliseconds, and a long stall now and then.
Millis lateness(int n) {
    if (n % 211 == 0) return 300 + (n * 37) % 2500;
    return (n * 7) % 9;
}

const char* const comparedFields[] = {"playerScore",  "computerScore",       "dealtCount",          "deckOrder",
                                      "handCodes",    "homeShots",           "visitorShots",        "homePenalties",
                                      "visitorPenalties", "playerCardsPlayed", "computerCardsPlayed", "periodOver",
                                      "discardsInPeriod", "computerTeamName",  "homeTeamName"};

TEST(RecordReplay, AMatchRecordedInTheWindowReplaysInTheConsoleToTheSameEnd) {
    RealTimeRig rig(23);
    std::ostringstream script;
    ScriptRecorder recorder(rig.platform, script);
    recorder.begin(rig.random.seedValue());
    rig.platform.setInputRecorder(&recorder);
    rig.game.start();
    rig.stage.refresh();

    AutoPlayer bot(rig.game, rig.clock);
    qt::StageGestures gestures(rig.stage);
    bot.setGestures(gestures);
    const auto matchOver = [&] {
        const Window* intermission = rig.platform.find(window_names::intermission);
        return rig.game.state().program.periodOver && intermission && intermission->visible();
    };
    Millis nextLook = 0;
    int pumps = 0;
    while (!matchOver() && rig.clock.now() < 3 * 60 * 60 * 1000) {
        const auto due = rig.clock.nextDeadline();
        const Millis next = std::min(due ? *due + rig.clock.standstill() : nextLook, nextLook);
        rig.wall = std::max(rig.wall, next) + lateness(++pumps);
        rig.clock.pump(rig.wall);
        if (rig.wall >= nextLook) {
            rig.stage.refresh();
            bot.lookAndAct();
            nextLook = rig.wall + AutoPlayer::reactionMs;
        }
    }
    ASSERT_TRUE(matchOver()) << "the match did not end in the window";
    recorder.finish();
    rig.platform.setInputRecorder(nullptr);
    EXPECT_GT(rig.clock.standstill(), 0) << "no stall came: the test does not test them";
    EXPECT_GT(gestures.delivered, 20);

    const std::string recorded = script.str();
    EXPECT_NE(recorded.find("cuelength VskDscrd.wav 400"), std::string::npos);
    EXPECT_NE(recorded.find("pdown HockeyRDForm"), std::string::npos) << "no card was played by mouse";

    // The console, seeded by nothing but the script, asks for each field.
    std::string withChecks = recorded;
    for (const char* field : comparedFields)
        withChecks += std::string("state ") + field + "\n";
    ConsoleSession session;
    std::istringstream in(withChecks);
    std::ostringstream out, err;
    ASSERT_EQ(session.console.runScript(in, out, err), 0) << err.str();
    std::string expected;
    for (const char* field : comparedFields)
        expected += std::string(field) + "=" + readStateField(rig.game.state(), field).value_or("?") + "\n";
    EXPECT_EQ(out.str(), expected);
    std::cout << rig.clock.now() << " ms of the game, " << rig.clock.standstill() << " ms stood still, "
              << gestures.delivered << " gestures, " << std::count(recorded.begin(), recorded.end(), '\n')
              << " lines recorded\n";
    EXPECT_EQ(session.clock.now(), rig.clock.now());
}

} // namespace
