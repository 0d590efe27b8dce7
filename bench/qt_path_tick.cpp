// One tick of a running puck path in the real skin at 1920 × 1080: the
// flight moves the puck, the stage learns what changed, and only that is
// painted (offscreen). The counter gives the share of the window repainted.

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

void BM_PathTickAt1920x1080(benchmark::State& state) {
    bench::GameOnStage game(7, bench::afterTheDeal);
    if (!game.reached) {
        state.SkipWithError("the match did not start");
        return;
    }
    ConsoleSession& session = game.session;
    qt::Stage& stage = game.stage;
    RinkWindow* rink = session.game.rink();
    qt::WindowView* view = stage.viewOf(*rink);
    RinkState& r = session.game.state().rink;
    Timer& flight = rink->timer("TimerGdPck");
    const auto startPass = [&] {
        r.puckPathName = PathName::PASSRght;
        r.pathStartPending = true;
        setTurnForSituation(r.turnSide, PlaySide::player);
        rink->control("ShpePuckLeft").move(1200, 600).setVisible(true);
        session.game.callProcedure("StartPuckMoveTiming");
    };
    double repainted = 0;
    long long ticks = 0;
    for (auto _ : state) {
        if (!flight.enabled()) {
            state.PauseTiming();
            startPass();
            stage.refresh();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        view->forgetPainted();
        session.clock.advance(100);
        repainted += bench::paintAndMeasure(stage, *view);
        ++ticks;
    }
    state.counters["repainted_share"] = ticks ? repainted / double(ticks) : 0.0;
}
BENCHMARK(BM_PathTickAt1920x1080)->Unit(benchmark::kMicrosecond);

} // namespace
