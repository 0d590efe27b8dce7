// What a person meets while the turn passes: a discard on its way, a goal's
// path, a discard during the other side's penalty. Each case is driven through
// the console by the gestures a person makes, from the real way into a match.

#include "console/console.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace rondor::testing {
namespace {

// Runs a script and keeps what it printed as name=value, the last value of
// each name winning, and every line in order.
struct ScriptRun {
    int exitCode = 0;
    std::string errors;
    std::vector<std::string> lines;
    std::map<std::string, std::string> last;
    std::string operator[](const std::string& name) const {
        const auto it = last.find(name);
        return it == last.end() ? "<not printed>" : it->second;
    }
};

ScriptRun runScript(std::uint64_t seed, const std::string& script) {
    ConsoleOptions options;
    options.seed = seed;
    ConsoleSession session(options);
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptRun run;
    run.exitCode = session.console.runScript(in, out, err);
    run.errors = err.str();
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) {
        run.lines.push_back(line);
        const auto eq = line.find('=');
        if (eq != std::string::npos) run.last[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return run;
}

std::string scriptFile(const std::string& name) {
    std::ifstream in(std::string(RONDOR_GAME_SCRIPT_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

// ---- a discard on its way ----------------------------------------------------------------

// The teammates throw a card away and the computer has a card to take: the
// discard's clock step waits for the taking. Meanwhile the player's turn is
// over: no hand card is within reach. Then the clock moves, the discard is
// counted and the computer plays.
TEST(TurnPassing, TheTeammatesDiscardEndsInItsClockStepAndTheComputersTurn) {
    const ScriptRun run =
        runScript(5, scriptFile("teammates_discard_asks_the_computer_to_take_cards.scn") +
                         "state discardPending\nstate lastTeamRemark\nstate discardsInPeriod\nstate clockUnits\n"
                         "wait 200\n"
                         "get HockeyRDForm.imgIPyrCard(1).Enabled\nget HockeyRDForm.imgIPyrCard(5).Enabled\n"
                         "wait 3000\n"
                         "state discardPending\nstate discardsInPeriod\nstate clockUnits\nstate turnSide\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_GE(run.lines.size(), 10u);
    EXPECT_EQ(run.lines[0], "discardPending=True");
    EXPECT_EQ(run.lines[1], "lastTeamRemark=0"); // an excuse, not a remark
    EXPECT_EQ(run.lines[2], "discardsInPeriod=0");
    EXPECT_EQ(run.lines[3], "clockUnits=110");
    EXPECT_EQ(run.lines[4], "HockeyRDForm.imgIPyrCard(1).Enabled=False");
    EXPECT_EQ(run.lines[5], "HockeyRDForm.imgIPyrCard(5).Enabled=False");
    EXPECT_EQ(run.lines[6], "discardPending=False");
    EXPECT_EQ(run.lines[7], "discardsInPeriod=1");
    EXPECT_EQ(run.lines[8], "clockUnits=109");
    EXPECT_EQ(run.lines[9], "turnSide=CompTurn");
}

// Whatever became of the turn while the computer took its cards (a person's
// gestures once passed it on this way), the discard that asked for them ends
// in its clock step: it is never left on its way, with the hand-over waiting
// for it for ever.
TEST(TurnPassing, ADiscardsClockStepFollowsTheComputersNewCardsWhateverTheTurn) {
    const ScriptRun run = runScript(5, scriptFile("teammates_discard_asks_the_computer_to_take_cards.scn") +
                                           "set turnSide CompTurn\n"
                                           "wait 3000\n"
                                           "state discardPending\nstate discardsInPeriod\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run["discardPending"], "False");
    EXPECT_EQ(run["discardsInPeriod"], "1");
}

// ---- a goal's own path ------------------------------------------------------------------

// The way into a match, shuffled and dealt, as a person clicks it.
const std::string dealtMatch = R"(start
enter
wait 40000
click HockeyRDForm.LblShuffle
wait 30000
click HockeyRDForm.lblPlayerDeal
wait 20000
)";

// The player, at home in an ODD period (he attacks the right-hand goal), has
// just shot in the right-hand zone and plays the goal card.
const std::string goalSetUp = dealtMatch + R"(set playedCardNumber 43
set playedCardCode WS
set playedCardSide PlyrTurn
set lastPlaySide PlyrTurn
set cardsPlayedThisTurn 0
set faceOffLeft 0
set faceOffCentre 0
set faceOffRight -1
set puckZone RIGHTzone
set puckPlace PckNZ
set handNumbers(1) 39
set handCodes(1) SCRS
set nextOptions 39 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
dblclick HockeyRDForm.imgIPyrCard(1)
)";

// The puck flies into the net on its own path, the net shown; the post-goal
// show starts only once the path has ended.
TEST(TurnPassing, AGoalsPathFliesIntoTheNetBeforeTheShow) {
    std::string script = goalSetUp + "state periodParity\n"
                         "state turnSide\nstate puckPathName\nstate rinkShowPhase\n"
                         "get HockeyRDForm.ImgNETvrai.Visible\n";
    // The flying puck, every 100 ms until the show starts.
    for (int i = 0; i < 80; ++i)
        script += "wait 100\nget HockeyRDForm.ShpePuckXample2.Left\nstate rinkShowPhase\n";
    const ScriptRun run = runScript(4, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.at(0), "periodParity=ODD");
    EXPECT_EQ(run.lines.at(1), "turnSide=GoalPlyr");
    EXPECT_EQ(run.lines.at(2), "puckPathName=ScresRght");
    EXPECT_EQ(run.lines.at(3), "rinkShowPhase=DanseButFini");
    EXPECT_EQ(run.lines.at(4), "HockeyRDForm.ImgNETvrai.Visible=True");
    // The puck moves towards the right-hand net, and only then the show.
    int firstLeft = -1, lastLeft = -1, moves = 0, showAt = -1;
    for (std::size_t i = 5; i + 1 < run.lines.size(); i += 2) {
        const std::string& left = run.lines[i];
        const int x = std::stoi(left.substr(left.find('=') + 1));
        if (firstLeft < 0) firstLeft = x;
        if (lastLeft >= 0 && x != lastLeft) ++moves;
        if (showAt < 0) lastLeft = x;
        if (showAt < 0 && run.lines[i + 1] == "rinkShowPhase=LanceCompte") showAt = static_cast<int>(i);
    }
    EXPECT_GE(moves, 3) << "the puck did not fly";
    EXPECT_GT(lastLeft, firstLeft) << "the puck did not go towards the right-hand net";
    EXPECT_GT(showAt, 7) << "the show started before the path was seen";
}

// ---- a discard during the computer's penalty ------------------------------------------------

// The player calls roughing on the computer's check, keeps the turn and faces
// off in the left zone; the computer serves its first box turn. On his next
// turn the player takes new cards and throws a card away: the play passes to
// the computer's second box turn.
const std::string boxTurnSetUp = dealtMatch + R"(set penaltyState finiPuni
set penaltyTimeMarker na
set penaltyStep 0
set playedCardNumber 13
set playedCardCode CHK
set playedCardSide CompTurn
set lastPlaySide CompTurn
set cardsPlayedThisTurn 0
set optionsReady 0
set refillDue 0
set faceOffLeft -1
set faceOffCentre 0
set faceOffRight 0
set puckZone LEFTzone
set puckPlace LeftPck
set handNumbers(17) 21
set handCodes(17) MN
set handNumbers(18) 21
set handCodes(18) MN
set handNumbers(19) 21
set handCodes(19) MN
set handNumbers(20) 21
set handCodes(20) MN
set handNumbers(21) 21
set handCodes(21) MN
set handNumbers(22) 21
set handCodes(22) MN
set handNumbers(23) 21
set handCodes(23) MN
set handNumbers(24) 21
set handCodes(24) MN
set handNumbers(2) 17
set handCodes(2) FO
set handNumbers(1) 33
set handCodes(1) PTYRGH
set nextOptions 33 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
dblclick HockeyRDForm.imgIPyrCard(1)
wait 10000
dblclick HockeyRDForm.imgIPyrCard(2)
wait 6000
click HockeyRDForm.LblEndTurn
wait 4500
state penaltyStep
state turnSide
click HockeyRDForm.LblNewCards
wait 3000
down HockeyRDForm.imgIPyrCard(3) 100 100 2
up HockeyRDForm.imgIPyrCard(3) 100 100 2
click HockeyRDForm.LblDiscardYs
)";

TEST(TurnPassing, ADiscardDuringTheComputersPenaltyPassesToItsSecondBoxTurn) {
    std::string script = boxTurnSetUp + "state periodParity\nstate penaltyStep\n";
    // Every half second: the box turn must come before the player's turn.
    for (int i = 0; i < 16; ++i)
        script += "wait 500\nstate turnSide\nstate penaltyStep\n";
    // Play has gone on since the penalty card (a face-off): the box turn
    // leaves the ice as it is, no referee and no penalty frame on it.
    script += "get HockeyRDForm.ImgJoueurREF.Visible\nget HockeyRDForm.ShapePty.Visible\n";
    const ScriptRun run = runScript(30, script);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The computer has served its first box turn; the player's turn.
    ASSERT_EQ(run.lines.at(0), "penaltyStep=1");
    ASSERT_EQ(run.lines.at(1), "turnSide=PlyrTurn");
    ASSERT_EQ(run.lines.at(2), "periodParity=ODD");
    bool secondBoxTurn = false;
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[run.lines.size() - 2], "HockeyRDForm.ImgJoueurREF.Visible=False");
    EXPECT_EQ(run.lines[run.lines.size() - 1], "HockeyRDForm.ShapePty.Visible=False");
    for (std::size_t i = 4; i + 3 < run.lines.size(); i += 2) {
        if (run.lines[i + 1] == "penaltyStep=2") secondBoxTurn = true;
        // The player's turn comes back only after the computer's second box turn.
        if (run.lines[i] == "turnSide=PlyrTurn") {
            EXPECT_TRUE(secondBoxTurn) << "at line " << i;
        }
    }
    EXPECT_TRUE(secondBoxTurn);
    EXPECT_EQ(run["penaltyStep"], "2");
    EXPECT_EQ(run["turnSide"], "PlyrTurn");
}

} // namespace
} // namespace rondor::testing
