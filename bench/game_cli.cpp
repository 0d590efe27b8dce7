// The console's `wait` over a busy stretch: how many timer ticks a second the
// headless driver fires, which bounds how fast a soak run plays matches.

#include "console/console.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

using namespace rondor;

namespace {

constexpr int busyTimers = 30;

// A stretch where everything moves at once: thirty animations (card flights,
// puck paths, blinking labels) on timers from 16 to 100 ms, each moving its
// picture a step and changing its caption, as the rink's animations do.
std::unique_ptr<Window> makeBusyForm(Platform& p) {
    auto w = std::make_unique<Window>(p, "BusyForm");
    for (int i = 0; i < busyTimers; ++i) {
        Control& picture = w->add(ControlKind::Picture, "ImgFlying", i);
        picture.move(100.0 * i, 50.0 * i, 600, 800);
        const int interval = 16 + (i * 84) / (busyTimers - 1);
        Timer& t = w->addTimer("TimerAnim" + std::to_string(i), interval);
        t.setHandler([&picture] {
            picture.move(std::fmod(picture.left() + 45, 12000), std::fmod(picture.top() + 30, 9000));
            picture.setCaption(picture.caption() == "a" ? "b" : "a");
        });
    }
    Window* self = w.get();
    w->onLoad = [self] {
        for (auto& t : self->timers())
            t->start();
    };
    return w;
}

void BM_WaitOverABusyStretch(benchmark::State& state) {
    ConsoleOptions options;
    options.seed = 1;
    ConsoleSession session(options);
    session.platform.registerWindow("BusyForm", makeBusyForm);
    std::ostringstream out, err;
    // Only this window runs, so that the figure measures the console and the
    // scheduler, not whatever the match happens to do.
    Window& busy = session.platform.load("BusyForm");
    busy.show();

    for (auto _ : state) {
        if (session.console.runLine("wait 60000", 2, out, err) != ConsoleStatus::Ok) {
            state.SkipWithError(err.str().c_str());
            return;
        }
    }
    std::uint64_t ticks = 0;
    for (const auto& t : busy.timers())
        ticks += t->tickCount();
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["virtual_s"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WaitOverABusyStretch)->Unit(benchmark::kMillisecond);

} // namespace
