// Resuming a match from its journal: the journal of one whole match played by
// the bot (up to the instant before its intermission) replayed from the menu
// of a new run, an iteration each, as "Reprendre la partie" does.

#include "console/autoplay.h"
#include "console/console.h"
#include "console/match_journal.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace rondor;
namespace fs = std::filesystem;

namespace {

void run(ConsoleSession& s, const char* line) {
    std::ostringstream out, err;
    s.console.runLine(line, 1, out, err);
}

void BM_ResumeAWholeMatch(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("rondor-bench-journal-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    std::string journal;
    {
        ConsoleOptions options;
        options.seed = 3;
        options.dataDir = folder.string();
        ConsoleSession s(options);
        run(s, "start");
        AutoPlayer bot(s.game, s.clock);
        while (!s.game.state().program.periodOver && s.clock.now() < 2 * 60 * 60 * 1000) {
            s.clock.advance(bot.lookAndAct() ? AutoPlayer::reactionMs : AutoPlayer::pollMs);
            s.journal->keepUp();
        }
        s.journal->flush();
        std::ifstream in(s.journal->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        journal = text.str();
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(folder / MatchJournal::fileName, std::ios::binary | std::ios::trunc) << journal;
        ConsoleOptions options;
        options.seed = 9;
        options.dataDir = folder.string();
        ConsoleSession s(options);
        run(s, "start");
        run(s, "wait 14000");
        run(s, "click Form1.Option1Agree");
        run(s, "click Form1.LblLtsPlay");
        run(s, "wait 4000");
        state.ResumeTiming();
        run(s, "click MenuPage2.LblReprendre");
        benchmark::DoNotOptimize(s.game.state().rink.dealtCount);
    }
    state.counters["journal_bytes"] = static_cast<double>(journal.size());
    fs::remove_all(folder);
}
BENCHMARK(BM_ResumeAWholeMatch)->Unit(benchmark::kMillisecond);

} // namespace
