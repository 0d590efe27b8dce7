// The exit confirmation: from the intermission, "Annuler" gives it back as it
// was and " Quitter ARÈNE" ends the program; the skater round the window's
// edge never shows the same picture twice running.

#include "console/console.h"
#include "game_rig.h"
#include "screens/exit_window.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace rondor::testing {
namespace {

TEST(ExitSkater, APictureNeverShowsTwiceRunning) {
    struct Case {
        int draw, previous, shown;
    };
    for (const Case k : {Case{5, 3, 5}, Case{5, 5, 11}, Case{28, 1, 57}, Case{29, 4, 0}, Case{41, 1, 11},
                         Case{40, 9, 2}, Case{11, 11, 11}}) {
        SCOPED_TRACE(std::to_string(k.draw) + " after " + std::to_string(k.previous));
        EXPECT_EQ(exit_skater::picture(k.draw, k.previous), k.shown);
    }
}

// To the intermission by the period card.
const char* toIntermission =
    "start\nenter\nset lightRunShownAtOnce True\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
    "click HockeyRDForm.lblPlayerDeal\nwait 20000\nset handCodes(2) PRD\nset handNumbers(2) 35\n"
    "dblclick HockeyRDForm.imgIPyrCard(2)\nclick HockeyRDForm.LblPeriodCardYs\nwait 10000\n";

TEST(ExitWindow, CancelledFromTheIntermissionItGivesItBackThenConfirmedItEndsTheProgram) {
    ConsoleOptions options;
    options.seed = 3;
    ConsoleSession session(options);
    std::istringstream script(std::string(toIntermission) +
                              "click FrmPeriod.CmdSortie\nget FrmPeriod.Visible\nget FormSortie.Visible\n"
                              "get FormSortie.Top\nstate exitOrigin\n"
                              "click FormSortie.LblAnnuler\nget FrmPeriod.Visible\n"
                              "get FrmPeriod.LblPlayEncore.Enabled\nstate exitWindowOpen\n"
                              "click FrmPeriod.CmdSortie\nclick FormSortie.LblQuitter\n");
    std::ostringstream out, err;
    EXPECT_EQ(session.console.runScript(script, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "FrmPeriod.Visible=False\nFormSortie.Visible=True\nFormSortie.Top=2200\n"
                         "exitOrigin=Period\nFrmPeriod.Visible=True\nFrmPeriod.LblPlayEncore.Enabled=True\n"
                         "exitWindowOpen=False\n");
    EXPECT_TRUE(session.platform.ended()) << "confirmed: every window went, and the program";
    EXPECT_TRUE(session.game.state().program.quittingAll);
}

TEST(ExitWindow, TheSkaterKeepsToTheEdgeWithANewPictureEachTime) {
    ConsoleOptions options;
    options.seed = 5;
    ConsoleSession session(options);
    std::istringstream script(std::string(toIntermission) + "click FrmPeriod.CmdSortie\n");
    std::ostringstream out, err;
    ASSERT_EQ(session.console.runScript(script, out, err), 0) << err.str();
    Window* exit = session.platform.find("FormSortie");
    ASSERT_NE(exit, nullptr);
    Control& skater = exit->control("ImgShwOff");
    std::string last;
    int changes = 0;
    for (int t = 0; t < 60000; t += 100) {
        session.clock.advance(100);
        if (!skater.visible()) continue;
        // On the edge: near one of the four sides of the 2910 × 2910 window.
        const bool edge = skater.left() <= 0 || skater.left() >= 2520 || skater.top() <= 40 || skater.top() >= 2480;
        EXPECT_TRUE(edge) << skater.left() << "," << skater.top();
        if (skater.picture() != last) {
            ++changes;
            last = skater.picture();
        }
    }
    EXPECT_GT(changes, 10);
}

// Closing the program's window asks the same question, from where the player is.
// The first match just after the deal, its menu strip within reach.
::testing::AssertionResult dealt(GameRig& rig) {
    if (const std::string stood = rig.enter(); !stood.empty()) return ::testing::AssertionFailure() << stood;
    rig.p().lightRunShownAtOnce = true;
    if (!rig.advanceUntil([&] { return rig.platform.find("HockeyRDForm") && rig.c("LblShuffle").shown(); }, 60000) ||
        rig.platform.click(rig.c("LblShuffle")) != InputResult::Delivered)
        return ::testing::AssertionFailure() << "no shuffle";
    if (!rig.advanceUntil([&] { return rig.c("lblPlayerDeal").shown() && rig.c("lblPlayerDeal").enabled(); }, 60000) ||
        rig.platform.click(rig.c("lblPlayerDeal")) != InputResult::Delivered)
        return ::testing::AssertionFailure() << "no deal";
    if (!rig.advanceUntil([&] { return rig.c("ImgMenuezX2", 1).enabled(); }, 60000))
        return ::testing::AssertionFailure() << "the menu strip never came within reach";
    return ::testing::AssertionSuccess();
}

// The same match paused through its menu strip, the menu up over it.
::testing::AssertionResult pausedAfterTheDeal(GameRig& rig) {
    if (auto ok = dealt(rig); !ok) return ok;
    if (rig.platform.click(rig.c("ImgMenuezX2", 1)) != InputResult::Delivered)
        return ::testing::AssertionFailure() << "no pause";
    rig.platform.afterDispatch();
    const Window* menu = rig.platform.find("MenuPage2");
    if (!menu || !menu->visible()) return ::testing::AssertionFailure() << "no menu";
    return ::testing::AssertionSuccess();
}

TEST(ExitWindow, ClosingTheProgramsWindowAsksFirst) {
    // While the start window loads there is nothing to ask: the program may end.
    {
        GameRig rig(5);
        rig.game.start();
        rig.clock.advance(3000);
        EXPECT_TRUE(rig.game.askToLeave());
    }
    // From the menu: the menu's own exit, and "Annuler" gives the menu back.
    {
        GameRig rig(5);
        rig.game.start();
        rig.clock.advance(15000);
        Window& start = *rig.platform.find("Form1");
        ASSERT_EQ(rig.platform.click(start.control("Option1Agree")), InputResult::Delivered);
        ASSERT_EQ(rig.platform.click(start.control("LblLtsPlay")), InputResult::Delivered);
        rig.clock.advance(3500);
        Window& menu = *rig.platform.find("MenuPage2");
        EXPECT_FALSE(rig.game.askToLeave());
        Window* exit = rig.platform.find("FormSortie");
        ASSERT_TRUE(exit && exit->visible());
        EXPECT_EQ(tokenText(rig.p().exitOrigin), "MnuXit");
        EXPECT_FALSE(menu.enabled());
        EXPECT_FALSE(rig.game.askToLeave()) << "asked again: the same question comes in front";
        ASSERT_EQ(rig.platform.click(exit->control("LblAnnuler")), InputResult::Delivered);
        rig.platform.afterDispatch();
        EXPECT_TRUE(menu.enabled());
        EXPECT_TRUE(menu.control("LblNewGame").visible());
        EXPECT_FALSE(rig.platform.ended());
    }
    // During the show before the deal the match cannot pause: the question
    // comes over the rink, and "Annuler" lets the match go on.
    {
        GameRig rig(5);
        ASSERT_EQ(rig.enter(), "");
        ASSERT_TRUE(rig.advanceUntil([&] { return rig.platform.find("HockeyRDForm") && rig.rink().visible(); },
                                     20000));
        EXPECT_FALSE(rig.game.askToLeave());
        Window* exit = rig.platform.find("FormSortie");
        ASSERT_TRUE(exit && exit->visible());
        EXPECT_EQ(tokenText(rig.p().exitOrigin), "Rink");
        ASSERT_EQ(rig.platform.click(exit->control("LblAnnuler")), InputResult::Delivered);
        rig.platform.afterDispatch();
        EXPECT_EQ(rig.platform.find("FormSortie"), nullptr);
        EXPECT_TRUE(rig.rink().visible());
        EXPECT_FALSE(rig.platform.ended());
    }
    // After the deal: the match pauses, as its menu strip pauses it, and the
    // question comes from that menu.
    {
        GameRig rig(5);
        ASSERT_TRUE(dealt(rig));
        EXPECT_FALSE(rig.game.askToLeave());
        EXPECT_EQ(tokenText(rig.r().pauseReason), "PauseRDH CMenu");
        Window* exit = rig.platform.find("FormSortie");
        ASSERT_TRUE(exit && exit->visible());
        ASSERT_EQ(rig.platform.click(exit->control("LblQuitter")), InputResult::Delivered);
        EXPECT_TRUE(rig.platform.ended());
    }
}

// Asked over a paused match while the card table was open, then the table
// closed under the question: "Annuler" gives the paused match its
// "JOUER Alors" back, never a disabled rink with nothing to click.
TEST(ExitWindow, CancelledOverAPausedMatchGivesTheResumeFrameBack) {
    GameRig rig(5);
    ASSERT_TRUE(dealt(rig));
    ASSERT_EQ(rig.platform.click(rig.c("ImgMenuezX2", 1)), InputResult::Delivered);
    ASSERT_EQ(rig.platform.click(rig.platform.find("MenuPage2")->control("ShpHotSpot", 3)), InputResult::Delivered);
    rig.platform.afterDispatch();
    Window* table = rig.platform.find("FrmCRDlist");
    ASSERT_TRUE(table && table->visible());
    EXPECT_FALSE(rig.game.askToLeave());
    ASSERT_EQ(rig.platform.click(table->control("LblSorty")), InputResult::Delivered);
    rig.clock.advance(100);
    Window* exit = rig.platform.find("FormSortie");
    ASSERT_TRUE(exit && exit->visible());
    ASSERT_EQ(rig.platform.click(exit->control("LblAnnuler")), InputResult::Delivered);
    rig.platform.afterDispatch();
    EXPECT_TRUE(rig.c("FrameRsumes").shown());
    EXPECT_TRUE(rig.rink().enabled());
    ASSERT_EQ(rig.platform.click(rig.c("FrameRsumes")), InputResult::Delivered);
    EXPECT_EQ(tokenText(rig.r().pauseReason), "");
}

// A match dealt and then paused from the rink's menu strip, its menu up.

// Asked over the record of matches opened from a paused match's menu (the
// record hides the menu): "Annuler" leaves the record where it was, and its
// "Retour" brings the menu back. The match once offered "JOUER Alors" under
// the record, resumed there, and the record's "Retour" then showed the menu
// over a running match, from which the next exit question left a disabled
// menu over a disabled rink.
TEST(ExitWindow, CancelledOverTheRecordOfAPausedMatchLeavesTheRecordAndItsWayBack) {
    GameRig rig(5);
    ASSERT_TRUE(pausedAfterTheDeal(rig));
    Window& menu = *rig.platform.find("MenuPage2");
    ASSERT_EQ(rig.platform.click(menu.control("LblBilan")), InputResult::Delivered);
    rig.platform.afterDispatch();
    Window* bilan = rig.platform.find("FrmBilan");
    ASSERT_TRUE(bilan && bilan->visible());
    EXPECT_TRUE(rig.p().bilanOpen);
    EXPECT_FALSE(menu.visible());

    EXPECT_FALSE(rig.game.askToLeave());
    Window* exit = rig.platform.find("FormSortie");
    ASSERT_TRUE(exit && exit->visible());
    ASSERT_EQ(rig.platform.click(exit->control("LblAnnuler")), InputResult::Delivered);
    rig.platform.afterDispatch();
    rig.clock.advance(1000);
    EXPECT_FALSE(rig.c("FrameRsumes").shown()) << "no \"JOUER Alors\" under the record";
    EXPECT_FALSE(rig.rink().enabled());
    EXPECT_EQ(tokenText(rig.r().pauseReason), "PauseRDH CMenu");
    ASSERT_EQ(rig.platform.find("FrmBilan"), bilan);
    EXPECT_TRUE(bilan->visible() && bilan->enabled());

    ASSERT_EQ(rig.platform.click(bilan->control("LblRetour")), InputResult::Delivered);
    rig.platform.afterDispatch();
    EXPECT_FALSE(rig.p().bilanOpen);
    ASSERT_EQ(rig.platform.find("MenuPage2"), &menu);
    EXPECT_TRUE(menu.visible() && menu.enabled());
    ASSERT_EQ(rig.platform.click(menu.control("LblMenuExit")), InputResult::Delivered);
    rig.platform.afterDispatch();
    EXPECT_TRUE(rig.c("FrameRsumes").shown());
    EXPECT_TRUE(rig.rink().enabled());
}

} // namespace
} // namespace rondor::testing
