// One step of table hockey in the real skin at 1920 × 1080: the physics moves
// the puck and the computer's stick, the player's stick follows the pointer,
// the stage learns what changed and Qt paints it (offscreen). At 62.5 steps a
// second, the time of a step gives the game's share of a core while playing.

#include "console/console.h"
#include "qt/stage.h"
#include "qt/window_view.h"
#include "qt_repaint_share.h"
#include "screens/rink_window.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <sstream>

using namespace rondor;

namespace {

void BM_TableHockeyStepAt1920x1080(benchmark::State& state) {
    const std::string script =
        "start\nenter\nset lightRunShownAtOnce True\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
        "click HockeyRDForm.lblPlayerDeal\nwait 20000\nset handCodes(2) PRD\nset handNumbers(2) 35\n"
        "dblclick HockeyRDForm.imgIPyrCard(2)\nclick HockeyRDForm.LblPeriodCardYs\nwait 10000\n"
        "click FrmPeriod.CmdAirHockey\nclick HockeyRDForm.CmdAirHocky\n";
    bench::GameOnStage game(3, script);
    if (!game.reached) {
        state.SkipWithError("table hockey did not start");
        return;
    }
    ConsoleSession& session = game.session;
    qt::Stage& stage = game.stage;
    RinkWindow* rink = session.game.rink();
    qt::WindowView* view = stage.viewOf(*rink);
    Control& table = rink->control("PicBxPUCK");
    double repainted = 0;
    long long steps = 0;
    for (auto _ : state) {
        // The pointer sweeps up and down the player's half.
        const double y = 300 + (steps * 37) % 3000;
        session.platform.pointerMove(*rink, table.absoluteRect().left + 5000, table.absoluteRect().top + y);
        view->forgetPainted();
        session.clock.advance(16);
        repainted += bench::paintAndMeasure(stage, *view);
        ++steps;
    }
    state.counters["repainted_share"] = steps ? repainted / double(steps) : 0.0;
}
BENCHMARK(BM_TableHockeyStepAt1920x1080)->Unit(benchmark::kMicrosecond);

} // namespace
