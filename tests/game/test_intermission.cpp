// The intermission: the shared button animation's frames by style, the lower
// part under the pointer, and "Encore une Partie" that brings the next match
// three seconds later.

#include "art/picture_catalogue.h"
#include "console/console.h"
#include "game_rig.h"
#include "screens/button_animation.h"
#include "screens/intermission_window.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace rondor::testing {
namespace {

std::vector<int> frames(std::string_view style, int ticks, button_animation::Frame f = {0, true}) {
    std::vector<int> shown;
    for (int i = 0; i < ticks; ++i) {
        const button_animation::Tick t = button_animation::tick(tokenValue<ButtonStyle>(style).value(), f);
        shown.push_back(t.shown);
        f = t.next;
    }
    return shown;
}

TEST(ButtonAnimation, EachStyleRunsItsFrames) {
    EXPECT_EQ(frames("BluDwnUpFA", 10), (std::vector<int>{6, 7, 8, 9, 9, 8, 7, 6, 6, 7}))
        << "back and forth: each end frame shows twice";
    EXPECT_EQ(frames("BluFA", 6), (std::vector<int>{6, 7, 8, 9, 6, 7}));
    EXPECT_EQ(frames("SilverUpA", 6), (std::vector<int>{17, 16, 15, 14, 17, 16}));
    EXPECT_EQ(frames("SUNfrm", 7), (std::vector<int>{18, 19, 20, 21, 22, 22, 21}));
    EXPECT_EQ(frames("NA", 3, {12, false}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(frames("BrwnG", 2, {600, false}), (std::vector<int>{10, 11})) << "a frame out of bounds starts again";
}

// The animation reaches the menu's and the exit window's pictures, and the
// menu's exit goal net moves with the sun series.
TEST(ButtonAnimation, ReachesTheMenuAndTheExitQuestion) {
    GameRig rig(5);
    ASSERT_EQ(rig.enter(), "") << "to a match, then back to a fresh menu";
    rig.platform.load("MenuPage2").show();
    Window& menu = *rig.platform.find("MenuPage2");
    Window& exit = rig.platform.load("FormSortie");
    auto& intermission = dynamic_cast<IntermissionWindow&>(*rig.platform.find("FrmPeriod"));
    struct Case {
        const char* command;
        const char* style;
        Window* window;
        const char* picture;
    };
    for (const Case& c : {Case{"ViewCards", "BluFA", &menu, "ImgViewCards"},
                          Case{"NewGame", "BluDwnUpFA", &menu, "ImgNewGame"},
                          Case{"MenuExit", "BluUpFA", &menu, "ImgMenuExit"},
                          Case{"LeaveRink", "SUNfrm", &exit, "ImgQuitter"},
                          Case{"NoLeaveRnk", "SUNfrm", &exit, "ImgAnnuler"}}) {
        SCOPED_TRACE(c.command);
        rig.p().hoveredCommand = tokenValue<HoveredCommand>(c.command).value();
        rig.p().buttonStyle = tokenValue<ButtonStyle>(c.style).value();
        rig.p().buttonFrame = 0;
        const int first = button_animation::tick(tokenValue<ButtonStyle>(c.style).value(), {0, true}).shown;
        intermission.ButtonAnimationTick();
        EXPECT_EQ(c.window->control(c.picture).picture(), "btn/" + std::to_string(first));
    }
    Control& goal = menu.control("ImgExitGoal");
    for (const char* side : {"LeftGoal", "RightGoal"}) {
        SCOPED_TRACE(side);
        goal.setTag(side);
        rig.p().hoveredCommand = HoveredCommand::exitGame;
        rig.p().buttonStyle = ButtonStyle::sunFrames;
        rig.p().buttonFrame = 0;
        intermission.ButtonAnimationTick();
        EXPECT_EQ(menu.control("ImgExitNet").picture(), std::string("net/") + (side[0] == 'L' ? "x" : "y") + "/18");
    }
}

// The headings and the count of the names panel are read where they stand:
// no framed picture covers them (a label beside a picture box is drawn under it).
TEST(Intermission, TheNamesPanelsHeadingsAreOnTop) {
    GameRig rig(3);
    Window& w = rig.platform.load("FrmPeriod");
    for (const char* name : {"LblWinsTtl", "LblGPTtl", "LblGPCombien"}) {
        SCOPED_TRACE(name);
        Control& label = w.control(name);
        const Rect r = label.absoluteRect();
        EXPECT_EQ(w.hitTest(r.left + r.width / 2, r.top + r.height / 2), &label);
    }
}

// The lower part answers the pointer: a framed picture of the names panel
// darkens its heading, the replay label turns yellow, the table-hockey button
// (and its label) shows the yellow button; the rest of the part puts it all
// back and no command animates.
TEST(Intermission, TheLowerPartAnswersThePointer) {
    GameRig rig(3);
    Window& w = rig.platform.load("FrmPeriod");
    w.show();
    const std::string yellowButton = art::colourButtonKey(art::ButtonColour::Yellow);
    const std::string redButton = art::colourButtonKey(art::ButtonColour::Red);
    struct Look {
        Colour wins, played, replay;
        const std::string& hockey;
    };
    // The headings at rest: a dark red, so that their green reads.
    constexpr Colour darkRed = 0x00000090;
    const Look rest{darkRed, darkRed, colours::white, redButton};
    struct Case {
        const char* control;
        int index;
        Look look;
    };
    const Case cases[] = {
        {"PixNames", 0, {colours::black, darkRed, colours::white, redButton}},
        {"LblWinsTtl", -1, {colours::black, darkRed, colours::white, redButton}},
        {"PixNames", 1, {darkRed, colours::black, colours::white, redButton}},
        {"LblPlayEncore", -1, {darkRed, darkRed, colours::yellow, redButton}},
        {"CmdAirHockey", -1, {darkRed, darkRed, colours::white, yellowButton}},
        {"LblAirHockey", -1, {darkRed, darkRed, colours::white, yellowButton}},
        {"FrameBas", -1, rest},
    };
    auto check = [&](const Look& look) {
        EXPECT_EQ(w.control("LblWinsTtl").backColor(), look.wins);
        EXPECT_EQ(w.control("LblGPTtl").backColor(), look.played);
        EXPECT_EQ(w.control("LblPlayEncore").foreColor(), look.replay);
        EXPECT_EQ(w.control("CmdAirHockey").picture(), look.hockey);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.index >= 0 ? "(" + std::to_string(c.index) + ")" : ""));
        ASSERT_EQ(rig.platform.mouseMove(w.control(c.control, c.index), 50, 50), InputResult::Delivered);
        check(c.look);
        // Then away onto the rest of the part.
        rig.p().hoveredCommand = HoveredCommand::viewCards;
        ASSERT_EQ(rig.platform.mouseMove(w.control("FrameBas"), 10, 10), InputResult::Delivered);
        check(rest);
        EXPECT_EQ(tokenText(rig.p().hoveredCommand), "NA");
    }
}

TEST(Intermission, EncoreUnePartieLeadsThroughTheMenuToTheNextMatch) {
    ConsoleOptions options;
    options.seed = 3;
    ConsoleSession session(options);
    // A match ended by the period card: the intermission opens.
    std::istringstream toIntermission(
        "start\nenter\nset lightRunShownAtOnce True\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
        "click HockeyRDForm.lblPlayerDeal\nwait 20000\nset handCodes(2) PRD\nset handNumbers(2) 35\n"
        "dblclick HockeyRDForm.imgIPyrCard(2)\nclick HockeyRDForm.LblPeriodCardYs\nwait 10000\n"
        "get FrmPeriod.Visible\n");
    std::ostringstream out, err;
    ASSERT_EQ(session.console.runScript(toIntermission, out, err), 0) << err.str();
    ASSERT_EQ(out.str(), "FrmPeriod.Visible=True\n");

    std::istringstream replay("click FrmPeriod.LblPlayEncore\nget FrmPeriod.LblPlayEncore.Enabled\n"
                              "wait 2900\nget FrmPeriod.Visible\nwait 200\nget FrmPeriod.Visible\n"
                              "get FrmPeriod.TimerRevanche.Enabled\nget MenuPage2.Visible\n"
                              "get MenuPage2.LblNewGame.Visible\nstate periodOver\n"
                              // The timer stays stopped: the menu is not pulled away.
                              "wait 10000\nget MenuPage2.Visible\n"
                              // The names stand; " PARTIE FRAÎCHE" starts the next period at once.
                              "click MenuPage2.LblNewGame\nstate periodOver\nget MenuPage2.Loaded\n");
    std::ostringstream out2;
    ASSERT_EQ(session.console.runScript(replay, out2, err), 0) << err.str();
    EXPECT_EQ(out2.str(), "FrmPeriod.LblPlayEncore.Enabled=False\nFrmPeriod.Visible=True\n"
                          "FrmPeriod.Visible=False\nFrmPeriod.TimerRevanche.Enabled=False\n"
                          "MenuPage2.Visible=True\nMenuPage2.LblNewGame.Visible=True\nperiodOver=True\n"
                          "MenuPage2.Visible=True\nperiodOver=False\nMenuPage2.Loaded=False\n");
}

} // namespace
} // namespace rondor::testing
