// A running puck path repaints only what moved: at 1920 × 1080, each tick of a
// flight repaints the puck's and the carrier's old and new places, not the stage.

#include "console/console.h"
#include "settle.h"
#include "qt/stage.h"
#include "qt/window_view.h"
#include "screens/rink_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <sstream>

using namespace rondor;

using rondor::testing::settle;

namespace {


// Adds up the areas of the region's rectangles, which do not overlap, in long long so the products
// and their sum cannot overflow an int.
long long area(const QRegion& region) {
    long long a = 0;
    for (const QRect& r : region)
        a += static_cast<long long>(r.width()) * r.height();
    return a;
}

TEST(PathRepaint, AFlightTickRepaintsOnlyWhatMoved) {
    ConsoleOptions options;
    options.seed = 7;
    ConsoleSession session(options);
    // Drives the game through start, shuffle and deal, so the rink window exists with its puck
    // timer.
    std::istringstream script("start\nenter\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
                              "click HockeyRDForm.lblPlayerDeal\nwait 20000\n");
    std::ostringstream out, err;
    ASSERT_EQ(session.console.runScript(script, out, err), 0) << err.str();
    qt::Stage stage(session.platform);
    stage.resize(1920, 1080);
    stage.show();
    stage.refresh();
    settle(50);

    RinkWindow* rink = session.game.rink();
    ASSERT_NE(rink, nullptr);
    qt::WindowView* view = stage.viewOf(*rink);
    ASSERT_NE(view, nullptr);
    // A long pass across the rink, on the player's turn.
    RinkState& r = session.game.state().rink;
    // A pass path is set by hand on the player's turn and started through the game's own
    // procedure, so TimerGdPck runs the flight.
    r.puckPathName = PathName::PASSRght;
    r.pathStartPending = true;
    setTurnForSituation(r.turnSide, PlaySide::player);
    rink->control("ShpePuckLeft").move(1200, 600).setVisible(true);
    session.game.callProcedure("StartPuckMoveTiming");
    ASSERT_TRUE(rink->timer("TimerGdPck").enabled());
    stage.refresh();
    settle(30);

    // If the view filled 1920 × 1080 it would be 2,073,600 pixels, so a tick may repaint under
    // 207,360 of them.
    const long long whole = static_cast<long long>(view->width()) * view->height();
    int ticks = 0;
    while (rink->timer("TimerGdPck").enabled() && ticks < 20) {
        // Cleared before each tick so paintedRegion holds that tick's repaint alone; each tick
        // moves the clock 100 ms, for at most 20 ticks.
        view->forgetPainted();
        session.clock.advance(100);
        stage.refresh();
        settle(20);
        ++ticks;
        const long long painted = area(view->paintedRegion());
        EXPECT_GT(painted, 0) << "tick " << ticks << ": the puck moved, something repaints";
        EXPECT_LT(painted, whole / 10) << "tick " << ticks << ": a tenth of the window or more repainted";
    }
    // More than two ticks ran, so the check covered several steps of the flight.
    EXPECT_GT(ticks, 2);
}

} // namespace
