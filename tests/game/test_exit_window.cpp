// The exit confirmation: from the intermission, "Annuler" gives it back as it
// was and " Quitter ARÈNE" ends the program; the skater round the window's
// edge never shows the same picture twice running.

#include "console/console.h"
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

} // namespace
} // namespace rondor::testing
