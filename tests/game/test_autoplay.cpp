// The console's autoplay: whole matches played by the bot, one JSON line each,
// the same lines for the same seed, and a stuck match reported with the run's
// exit code 1 while the next match still starts.

#include "console/autoplay.h"
#include "console/console.h"

#include <gtest/gtest.h>

#include <cmath>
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
        EXPECT_EQ(line.rfind("{\"match\":" + std::to_string(i + 1) + ",\"seed\":5,\"policy\":\"random\",", 0), 0u);
        EXPECT_TRUE(has(line, std::string("\"computerTeam\":\"") + teams[i] + "\""));
        for (const char* field :
             {"\"home\":", "\"score\":{\"player\":", "\"shots\":{", "\"penalties\":{", "\"cardsPlayed\":{",
              "\"discards\":{", "\"periodEnd\":", "\"virtualMinutes\":", "\"looks\":", "\"gestures\":{\"",
              "\"play\":", "\"booksFaults\":0"})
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

// ---- the policies ------------------------------------------------------------------------------

// The JSON line without the fields that say how the bot played (its policy,
// its gestures): what the match was.
std::string matchOf(const std::string& line) {
    std::string out = line;
    for (const char* key : {",\"policy\":\"", ",\"gestures\":{"}) {
        const std::size_t at = out.find(key);
        if (at == std::string::npos) continue;
        const char close = key[std::string(key).size() - 1] == '{' ? '}' : '"';
        out.erase(at, out.find(close, at + std::string(key).size()) + 1 - at);
    }
    return out;
}

std::string traceOf(std::uint64_t seed, const std::string& script, int match) {
    ConsoleOptions options;
    options.seed = seed;
    options.traceMatch = match;
    ConsoleSession session(options);
    std::istringstream in(script);
    std::ostringstream out, err;
    session.console.runScript(in, out, err);
    return err.str();
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The policy is named on the console's line, kept by the bot for the next
// `autoplay`, and written in each match's line.
TEST(Autoplay, ThePolicyIsChosenByNameAndKeptUntilTheNextOne) {
    const DriverRun run = runScript(7, "autoplay 1 first\nautoplay 1\nautoplay 1 random\n");
    ASSERT_EQ(run.lines.size(), 3u) << run.errors;
    EXPECT_TRUE(has(run.lines[0], "\"policy\":\"first\"")) << run.lines[0];
    EXPECT_TRUE(has(run.lines[1], "\"policy\":\"first\"")) << run.lines[1];
    EXPECT_TRUE(has(run.lines[2], "\"policy\":\"random\"")) << run.lines[2];
    for (const std::string_view name : playPolicyNames)
        EXPECT_EQ(nameOf(*playPolicyNamed(name)), name);
    EXPECT_FALSE(playPolicyNamed("Random"));
}

// The keyboard bot makes the random bot's choices by keys: the same matches.
TEST(Autoplay, TheKeysPolicyPlaysTheRandomMatchesByKeysOnly) {
    const DriverRun keys = runScript(9, "autoplay 2 keys\n");
    const DriverRun clicks = runScript(9, "autoplay 2\n");
    ASSERT_EQ(keys.lines.size(), 2u) << keys.errors;
    ASSERT_EQ(clicks.lines.size(), 2u) << clicks.errors;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(matchOf(keys.lines[i]), matchOf(clicks.lines[i]));
        EXPECT_TRUE(has(keys.lines[i], "\"keys\":")) << keys.lines[i];
        EXPECT_FALSE(has(clicks.lines[i], "\"keys\":")) << clicks.lines[i];
    }
}

// What each policy does differently shows in its trace: the gestures it makes
// that the random bot makes rarely or never.
TEST(Autoplay, EachPolicyMakesItsOwnGestures) {
    const std::string mates = traceOf(3, "autoplay 1 mates\n", 1);
    for (const char* after : {"ask the teammates after 0 card(s)", "ask the teammates after 1 card(s)",
                              "ask the teammates after 2 card(s)"})
        EXPECT_GT(count(mates, after), 0) << after;

    const std::string discard = traceOf(3, "autoplay 1 discard\n", 1);
    EXPECT_GT(count(discard, "answer the discard question: yes"), 10);
    EXPECT_EQ(count(discard, " play slot "), 0) << "a card thrown away at the start of every turn";

    const std::string newCards = traceOf(3, "autoplay 1 newcards\n", 1);
    EXPECT_GT(count(newCards, " click imgPack"), 5);
    EXPECT_GT(count(newCards, " click LblNewCards"), 0);

    const std::string impatient = traceOf(3, "autoplay 1 impatient\n", 1);
    for (const char* gesture : {" impatient click ", " impatient double click ", " impatient right click "})
        EXPECT_GT(count(impatient, gesture), 5) << gesture;
    EXPECT_EQ(count(impatient, "ImgMenuezX2"), 0) << "the menu strip would pause the match";

    const std::string mixed = traceOf(3, "autoplay 1 mixed\n", 1);
    for (const std::string_view name : playPolicyNames) {
        if (name == "mixed") continue;
        EXPECT_GT(count(mixed, "policy this turn: " + std::string(name) + "\n"), 0) << name;
    }
    EXPECT_EQ(count(mixed, "policy this turn: mixed"), 0);
}

// Each gesture of a traced match is written as the console's command too, at its
// virtual time: those commands, after the matches before it, replay the match.
TEST(Autoplay, ATracedMatchsCommandsReplayIt) {
    const std::string trace = traceOf(9, "autoplay 2 mates\n", 2);
    const DriverRun played = runScript(9, "autoplay 2 mates\nstate dealtCount\nstate clockUnits\n");
    ASSERT_EQ(played.lines.size(), 4u) << played.errors;

    std::string script = "autoplay 1 mates\n";
    long long at = -1;
    int commands = 0;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        double seconds = 0;
        words >> seconds;
        std::string rest;
        std::getline(words, rest);
        const long long ms = std::llround(seconds * 1000);
        if (rest.rfind(" begin match ", 0) == 0) at = ms;
        if (rest.rfind(" > ", 0) != 0 || at < 0) continue;
        if (ms > at) script += "wait " + std::to_string(ms - at) + "\n";
        at = ms;
        script += rest.substr(3) + "\n";
        ++commands;
    }
    EXPECT_GT(commands, 20);
    // The match ended by the last command, or shortly after it.
    script += "wait 20000\nstate dealtCount\nstate clockUnits\n";
    const DriverRun replayed = runScript(9, script);
    ASSERT_EQ(replayed.lines.size(), 3u) << replayed.errors;
    EXPECT_EQ(replayed.lines[1], played.lines[2]);
    EXPECT_EQ(replayed.lines[2], played.lines[3]);
}

// First plays the first card that wears its valid mark, always: the slot it
// plays is the lowest of the legal ones, which the trace of the rink's state
// cannot show, so the bot is asked at each look on a dealt hand instead.
TEST(Autoplay, TheFirstPolicyAlwaysPlaysTheFirstLegalCard) {
    ConsoleOptions options;
    options.seed = 4;
    ConsoleSession session(options);
    bool started = false;
    AutoPlayer bot(session.game, session.clock, started);
    bot.setPolicy(PlayPolicy::First);
    struct Watch final : Gestures {
        ConsoleSession& s;
        PlatformGestures inner{s.platform};
        int plays = 0, notFirst = 0;
        explicit Watch(ConsoleSession& session) : s(session) {}
        bool click(Control& c, int button) override { return inner.click(c, button); }
        bool doubleClick(Control& c) override {
            const RinkState& r = s.game.state().rink;
            if (c.name() == "imgIPyrCard" && c.window().name() == "HockeyRDForm" &&
                r.handNumbers[static_cast<std::size_t>(c.index())] != periodCardNumber) {
                int first = 0;
                for (int k = 1; k <= 8 && !first; ++k) {
                    const int n = r.handNumbers[static_cast<std::size_t>(k)];
                    const bool within =
                        s.platform.reachable(c.window().control("imgIPyrCard", k)) == InputResult::Delivered;
                    if (n != playedSlotMark && n != 0 && n != periodCardNumber && within &&
                        c.window().control("ImgValide", k).shown())
                        first = k;
                }
                ++plays;
                if (first && c.index() != first) ++notFirst;
            }
            return inner.doubleClick(c);
        }
        bool type(Control& c, const std::string& t) override { return inner.type(c, t); }
        bool pick(Control& c, int i) override { return inner.pick(c, i); }
    } watch(session);
    bot.setGestures(watch);
    const MatchReport report = bot.playMatch();
    EXPECT_FALSE(report.stuck) << report.stuckAt;
    EXPECT_GT(watch.plays, 10);
    EXPECT_EQ(watch.notFirst, 0);
}

} // namespace
} // namespace rondor::testing
