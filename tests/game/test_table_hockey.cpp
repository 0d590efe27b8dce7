// Table hockey on the rink between periods, through the console: offered by
// the intermission, the stick on the pointer, goals, pause, the end, and no
// physics in the card game that follows; the card game's pictures make way for
// the table, the way back is open before a game, the start command blinks with
// the rim light, and the shared button animation comes back afterwards.

#include "console/console.h"
#include "core/rink_layout.h"

#include <gtest/gtest.h>

#include <set>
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
    Window& rink() { return *session->platform.find("HockeyRDForm"); }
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

// Whatever the card game left on the rink makes way for the table: on the
// rink picture only the table's own pieces (and the rim light) show, and none
// of the card game's banners, penalty signs, side-board skaters, spotlight,
// zooms or the card under the rink stays over it.
TEST(TableHockey, TheStartClearsTheCardGameFromTheRink) {
    using namespace rink_controls;
    Session s(3);
    s.run(toIntermission);
    Window& rink = s.rink();
    Control& table = rink.control(PicBxPUCK);
    // The table's own pieces, the rim light, and the referee's frames (a store
    // of pictures that never shows).
    const std::set<std::string> tablePieces{"puck",         "HStick1",      "HStick2",      "LinePlyerGoal",
                                            "LineCompGoal", "ScoreAirHPyr", "ScoreAirHCom", Line1,
                                            ShapeRnkRim,    ImgREFwho};
    // Off the rink picture, over it.
    const char* overTheRink[] = {"LblPeriodOver", LblIceAdv,    ImgJoueurREF, ShapePty,   LblPtyWhat,
                                 ImgNmePty,     LblPtyNmeWho, ImgPtyNoGo,   LblPenalized, FrameRsumes,
                                 LblTMquoi,     ImgSpotzRink, ImgHiYlw,     imgCrdzRnk, LblShuffle,
                                 ImgShuffle};
    // A card game stopped anywhere: everything of it shows.
    for (const auto& c : rink.controls())
        if (c->container() == &table && !tablePieces.count(c->name())) c->setVisible(true);
    for (const char* n : overTheRink)
        rink.control(n).setVisible(true);
    for (int i : {1, 2})
        rink.control(ImgScrZoom, i).setVisible(true);

    s.run("click FrmPeriod.CmdAirHockey\nclick HockeyRDForm.CmdAirHocky\n");
    std::set<std::string> left;
    for (const auto& c : rink.controls())
        if (c->container() == &table && c->visible() && !tablePieces.count(c->name())) left.insert(c->name());
    for (const char* n : overTheRink)
        if (rink.control(n).visible()) left.insert(n);
    for (int i : {1, 2})
        if (rink.control(ImgScrZoom, i).visible()) left.insert("ImgScrZoom(" + std::to_string(i) + ")");
    EXPECT_TRUE(left.empty()) << "still showing: " << [&] {
        std::string all;
        for (const std::string& n : left)
            all += n + " ";
        return all;
    }();
    for (const char* n : {"puck", "HStick1", "HStick2"})
        EXPECT_TRUE(rink.control(n).visible()) << n;
}

// A player who opened table hockey may go straight back to the intermission.
TEST(TableHockey, TerminezIsOfferedBeforeAnyGame) {
    Session s(3);
    s.run(toIntermission);
    EXPECT_EQ(s.run("click FrmPeriod.CmdAirHockey\nget HockeyRDForm.CmdAirHockyEnd.Enabled\n"
                    "get HockeyRDForm.CmdAirHocky.Enabled\nclick HockeyRDForm.CmdAirHockyEnd\n"
                    "get FrmPeriod.Visible\nstate tableHockeyMode\nget HockeyRDForm.CmdAirHocky.Visible\n"),
              "HockeyRDForm.CmdAirHockyEnd.Enabled=True\nHockeyRDForm.CmdAirHocky.Enabled=True\n"
              "FrmPeriod.Visible=True\ntableHockeyMode=\nHockeyRDForm.CmdAirHocky.Visible=False\n");
}

// The rim light runs round the table from the offer to the end, and the start
// command is lit while it runs: it blinks until a game starts.
TEST(TableHockey, TheStartCommandBlinksWithTheRimLight) {
    Session s(3);
    s.run(toIntermission);
    s.run("click FrmPeriod.CmdAirHockey\n");
    Window& rink = s.rink();
    Control& start = rink.control("CmdAirHocky");
    Control& light = rink.control(rink_controls::ShapeRnkRim);
    const Colour face = start.backColor();
    EXPECT_TRUE(rink.timer("TimerRnkRimPS").enabled());
    int lit = 0, out = 0, sweeps = 0;
    bool lightWasOn = false;
    for (int ms = 0; ms < 12000; ms += 50) {
        s.run("wait 50\n");
        if (light.visible() && !lightWasOn) ++sweeps;
        lightWasOn = light.visible();
        if (start.backColor() != face) {
            ++lit;
            EXPECT_TRUE(light.visible()) << "lit only while the light runs, at " << ms;
        } else {
            ++out;
        }
    }
    EXPECT_GE(sweeps, 2) << "the light comes round again";
    EXPECT_GT(lit, 0);
    EXPECT_GT(out, lit) << "a blink, not a steady light";
    // A game under way: the light still runs, the disabled command is not lit.
    s.run("click HockeyRDForm.CmdAirHocky\nwait 8000\n");
    EXPECT_TRUE(rink.timer("TimerRnkRimPS").enabled() || light.visible());
    EXPECT_EQ(start.backColor(), face);
    s.run("click HockeyRDForm.CmdAirHockyEnd\nwait 2000\n");
    EXPECT_FALSE(rink.timer("TimerRnkRimPS").enabled());
    EXPECT_FALSE(light.visible());
    EXPECT_EQ(start.backColor(), face);
}

// After a game the shared button animation runs again: the exit question's
// answers animate under the pointer.
TEST(TableHockey, AfterAGameTheExitQuestionStillAnimates) {
    Session s(3);
    s.run(toIntermission);
    s.run("click FrmPeriod.CmdAirHockey\nclick HockeyRDForm.CmdAirHocky\nwait 3000\n"
          "click HockeyRDForm.CmdAirHockyEnd\nget FrmPeriod.TimerButonAnim.Enabled\n");
    EXPECT_EQ(s.run("get FrmPeriod.TimerButonAnim.Enabled\n"), "FrmPeriod.TimerButonAnim.Enabled=True\n");
    s.run("click FrmPeriod.CmdSortie\nmove FormSortie.LblQuitter 100 100\n");
    const std::string first = s.run("get FormSortie.ImgQuitter.Picture\n");
    EXPECT_NE(s.run("wait 300\nget FormSortie.ImgQuitter.Picture\n"), first);
}

} // namespace
} // namespace rondor::testing
