// The console's autoplay: whole matches played by the bot, one JSON line each,
// the same lines for the same seed, and a stuck match reported with the run's
// exit code 1 while the next match still starts.

#include "console/autoplay.h"
#include "console/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rondor::testing {
namespace {

struct DriverRun {
    int exitCode;
    std::vector<std::string> lines;
    std::string errors;
};

DriverRun runScript(std::uint64_t seed, const std::string& script) {
    ConsoleOptions options;
    options.seed = seed;
    ConsoleSession session(options);
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverRun run{session.console.runScript(in, out, err), {}, err.str()};
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        run.lines.push_back(line);
    return run;
}

bool has(const std::string& line, const std::string& part) {
    return line.find(part) != std::string::npos;
}

TEST(Autoplay, EachMatchGivesOneLineWithItsFieldsAndTheTeamsInTurn) {
    const DriverRun run = runScript(5, "autoplay 5\n");
    ASSERT_EQ(run.lines.size(), 5u) << run.errors;
    const char* teams[] = {"Essoreurs", "Vasks Jouteurs", "Étourdis Infâme", "Railleurs Rusé", "Essoreurs"};
    bool anyStuck = false;
    for (std::size_t i = 0; i < run.lines.size(); ++i) {
        const std::string& line = run.lines[i];
        SCOPED_TRACE(line);
        EXPECT_EQ(line.rfind("{\"match\":" + std::to_string(i + 1) + ",\"seed\":5,", 0), 0u);
        EXPECT_TRUE(has(line, std::string("\"computerTeam\":\"") + teams[i] + "\""));
        for (const char* field :
             {"\"home\":", "\"score\":{\"player\":", "\"shots\":{", "\"penalties\":{", "\"cardsPlayed\":{",
              "\"discards\":{", "\"periodEnd\":", "\"virtualMinutes\":", "\"booksFaults\":0"})
            EXPECT_TRUE(has(line, field)) << field;
        EXPECT_FALSE(has(line, ":-")) << "no count is negative";
        const bool stuck = has(line, "\"stuck\":true");
        anyStuck = anyStuck || stuck;
        EXPECT_EQ(has(line, "\"periodEnd\":\"stuck\""), stuck);
        EXPECT_EQ(has(line, "\"stuckAt\":\"nothing moved for ten minutes: "), stuck);
    }
    EXPECT_EQ(run.exitCode, anyStuck ? checksFailedExit : 0);
}

TEST(Autoplay, TheSameSeedPlaysTheSameMatches) {
    const DriverRun a = runScript(9, "autoplay 3\n");
    const DriverRun b = runScript(9, "autoplay 2\nautoplay 1\n");
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_NE(a.lines, runScript(10, "autoplay 3\n").lines);
}

// The traced match is written step by step to the error stream, and only that
// one; the trace only looks, so the matches are the same as untraced.
TEST(Autoplay, ATracedMatchIsWrittenStepByStepAndPlaysTheSame) {
    ConsoleOptions options;
    options.seed = 9;
    options.traceMatch = 2;
    ConsoleSession session(options);
    std::istringstream in("autoplay 3\n");
    std::ostringstream out, err;
    session.console.runScript(in, out, err);
    const DriverRun untraced = runScript(9, "autoplay 3\n");
    std::vector<std::string> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, untraced.lines);

    std::istringstream trace(err.str());
    int states = 0, gestures = 0;
    double last = -1, first = -1;
    for (std::string line; std::getline(trace, line);) {
        SCOPED_TRACE(line);
        const double at = std::stod(line);
        if (first < 0) first = at;
        EXPECT_GE(at, last); // in the order of virtual time
        last = at;
        if (has(line, " turnSide=")) ++states;
        if (has(line, " play slot ") || has(line, " click ") || has(line, " throw away ")) ++gestures;
    }
    EXPECT_GT(states, 10);
    EXPECT_GT(gestures, 5);
    // Match 2 only: nothing of the first match, which took its minutes.
    ASSERT_FALSE(lines.empty());
    const std::string minutesKey = "\"virtualMinutes\":";
    const double firstMatchSeconds = 60 * std::stod(lines[0].substr(lines[0].find(minutesKey) + minutesKey.size()));
    EXPECT_GE(first, firstMatchSeconds - 1); // the minutes are printed to two places
}

// Nobody may act once the turn belongs to no side: the bot waits, reports the
// match as stuck after ten minutes, ends the period as the console can, and the
// next match starts from the intermission.
TEST(Autoplay, AMatchWhereNobodyCanActIsReportedAndTheNextOneStarts) {
    const DriverRun run = runScript(3, "start\nenter\nwait 30000\nclick HockeyRDForm.LblShuffle\nwait 30000\n"
                                       "click HockeyRDForm.lblPlayerDeal\nwait 20000\nset turnSide na\n"
                                       "autoplay 2\nstate periodNumber\n");
    ASSERT_EQ(run.lines.size(), 3u) << run.errors;
    EXPECT_TRUE(has(run.lines[0], "\"periodEnd\":\"stuck\"")) << run.lines[0];
    EXPECT_TRUE(has(run.lines[0], "\"stuckAt\":\"nothing moved for ten minutes: turnSide=na "))
        << run.lines[0];
    EXPECT_TRUE(has(run.lines[0], "\"virtualMinutes\":10.")) << run.lines[0];
    EXPECT_EQ(run.lines[1].rfind("{\"match\":2,", 0), 0u) << run.lines[1];
    EXPECT_EQ(run.exitCode, checksFailedExit);
    EXPECT_EQ(run.errors, "");
}

} // namespace
} // namespace rondor::testing
