// One whole frame of the rink window at 1920 × 1080 in the real skin: a match
// after the deal (hands, rink, scoreboard), the whole view drawn with its
// child widgets, as when the window is first shown or resized.

#include "console/console.h"
#include "qt/stage.h"
#include "qt/window_view.h"
#include "qt_repaint_share.h"
#include "screens/rink_window.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <sstream>

using namespace rondor;

namespace {

void BM_RinkFrameAt1920x1080(benchmark::State& state) {
    bench::GameOnStage game(7, bench::afterTheDeal);
    if (!game.reached) {
        state.SkipWithError("the match did not start");
        return;
    }
    ConsoleSession& session = game.session;
    qt::Stage& stage = game.stage;
    qt::WindowView* view = stage.viewOf(*session.game.rink());
    for (auto _ : state) {
        QPixmap frame = view->grab();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["width"] = view->width();
    state.counters["height"] = view->height();
}
BENCHMARK(BM_RinkFrameAt1920x1080)->Unit(benchmark::kMillisecond);

} // namespace
