// Table hockey on the rink between periods, through the console: offered by
// the intermission, the stick on the pointer, goals, pause, the end, and no
// physics in the card game that follows.

#include "console/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace rondor::testing {
namespace {

// A match ended by the period card: the intermission is open.
const char* toIntermission =
    "start\nenter\nset lightRunShownAtOnce True\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
    "click HockeyRDForm.lblPlayerDeal\nwait 20000\nset handCodes(2) PRD\nset handNumbers(2) 35\n"
    "dblclick HockeyRDForm.imgIPyrCard(2)\nclick HockeyRDForm.LblPeriodCardYs\nwait 10000\n";

struct Session {
    ConsoleOptions options;
    std::unique_ptr<ConsoleSession> session;
    std::ostringstream err;
    explicit Session(std::uint64_t seed) {
        options.seed = seed;
        session = std::make_unique<ConsoleSession>(options);
    }
    std::string run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        EXPECT_EQ(session->console.runScript(in, out, err), 0) << err.str();
        return out.str();
    }
};

TEST(TableHockey, PlayedFromTheIntermissionWithTheStickOnThePointer) {
    Session s(3);
    s.run(toIntermission);
    EXPECT_EQ(s.run("click FrmPeriod.CmdAirHockey\nget FrmPeriod.Visible\nstate tableHockeyMode\n"
                    "get HockeyRDForm.CmdAHpause.Enabled\nget HockeyRDForm.puck.Visible\n"),
              "FrmPeriod.Visible=False\ntableHockeyMode=AirHockey\nHockeyRDForm.CmdAHpause.Enabled=False\n"
              "HockeyRDForm.puck.Visible=False\n");
    // The game starts: the pieces come, the physics runs at its own step.
    EXPECT_EQ(s.run("click HockeyRDForm.CmdAirHocky\nget HockeyRDForm.puck.Visible\nget HockeyRDForm.HStick1.Visible\n"
                    "get HockeyRDForm.TimerAirHcky.Enabled\nget HockeyRDForm.TimerAirHcky.Interval\n"
                    "get HockeyRDForm.CmdAHpause.Enabled\nget HockeyRDForm.HStick1.Left\nget HockeyRDForm.HStick1.Top\n"),
              "HockeyRDForm.puck.Visible=True\nHockeyRDForm.HStick1.Visible=True\nHockeyRDForm.TimerAirHcky.Enabled=True\n"
              "HockeyRDForm.TimerAirHcky.Interval=16\nHockeyRDForm.CmdAHpause.Enabled=True\n"
              // Before the pointer comes, the stick waits in front of the player's goal.
              "HockeyRDForm.HStick1.Left=6840\nHockeyRDForm.HStick1.Top=1560\n");
    // The stick is held by its middle and never crosses the centre line.
    EXPECT_EQ(s.run("move HockeyRDForm.PicBxPUCK 5000 1800\nget HockeyRDForm.HStick1.Left\nget HockeyRDForm.HStick1.Top\n"
                    "move HockeyRDForm.PicBxPUCK 100 900\nget HockeyRDForm.HStick1.Left\nget HockeyRDForm.HStick1.Top\n"),
              "HockeyRDForm.HStick1.Left=4880\nHockeyRDForm.HStick1.Top=1680\nHockeyRDForm.HStick1.Left=3990\n"
              "HockeyRDForm.HStick1.Top=780\n");
    // The stick parked on the centre line, in front of the computer's goal:
    // the puck comes off it into that goal; the banner says so.
    s.run("move HockeyRDForm.PicBxPUCK 4110 1800\n");
    bool scored = false;
    for (int i = 0; i < 600 && !scored; ++i)
        scored = s.run("wait 100\nget HockeyRDForm.ScoreAirHPyr.Caption\n") != "HockeyRDForm.ScoreAirHPyr.Caption=0\n";
    ASSERT_TRUE(scored);
    const std::string banner = s.run("get HockeyRDForm.LblPeriodOver.Caption\n");
    EXPECT_NE(banner.find("Joueur COMPTE"), std::string::npos) << banner;
    EXPECT_NE(banner.find(" à "), std::string::npos) << banner;
    // Pause keeps the puck where it is; the start command resumes.
    const std::string before = s.run("click HockeyRDForm.CmdAHpause\nget HockeyRDForm.puck.Left\nget HockeyRDForm.puck.Top\n");
    EXPECT_EQ(s.run("wait 3000\nget HockeyRDForm.puck.Left\nget HockeyRDForm.puck.Top\n"), before);
    EXPECT_EQ(s.run("get HockeyRDForm.TimerAirHcky.Enabled\nclick HockeyRDForm.CmdAirHocky\nwait 500\n"
                    "get HockeyRDForm.TimerAirHcky.Enabled\n"),
              "HockeyRDForm.TimerAirHcky.Enabled=False\nHockeyRDForm.TimerAirHcky.Enabled=True\n");
    EXPECT_NE(s.run("get HockeyRDForm.puck.Left\nget HockeyRDForm.puck.Top\n"), before);
    // The end: back to the intermission, the replay offered, nothing running.
    EXPECT_EQ(s.run("click HockeyRDForm.CmdAirHockyEnd\nget FrmPeriod.Visible\nget FrmPeriod.LblPlayEncore.Enabled\n"
                    "get HockeyRDForm.TimerAirHcky.Enabled\nstate tableHockeyMode\nget HockeyRDForm.puck.Visible\n"),
              "FrmPeriod.Visible=True\nFrmPeriod.LblPlayEncore.Enabled=True\nHockeyRDForm.TimerAirHcky.Enabled=False\n"
              "tableHockeyMode=\nHockeyRDForm.puck.Visible=False\n");
}

// After a game of table hockey the next card match never runs its physics:
// the puck stays where the game left it and no beep is heard.
TEST(TableHockey, TheCardMatchAfterwardsRunsNoPhysics) {
    Session s(3);
    s.run(toIntermission);
    s.run("click FrmPeriod.CmdAirHockey\nclick HockeyRDForm.CmdAirHocky\nwait 5000\nclick HockeyRDForm.CmdAirHockyEnd\n");
    const std::string puck = s.run("get HockeyRDForm.puck.Left\nget HockeyRDForm.puck.Top\n");
    s.run("sounds\nclick FrmPeriod.LblPlayEncore\nwait 3500\nclick MenuPage2.LblNewGame\nstate periodOver\n");
    // The pre-play show and a deal, with the one-shot hides of the shared timer.
    s.run("wait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n");
    const std::string sounds = s.run("sounds\n");
    EXPECT_EQ(sounds.find("VskBip.wav"), std::string::npos) << sounds;
    EXPECT_EQ(s.run("get HockeyRDForm.puck.Left\nget HockeyRDForm.puck.Top\n"), puck);
    EXPECT_EQ(s.run("state periodOver\n"), "periodOver=False\n");
}

} // namespace
} // namespace rondor::testing
