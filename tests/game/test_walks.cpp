// Seeded walks through whole matches: the autoplay bot plays, and one match of
// each walk is written step by step (every change of the turn's state, every
// gesture). The walks are kept as files; a change in the code that is not
// meant to change the game must leave every walk byte for byte the same.
// After a change that is meant to change the game, write them again with
//   RONDOR_WRITE_WALKS=1 build/rondor_tests --gtest_filter='Walks.*'
// and read the difference before committing it.

#include "console/console.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace rondor::testing {
namespace {

struct Walk {
    const char* name;
    std::uint64_t seed;
    int matches;
    int traced;
};

// Four computer teams, both homes, goals, penalties and discards between them.
constexpr Walk walks[] = {
    {"seed7_match2", 7, 2, 2},
    {"seed30_match1", 30, 1, 1},
    {"seed100_match3", 100, 3, 3},
    {"seed4_match4", 4, 4, 4},
};

std::string walkText(const Walk& w) {
    ConsoleOptions options;
    options.seed = w.seed;
    options.traceMatch = w.traced;
    ConsoleSession session(options);
    std::istringstream in("autoplay " + std::to_string(w.matches) + "\n");
    std::ostringstream out, err;
    const int code = session.console.runScript(in, out, err);
    return "exit " + std::to_string(code) + "\n" + out.str() + err.str();
}

std::string walkPath(const Walk& w) {
    return std::string(RONDOR_GAME_WALK_DIR) + "/" + w.name + ".txt";
}

TEST(Walks, EveryWalkIsTheSameStepByStep) {
    const bool write = std::getenv("RONDOR_WRITE_WALKS") != nullptr;
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        const std::string now = walkText(w);
        if (write) {
            std::ofstream(walkPath(w), std::ios::binary) << now;
            continue;
        }
        std::ifstream in(walkPath(w), std::ios::binary);
        ASSERT_TRUE(in) << "no walk file " << walkPath(w) << " (write it with RONDOR_WRITE_WALKS=1)";
        std::ostringstream kept;
        kept << in.rdbuf();
        const std::string before = kept.str();
        if (now == before) continue;
        // The first line that differs, to read without a diff tool.
        std::istringstream a(before), b(now);
        std::string la, lb;
        int line = 1;
        while (std::getline(a, la) && std::getline(b, lb) && la == lb)
            ++line;
        ADD_FAILURE() << "the walk differs from line " << line << "\nkept: " << la << "\nnow:  " << lb;
    }
}

// The walk is a function of its seed: two runs in one process give the same text.
TEST(Walks, AWalkIsAFunctionOfItsSeed) {
    EXPECT_EQ(walkText(walks[1]), walkText(walks[1]));
}

} // namespace
} // namespace rondor::testing
