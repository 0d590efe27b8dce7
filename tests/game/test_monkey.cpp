// The console's monkey: random events a person could make over several seeds
// with the invariants checked after each, one JSON line per run, the same line
// for the same seed, and a broken invariant reported with its event and the
// run's exit code 1.

#include "console/command_line.h"
#include "console/console.h"
#include "console/monkey.h"
#include "screens/rink_window.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace rondor::testing {
namespace {

struct MonkeyRun {
    int exitCode;
    std::string line;
    std::string errors;
};

MonkeyRun runScript(std::uint64_t seed, const std::string& script) {
    ConsoleOptions options;
    options.seed = seed;
    ConsoleSession session(options);
    std::istringstream in(script);
    std::ostringstream out, err;
    const int code = session.console.runScript(in, out, err);
    std::string last;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        last = line;
    return {code, last, err.str()};
}

bool has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

long long field(const std::string& line, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + name + "\":(\\d+)"))) return -1;
    return std::stoll(m[1]);
}

// 4 × 1500 events. The seeds reach the start window, the menu, the countdown
// and the rink, and the reference windows; a dead end the long run finds later
// in these seeds is reported by tools/monkey.sh, not here.
class MonkeySeeds : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeySeeds, ManyEventsLeaveEveryInvariantStandingAndOneLineSaysSo) {
    const std::uint64_t seed = GetParam();
    const MonkeyRun run = runScript(seed, "monkey 1500\n");
    SCOPED_TRACE(run.line);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.line.rfind("{\"monkeySeed\":" + std::to_string(seed) + ",\"events\":1500,", 0), 0u);
    // No invariant fails (a paused match once could be left in a dead end:
    // the exit question asked over the rink, then "Annuler" after the card
    // table closed under it).
    EXPECT_EQ(field(run.line, "failures"), 0);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(has(run.line, "\"crash\""));
    EXPECT_TRUE(has(run.line, "\"programEnded\":false"));
    EXPECT_TRUE(has(run.line, "\"virtualMinutes\":"));
    // Every event is counted under its kind, and the run went past the way in.
    long long sum = 0;
    for (const char* kind :
         {"click", "dblclick", "rclick", "drag", "move", "type", "pick", "close", "leave", "key", "wait"})
        sum += std::max(0LL, field(run.line, kind));
    EXPECT_EQ(sum, 1500);
    for (const char* kind : {"click", "dblclick", "rclick", "drag", "move", "key", "wait"})
        EXPECT_GT(field(run.line, kind), 0) << kind;
    for (const char* window : {"\"Form1\"", "\"MenuPage2\"", "\"HockeyRDForm\""})
        EXPECT_TRUE(has(run.line, window)) << window;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeeds, ::testing::Values(1, 2, 3, 4));

TEST(Monkey, TheSameSeedMakesTheSameRunAndAnotherSeedAnother) {
    const MonkeyRun a = runScript(11, "monkey 400\n");
    EXPECT_EQ(runScript(11, "monkey 400\n").line, a.line);
    EXPECT_NE(runScript(12, "monkey 400\n").line, a.line);
}

// Books that do not balance, written through the console: the monkey reports
// them at its first event, once however long they last, and the run ends with 1.
TEST(Monkey, BooksThatDoNotBalanceAreReportedWithTheirEvent) {
    for (const char* script : {"start\nset playerScore 5\nmonkey 20\n",
                               "start\nenter\nwait 30000\nset playerScore 5\nmonkey 20\n"}) {
        SCOPED_TRACE(script);
        const MonkeyRun run = runScript(2, script);
        EXPECT_EQ(run.exitCode, checksFailedExit) << run.errors;
        EXPECT_EQ(field(run.line, "failures"), 1) << run.line;
        EXPECT_TRUE(std::regex_search(run.line, std::regex("\"event 1 \\([^)]*\\): books: scores 5 against 0 counted\"")))
            << run.line;
    }
}

// A running timer whose tick is gone can never be stopped by its owner's tick.
TEST(Monkey, ARunningTimerWithoutItsTickIsReported) {
    ConsoleOptions options;
    options.seed = 3;
    ConsoleSession session(options);
    std::istringstream in("start\nenter\nwait 30000\n");
    std::ostringstream out, err;
    ASSERT_EQ(session.console.runScript(in, out, err), 0) << err.str();
    ASSERT_NE(session.game.rink(), nullptr);
    Timer& t = session.game.rink()->timer("TimerRechaud");
    t.setHandler({});
    t.setInterval(500);
    t.start();
    bool started = true;
    Monkey monkey(session.game, session.clock, started);
    const MonkeyReport report = monkey.run(5);
    ASSERT_FALSE(report.failures.empty());
    EXPECT_NE(report.failures[0].find("event 1 ("), std::string::npos) << report.failures[0];
    EXPECT_NE(report.failures[0].find("timers: HockeyRDForm.TimerRechaud runs without its tick"), std::string::npos)
        << report.failures[0];
    EXPECT_FALSE(report.clean());
}

TEST(Monkey, TheCommandLineTakesMonkeyAloneAndRefusesItWithAScriptOrAutoplay) {
    std::string error;
    const auto line = parseCommandLine({"--seed", "4", "--monkey", "250"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->monkey, 250);
    EXPECT_FALSE(line->autoplay);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--monkey", "0"}, {"--monkey", "x"}, {"--monkey"}, {"--monkey", "5", "s.scn"},
          {"--monkey", "5", "--autoplay", "2"}}) {
        error.clear();
        EXPECT_FALSE(parseCommandLine(args, &error)) << args[0];
        EXPECT_NE(error.find("--monkey"), std::string::npos) << error;
    }
}

} // namespace
} // namespace rondor::testing
