// Whole matches in the real window: the autoplay bot looks at the game as it
// does in the console, but its gestures are mouse events sent to the stage at
// a point where the control is painted on top, and they reach the game only
// through the skin (the widget under the point, pixels to twips, the window's
// hit test, the platform's pointer input). One match against each of the four
// computer teams, in virtual time.

#include "console/autoplay.h"
#include "core/tokens.h"
#include "qt/stage.h"
#include "qt/stage_gestures.h"
#include "qt/window_view.h"
#include "screens/game.h"
#include "stage_rig.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <iostream>
#include <set>

using namespace rondor;
using rondor::qt::Stage;

namespace {

TEST(WindowAutoplay, AMatchAgainstEachTeamEndsInTheRealWindow) {
    rondor::testing::StageRig rig(11);
    bool started = false;
    AutoPlayer bot(rig.game, rig.clock, started);
    qt::StageGestures gestures(rig.stage);
    bot.setGestures(gestures);

    std::set<std::string> teams;
    for (int match = 1; match <= 4; ++match) {
        const MatchReport report = bot.playMatch();
        SCOPED_TRACE(toJsonLine(report));
        teams.insert(report.computerTeam);
        std::cout << toJsonLine(report) << '\n';
        EXPECT_FALSE(report.stuck) << report.stuckAt;
        EXPECT_TRUE(report.periodEnd == "periodCard" || report.periodEnd == "deck");
        EXPECT_EQ(report.booksFaultCount, 0);
        EXPECT_GT(report.cardsPlayed.player, 0) << "the player's cards were played by mouse";
    }
    EXPECT_EQ(teams.size(), std::size(tokens::computerTeams));
    EXPECT_GT(gestures.delivered, 100);
    std::cout << gestures.delivered << " gestures by mouse, " << gestures.covered
              << " given up on a covered control\n";
}

} // namespace
