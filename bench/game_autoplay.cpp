// Whole matches of autoplay a second: the bot plays one match an iteration,
// against the computer team, in virtual time, with the books checked after
// every look as the soak does. A match that stalls costs its ten virtual
// minutes of waiting before it is called stuck; the counters say how many did.

#include "console/autoplay.h"
#include "console/console.h"

#include <benchmark/benchmark.h>

using namespace rondor;

namespace {

void BM_AutoplayWholeMatches(benchmark::State& state) {
    ConsoleOptions options;
    options.seed = 1;
    ConsoleSession session(options);
    bool started = false;
    AutoPlayer bot(session.game, session.clock, started);

    double virtualMinutes = 0;
    std::int64_t stuck = 0;
    for (auto _ : state) {
        const MatchReport report = bot.playMatch();
        virtualMinutes += report.virtualMinutes;
        stuck += report.stuck ? 1 : 0;
        if (report.booksFaultCount > 0) {
            state.SkipWithError(("the books did not balance: " + toJsonLine(report)).c_str());
            return;
        }
    }
    const auto matches = static_cast<double>(state.iterations());
    state.counters["matches"] = benchmark::Counter(matches, benchmark::Counter::kIsRate);
    state.counters["virtual_min"] = benchmark::Counter(virtualMinutes, benchmark::Counter::kIsRate);
    state.counters["stuck_share"] = benchmark::Counter(static_cast<double>(stuck) / matches);
}
BENCHMARK(BM_AutoplayWholeMatches)->Unit(benchmark::kMillisecond);

} // namespace
