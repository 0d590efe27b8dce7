// The teammates: their decision as a table of situations with scripted draws,
// their discard as a table of rows, the remark tables at their edges, and the
// button in the match (three cards, a card played for the player, an excuse
// with a discard, praise that ends the turn, the team's remark).

#include "rink_play_fixture.h"
#include "rules/teammate_remarks.h"
#include "rules/teammates.h"
#include "rules/teammates_decision.h"
#include "scripted_draws.h"

#include "platform/cue_names.h"

#include <vector>

using namespace rondor;
using namespace rondor::teammates;
using rondor::testing::RinkPlay;

namespace {

using namespace cards;
// X fills a mate slot that holds no card; the match tests expect a slot the teammates played or
// threw from to read X afterwards.
constexpr int X = playedSlotMark;

using rondor::testing::ScriptedDraws;

// Builds a situation with 1-based arrays: the eight mates go to mates[1..8] and the options to
// options[1..16], and index 0 is not written. Options shorter than sixteen are padded with their
// first entry, so options must not be empty; {SLP, PSS} gives options[1] SLP, options[2] PSS and
// options[3..16] SLP.
MateSituation situation(std::array<int, 8> mates, std::vector<int> options, int cardInPlay,
                        PlaySide side = PlaySide::computer) {
    MateSituation s;
    for (std::size_t k = 1; k <= 8; ++k)
        s.mates[k] = mates[k - 1];
    for (std::size_t i = 1; i <= 16; ++i)
        s.options[i] = static_cast<std::int16_t>(i <= options.size() ? options[i - 1] : options[0]);
    s.cardInPlay = cardInPlay;
    s.playedCardSide = side;
    // Every row starts unpenalised and in variant 1; the check rows later switch to variant 2 and
    // the period-card rows to a computer penalty.
    s.penaltyState = PenaltyState::none;
    s.playVariant = 1;
    return s;
}

// One row of the decision table: position is the 1-based mate slot the decision names (0 when it
// names none), and legalCount is the count the decision reports, which the avoidance rows show can
// grow or stay after the list is rewritten.
struct DecisionCase {
    const char* what;
    MateSituation s;
    // The table test checks allUsed, so each vector lists exactly the draws the path consumes, in
    // order.
    std::vector<int> draws;
    Outcome outcome;
    int position;
    int legalCount;
};

std::vector<DecisionCase> decisionCases() {
    std::vector<DecisionCase> out;
    // Slots 1 and 2 hold SLP and PSS, the options these rows use, so when they play they play slot
    // 1 with legalCount 2.
    const std::array<int, 8> row{SLP, PSS, CHK, RCVR, X, WA, BS, PRD};

    // With a face-off coming no draw is taken; FO sits at slots 2 and 4, so the first legal slot
    // is 2 and two cards are legal.
    out.push_back({"a face-off comes: no take-it-easy draw, the first legal card",
                   situation({SLP, FO, CHK, FO, X, X, X, X}, {FO}, ICG),
                   {},
                   Outcome::played,
                   2,
                   2});
    // 6 makes them take it easy, and the following 1 keeps the team quiet, so nothing is played
    // and nothing is said.
    out.push_back({"take it easy on 6: they decline, nothing played yet, no remark",
                   situation(row, {SLP, PSS}, NZ, PlaySide::player),
                   {6, 1},
                   Outcome::none,
                   0,
                   0});
    // 9 also takes it easy; 3 then makes the team speak, and 7 is the remark number W.
    out.push_back({"take it easy on 9 then the team speaks up (3), W 7",
                   situation(row, {SLP, PSS}, NZ, PlaySide::player),
                   {9, 3, 7},
                   Outcome::teamRemark,
                   0,
                   0});
    // 5 is not a take-it-easy draw, so the first legal option, SLP at slot 1, is played.
    out.push_back({"no take it easy (5): the first legal card",
                   situation(row, {SLP, PSS}, NZ, PlaySide::player),
                   {5},
                   Outcome::played,
                   1,
                   2});
    {
        // Each push_back copies s, so the later edit to playerScore changes only the row pushed
        // after it.
        MateSituation s = situation(row, {SLP, PSS}, BRK, PlaySide::player);
        s.cardsPlayedThisTurn = 1;
        // After the 5 these rows take a second draw: 8 rests with nothing played, 7 plays slot 1.
        out.push_back(
            {"after the player's break-away, not leading: a rest on 8", s, {5, 8}, Outcome::none, 0, 0});
        out.push_back(
            {"after the player's break-away, not leading: play on 7", s, {5, 7}, Outcome::played, 1, 2});
        // Once the player leads the rest draw is skipped, so only the take-it-easy 5 is consumed.
        s.playerScore = 1;
        out.push_back(
            {"after the player's break-away, leading: no rest draw", s, {5}, Outcome::played, 1, 2});
    }
    {
        // Slot 3 holds CHK, which is not among the options {SLP, PSS}; when the second draw makes
        // them avoid (6 here, 5 is not enough) slot 3 is played and the count becomes 2 + 1 = 3.
        const std::array<int, 8> withPenalty{SLP, PSS, CHK, PTYHK, X, X, X, X};
        MateSituation s = situation(withPenalty, {SLP, PSS}, NZ);
        out.push_back({"after the computer's NZ, level, t 6: only CHK is legal (count added, 2 + 1)",
                       s,
                       {5, 6},
                       Outcome::played,
                       3,
                       3});
        out.push_back(
            {"after the computer's NZ, level, t 5: no avoidance", s, {5, 5}, Outcome::played, 1, 2});
        // With computerScore 1 the second draw is still consumed, but even 1 leads to the
        // avoidance and slot 3.
        s.computerScore = 1;
        out.push_back({"after the computer's NZ, trailing: always avoids", s, {5, 1}, Outcome::played, 3, 3});
        // In the OZ rows slot 3 holds OS; 4 already avoids and 3 does not, unlike the NZ rows
        // where 6 avoids and 5 does not.
        MateSituation oz = situation({SLP, PSS, OS, PTYHK, X, X, X, X}, {SLP, PSS}, OZ);
        out.push_back({"after the computer's OZ, t 4: CHK then OS, the OS is played",
                       oz,
                       {5, 4},
                       Outcome::played,
                       3,
                       3});
        out.push_back({"after the computer's OZ, t 3: no avoidance", oz, {5, 3}, Outcome::played, 1, 2});
        // With slot 3 empty the avoidance finds no card: nothing is played, position is 0 and the
        // reported count stays at 2.
        MateSituation none = situation({SLP, PSS, X, PTYHK, X, X, X, X}, {SLP, PSS}, NZ);
        out.push_back({"avoidance leaves no legal card: the count stays, nothing is played",
                       none,
                       {5, 8},
                       Outcome::none,
                       0,
                       2});
    }
    {
        // SLP at slot 1 and CHK at slots 2 and 3 make three legal cards, and a kept check plays
        // slot 2. After the take-it-easy 5 these rows draw c, then t; the labels pair c with a
        // percentage: variant 1 maps c 1 to 40 and c 5 to 60, variant 2 maps c 9 to 50.
        const std::array<int, 8> checker{SLP, CHK, CHK, X, X, X, X, X};
        MateSituation s = situation(checker, {CHK, SLP}, FO);
        out.push_back({"check after the computer's face-off, variant 1, c 1 (40), t 7: kept",
                       s,
                       {5, 1, 7},
                       Outcome::played,
                       2,
                       3});
        // When the check is dropped nothing at all is played, and one more draw, 1, is consumed,
        // as in the quiet row above.
        out.push_back({"check, variant 1, c 1 (40), t 6: dropped", s, {5, 1, 6, 1}, Outcome::none, 0, 0});
        out.push_back({"check, variant 1, c 5 (60), t 4: dropped", s, {5, 5, 4, 1}, Outcome::none, 0, 0});
        out.push_back({"check, variant 1, c 5 (60), t 5: kept", s, {5, 5, 5}, Outcome::played, 2, 3});
        // From here on s is in variant 2; rows already pushed keep variant 1.
        s.playVariant = 2;
        out.push_back({"check, variant 2, c 9 (50), t 6: dropped", s, {5, 9, 6, 1}, Outcome::none, 0, 0});
        out.push_back({"check, variant 2, c 9 (50), t 5: kept", s, {5, 9, 5}, Outcome::played, 2, 3});
        // Only SLP and RCVR are legal, so a kept recover is slot 2 with legalCount 2; with c 5
        // (70), t 3 drops it and t 4 keeps it.
        MateSituation rec = situation({SLP, RCVR, X, X, X, X, X, X}, {RCVR, SLP}, ITCP);
        out.push_back({"recover after the computer's interception, variant 1, c 5 (70), t 3: dropped",
                       rec,
                       {5, 5, 3, 1},
                       Outcome::none,
                       0,
                       0});
        out.push_back({"recover, variant 1, c 5 (70), t 4: kept", rec, {5, 5, 4}, Outcome::played, 2, 2});
        // RCVR at slot 1 and CHK at slot 2 are both legal: at level scores t 4 picks the check and
        // t 5 the recover.
        MateSituation both = situation({RCVR, CHK, X, X, X, X, X, X}, {RCVR, CHK}, FO);
        out.push_back({"both, level, t 4: the check", both, {5, 4}, Outcome::played, 2, 2});
        out.push_back({"both, level, t 5: the recover", both, {5, 5}, Outcome::played, 1, 2});
        // With computerScore 2 the recover is chosen and the draw 2 does not change it.
        both.computerScore = 2;
        out.push_back({"both, trailing: the recover", both, {5, 2}, Outcome::played, 1, 2});
    }
    {
        // Nothing matches the FO option, yet the period card at slot 2 can be played, reported
        // with legalCount 0. Its draw picks a threshold against dealtCount 70: 3 gives 70, which
        // is reached; 4 gives 80, which is not, and the quiet draw 2 follows.
        MateSituation s = situation({SLP, PRD, X, X, X, X, X, X}, {FO}, OS);
        s.playerScore = 1;
        s.dealtCount = 70;
        out.push_back({"period card: leading, 70 dealt, threshold 70", s, {3}, Outcome::periodCard, 2, 0});
        out.push_back(
            {"period card: threshold 80, too early; then no remark (2)", s, {4, 2}, Outcome::none, 0, 0});
        // Level scores, and then a computer penalty, each rule the period card out: a single draw,
        // 1, is consumed and nothing is played or said.
        s.playerScore = 0;
        out.push_back({"period card: level at 0 never", s, {1}, Outcome::none, 0, 0});
        s.playerScore = 1;
        s.penaltyState = PenaltyState::computer;
        out.push_back({"period card: never while the computer is penalised", s, {1}, Outcome::none, 0, 0});
    }
    {
        // Nothing is legal, so there is no take-it-easy draw: the first draw makes the team speak
        // and the second is W. A W equal to lastTeamRemark moves on by 2, so 7 gives 9, and 19
        // gives 21, which becomes 10.
        MateSituation s = situation({SLP, X, X, X, X, X, X, X}, {FO}, OS);
        s.lastTeamRemark = 7;
        out.push_back({"remark W equal to the last moves on by 2", s, {5, 7}, Outcome::teamRemark, 0, 0});
        s.lastTeamRemark = 19;
        out.push_back({"remark W 19 again: 21 becomes 10", s, {6, 19}, Outcome::teamRemark, 0, 0});
        // Once a card was played this turn no draw is taken and the outcome is none.
        s.cardsPlayedThisTurn = 1;
        out.push_back({"no remark once the player played: praise", s, {}, Outcome::none, 0, 0});
    }
    {
        // The player's PSS is in play, a PSS is held at slot 1, and play is in the attacking zone;
        // after the take-it-easy 5 a second draw decides: 5 plays the single legal pass, 4 keeps
        // it.
        MateSituation s = situation({PSS, X, X, X, X, X, X, X}, {PSS, BS}, PSS, PlaySide::player);
        s.inAttackingZone = true;
        s.cardsPlayedThisTurn = 1;
        out.push_back({"pass stop, one legal pass after a pass in the attacking zone: 5 plays",
                       s,
                       {5, 5},
                       Outcome::played,
                       1,
                       1});
        out.push_back({"pass stop: 4 keeps it", s, {5, 4}, Outcome::none, 0, 0});
        // After an MN instead of a PSS there is no pass-stop draw, and nothing is played after the
        // lone 5.
        MateSituation afterShot = situation({PSS, X, X, X, X, X, X, X}, {PSS, BS}, MN, PlaySide::player);
        afterShot.inAttackingZone = true;
        afterShot.cardsPlayedThisTurn = 1;
        out.push_back({"pass stop after another card: never", afterShot, {5}, Outcome::none, 0, 0});
        // Two held passes after the player's OZ: 2 keeps both, 3 plays the first, slot 1, with
        // legalCount 2.
        MateSituation two = situation({PSS, PSS, X, X, X, X, X, X}, {PSS, BS}, OZ, PlaySide::player);
        two.inAttackingZone = true;
        two.cardsPlayedThisTurn = 1;
        two.playerScore = 1;
        out.push_back({"two passes, after OZ: 2 keeps them", two, {5, 2}, Outcome::none, 0, 0});
        out.push_back({"two passes, after OZ: 3 plays the first", two, {5, 3}, Outcome::played, 1, 2});
        // Edits the first pass-stop situation again: outside the attacking zone only the 5 is
        // drawn and the pass is played.
        s.inAttackingZone = false;
        out.push_back({"no pass stop outside the attacking zone", s, {5}, Outcome::played, 1, 1});
    }
    {
        // After the computer's HP in the attacking zone the WA at slot 3 is played with a reported
        // count of 2; outside that zone the first legal card, slot 1, is played instead.
        MateSituation s = situation({SLP, BS, WA, X, X, X, X, X}, {SLP, WA}, HP);
        s.inAttackingZone = true;
        out.push_back({"after the computer's post, in the attacking zone: the wrap-around",
                       s,
                       {5},
                       Outcome::played,
                       3,
                       2});
        s.inAttackingZone = false;
        out.push_back({"outside the attacking zone: the first legal card", s, {5}, Outcome::played, 1, 2});
    }
    return out;
}

// Each row gets its own ScriptedDraws, so no draw carries over, and its label names it in every
// failure. A played position must be flagged legal unless it holds WA, as in the wrap-around row.
TEST(TeammatesDecision, TableOfSituations) {
    for (const DecisionCase& c : decisionCases()) {
        ScriptedDraws draws(c.draws);
        const MateDecision d = decideTeammates(c.s, draws);
        EXPECT_EQ(d.outcome, c.outcome) << c.what;
        EXPECT_EQ(d.position, c.position) << c.what;
        EXPECT_EQ(d.legalCount, c.legalCount) << c.what;
        EXPECT_TRUE(draws.allUsed()) << c.what;
        if (d.outcome == Outcome::played) {
            EXPECT_TRUE(d.legal[static_cast<std::size_t>(d.position)] ||
                        c.s.mates[static_cast<std::size_t>(d.position)] == WA)
                << c.what;
        }
    }
}

// Draws 5 then 9 avoid in the OZ case, and the decision reports a rewritten option list, CHK first
// and OS in every other entry, in place of {SLP, PSS}.
TEST(TeammatesDecision, AvoidanceRewritesTheList) {
    MateSituation s = situation({SLP, PSS, OS, PTYHK, X, X, X, X}, {SLP, PSS}, OZ);
    ScriptedDraws draws({5, 9});
    const MateDecision d = decideTeammates(s, draws);
    ASSERT_TRUE(d.optionsChanged);
    EXPECT_EQ(d.options[1], CHK);
    for (std::size_t i = 2; i <= 16; ++i)
        EXPECT_EQ(d.options[i], OS) << i;
    // remarkTag maps 17 onto 16 and leaves 16 and 20 unchanged; the remark test below finds that
    // remarks 16 and 17 read the same.
    EXPECT_EQ(remarkTag(17), 16);
    EXPECT_EQ(remarkTag(16), 16);
    EXPECT_EQ(remarkTag(20), 20);
}

// Checks the W carried in the result: 7 repeated gives 9; 19 repeated gives 21, which becomes 10.
TEST(TeammatesDecision, RemarkNumbers) {
    MateSituation s = situation({SLP, X, X, X, X, X, X, X}, {FO}, OS);
    s.lastTeamRemark = 7;
    ScriptedDraws draws({5, 7});
    EXPECT_EQ(decideTeammates(s, draws).remark, 9);
    s.lastTeamRemark = 19;
    ScriptedDraws again({6, 19});
    EXPECT_EQ(decideTeammates(s, again).remark, 10);
}

// ---- their discard --------------------------------------------------------------------

constexpr std::array<int, 18> quotas{9, 7, 6, 5, 4, 2, 3, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3};

// Mates go to 1..8, every option is SLP, the quotas fill 1..18, and "na" is the last discard code,
// which the FO row later replaces; kindCounts keep their defaults unless a row spends a kind.
MateDiscardInput discardRow(std::array<int, 8> mates) {
    MateDiscardInput in;
    for (std::size_t k = 1; k <= 8; ++k)
        in.mates[k] = mates[k - 1];
    for (std::size_t i = 1; i <= 16; ++i)
        in.options[i] = SLP;
    for (std::size_t i = 1; i <= 18; ++i)
        in.quotas[i] = quotas[i - 1];
    in.lastMateDiscardCode = "na";
    return in;
}

// Writes 200 into the kindCounts entry of each given card number; the rows call such a card spent
// or out of play.
void spend(MateDiscardInput& in, std::initializer_list<int> numbers) {
    for (int n : numbers)
        in.kindCounts[static_cast<std::size_t>(kindCountEntry(n))] = 200;
}

struct DiscardCase {
    const char* what;
    MateDiscardInput in;
    std::vector<int> draws;
    int position;
    MateDiscardRule rule;
};

std::vector<DiscardCase> discardCases() {
    std::vector<DiscardCase> out;
    // SLP at slots 2, 4 and 6 is the triple and slot 2 is thrown without a draw; in the next row
    // SLP at 3 and 5 is the pair and slot 3 goes.
    out.push_back(
        {"three of a kind", discardRow({BS, SLP, CHK, SLP, X, SLP, X, X}), {}, 2, MateDiscardRule::triple});
    out.push_back({"a pair", discardRow({BS, CHK, SLP, OZ, SLP, X, X, X}), {}, 3, MateDiscardRule::pair});
    {
        // While taking it easy the draw chooses the rule: 1 gives card ways, which takes CHK at
        // slot 2 ahead of OZ, and 2 gives first ways, slot 1.
        MateDiscardInput in = discardRow({OZ, CHK, SLP, X, SLP, X, X, X});
        in.takeItEasy = true; // SLP is usable: the pair is kept
        out.push_back({"a pair of usable cards is kept while taking it easy; card ways: CHK (before OZ)",
                       in,
                       {1},
                       2,
                       MateDiscardRule::cardWays});
        out.push_back({"first ways: the first slot that passes", in, {2}, 1, MateDiscardRule::firstWays});
    }
    {
        // The input is edited in place, so each row keeps earlier changes: draw 4 picks FO at slot
        // 3; right after an FO discard, BS at slot 1; with BS spent, draw 5 picks OZ at slot 2.
        MateDiscardInput in = discardRow({BS, OZ, FO, X, X, X, X, X});
        out.push_back({"card ways: FO first", in, {4}, 3, MateDiscardRule::cardWays});
        in.lastMateDiscardCode = "FO";
        out.push_back({"card ways, right after a FO: BS", in, {4}, 1, MateDiscardRule::cardWays});
        spend(in, {BS});
        out.push_back({"BS out of play: OZ", in, {5}, 2, MateDiscardRule::cardWays});
    }
    {
        MateDiscardInput in = discardRow({DOZ, TLP, X, X, X, X, X, X});
        in.kindCounts[static_cast<std::size_t>(kindCountEntry(DOZ))] = 1;
        spend(in, {TLP});
        out.push_back({"DOZ once one is out, TLP whatever its count", in, {1}, 2, MateDiscardRule::cardWays});
    }
    {
        // With FO, CHK and PSS spent the row reaches group one, whose first slot, 22, is mate
        // position 6, so PSS is thrown although spent.
        MateDiscardInput in = discardRow({FO, CHK, X, X, X, PSS, X, X});
        spend(in, {FO, CHK, PSS});
        out.push_back({"group one in the slot order 22, 17, …", in, {1}, 6, MateDiscardRule::groupOne});
    }
    {
        // Slots 22, 19 and 24 are empty and slot 17 holds the period card, which group two passes
        // over, so MN at slot 20, position 4, is thrown; HP at slot 18 is not in that order.
        MateDiscardInput in = discardRow({PRD, HP, X, MN, X, X, X, X});
        out.push_back({"group two in the slot order 22, 17, 19, 24, 20: MN, never the period card",
                       in,
                       {1},
                       4,
                       MateDiscardRule::groupTwo});
    }
    {
        // Group three starts at slot 23, position 7, so the spent SCRS there goes before DS at
        // slot 17.
        MateDiscardInput in = discardRow({DS, X, X, X, X, X, SCRS, PRD});
        spend(in, {DS, SCRS});
        out.push_back({"group three in the slot order 23, 17, …", in, {1}, 7, MateDiscardRule::groupThree});
    }
    {
        // Only the period card and PTYCC remain; two draws lead to the last resort, which throws
        // PTYCC at slot 4.
        MateDiscardInput in = discardRow({PRD, X, X, PTYCC, X, X, X, X});
        out.push_back({"the last resort among the cards held", in, {1, 2}, 4, MateDiscardRule::lastResort});
    }
    return out;
}

TEST(TeammatesDiscard, TableOfRows) {
    for (const DiscardCase& c : discardCases()) {
        ScriptedDraws draws(c.draws);
        const MateDiscard d = chooseMateDiscard(c.in, draws);
        EXPECT_EQ(d.position, c.position) << c.what;
        EXPECT_EQ(d.rule, c.rule) << c.what;
        EXPECT_TRUE(draws.allUsed()) << c.what;
    }
}

// ---- what they say ----------------------------------------------------------------------

TEST(TeammateRemarks, TheLaterLineWins) {
    // Each change to the facts makes a later condition hold for the same remark number, and the
    // expected line switches to it.
    RemarkFacts f;
    EXPECT_EQ(teamRemark(15, f), "nous devons détruire le blanchissage de leur gardien!  Débarras...?");
    f.playerScore = 2;
    EXPECT_EQ(teamRemark(15, f), "souhaitons que notre gardien obtient son blanchissage!  Débarras...?");
    f.computerPenalties = 1;
    f.playerPowerPlayGoals = 0;
    // A computer penalty with no power-play goals selects the power-play line for 16, and 17 reads
    // the same, matching remarkTag's mapping of 17 onto 16.
    EXPECT_EQ(teamRemark(16, f), "nous devons amélioré notre jeu de puissance!  Débarras...?");
    EXPECT_EQ(teamRemark(17, f), teamRemark(16, f));
    f.playerAtHome = false;
    f.computerShots = 6; // the computer at home: below 9
    EXPECT_EQ(teamRemark(19, f), "continuons de les empêchers de lancer sur notre filet!   Débarras...?");
    f.playerAtHome = true; // the computer the visitor: above 5 wins
    EXPECT_EQ(teamRemark(19, f), "essayons de les empêchers de lancer moins souvent!   Débarras...?");
    f.playerTeamGoals = 3;
    EXPECT_EQ(teamRemark(20, f), "on a comptés quelques Buts en cette période, bravo!   Débarras...?");
    EXPECT_EQ(teamRemark(11, f), " Il faut montrer à nos partisans qu'on peut réussir!  Débarras?");
}

TEST(TeammateRemarks, Bubbles) {
    // Captions are compared exactly, so leading and trailing blanks are part of each expected
    // text.
    EXPECT_EQ(playBubble(CHK, 1, 0, 10, 1), " HORS D'ACTION");
    EXPECT_EQ(playBubble(CHK, 2, 0, 10, 2), "COMME ÇA? ");
    EXPECT_EQ(playBubble(ITCP, 2, 0, 6, 3), "ARRÊTES ICI BÉBÉ !");
    // A goal card in variant 2 before the first goal: nothing, then the fallback.
    EXPECT_EQ(playBubble(SCRS, 2, 0, 1, 6), " VOYONS SI C'EST BON");
    EXPECT_EQ(playBubble(FO, 1, 0, 1, 4), "COMME ÇA? ");
    EXPECT_EQ(excuseBubble(16, false, false), " JE SUIS DÉBORDÉ");
    EXPECT_EQ(excuseBubble(18, true, false), "Envoi-Le Au Cachot !");
    EXPECT_EQ(excuseBubble(12, true, true), " Besoin d'un autre Bâton");
    EXPECT_EQ(praiseBubble(17, CHK, 1, false, PlayerZone::neutral, false), "Pas d'Arbitre En Vue !");
    EXPECT_EQ(praiseBubble(11, PSS, 1, false, PlayerZone::neutral, false), "Peut Pas L'atteindre");
    EXPECT_EQ(praiseBubble(15, BS, 1, true, PlayerZone::attacking, false), "Avantage Numérique !");
    EXPECT_EQ(praiseBubble(9, BS, 1, false, PlayerZone::defending, false), "Magie Dans Ton Bâton !");
    EXPECT_EQ(praiseBubble(9, BS, 1, false, PlayerZone::defending, true), "PATINS À VOIRE !");
}

// ---- the button in the match ---------------------------------------------------------

class TeammatesPlay : public RinkPlay {
  protected:
    // The match starts with the computer's MN as the last card played and eight cards dealt to the
    // player; computerStyleParams get the same quotas the discard rows use.
    void SetUp() override {
        RinkPlay::SetUp();
        for (std::size_t i = 1; i <= 18; ++i)
            p().computerStyleParams[i] = quotas[i - 1];
        r().playedCardSide = PlaySide::computer;
        // This MN is what the card-played test expects as previousCardCode after the teammates
        // play.
        r().playedCardCode = "MN";
        deal({"SLP", "BS", "WS", "OZ", "NZ", "ICG", "OS", "HP"});
    }
    // Writes the mate cards into hand slots 17 to 24, so mate position k is hand slot 16 + k;
    // codes come from codeOfCardNumber so each slot's number and code agree.
    void mates(std::array<int, 8> numbers) {
        for (int k = 0; k < 8; ++k) {
            const auto slot = static_cast<std::size_t>(17 + k);
            r().handNumbers[slot] = numbers[static_cast<std::size_t>(k)];
            r().handCodes[slot] = std::string(codeOfCardNumber(numbers[static_cast<std::size_t>(k)]));
        }
    }
    // The end-turn label is the button every match test clicks; the quip label shows the
    // teammates' words.
    Control& button() { return rink->control("LblEndTurn"); }
    Control& quip() { return rink->control("LblTMquoi"); }
};

// With three cards already played the click only hands the turn to the computer: the teammates are
// not used and say nothing.
TEST_F(TeammatesPlay, AfterThreeCardsTheButtonOnlyEndsTheTurn) {
    r().cardsPlayedThisTurn = 3;
    button().setVisible(true).setEnabled(true);
    platform.click(button());
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_FALSE(r().teammateUsed);
    EXPECT_FALSE(quip().visible());
}

// Nothing legal and nothing played: the team speaks up (Int(6) 3, 5, 6) or the
// teammates excuse themselves and discard. The fixture's draws are seeded; a few
// draws taken first reach each branch.
class TeammatesNothingToPlay : public TeammatesPlay {
  protected:
    // Each try rebuilds the match with nothing playable for the mates (PRD, BS, FO against an SVE
    // offer), burns skip Int(6) draws so the click meets a different draw, and stops at the first
    // try whose outcome matches wantRemark; thirty misses fail the test.
    void ask(bool wantRemark) {
        for (int skip = 0; skip < 30; ++skip) {
            restart(); // the rink again, set up as above
            mates({PRD, BS, X, FO, X, X, X, X});
            offer({SVE});
            for (int i = 0; i < skip; ++i)
                random.Int(6);
            // Cleared just before the click, so cues() later lists only what this click played.
            sounds.clear();
            button().setVisible(true).setEnabled(true);
            platform.click(button());
            if ((r().lastTeamRemark != 0) == wantRemark) return;
        }
        FAIL() << "no branch reached";
    }
};

// A remark keeps the turn with the player: the banner shows it in blue, the first card stays
// playable, the button is hidden and nothing is discarded.
TEST_F(TeammatesNothingToPlay, TheTeamSpeaksUpAndThePlayerGoesOn) {
    ask(true);
    const int w = r().lastTeamRemark;
    ASSERT_GE(w, 1);
    ASSERT_LE(w, 20);
    EXPECT_NE(w, 17);
    EXPECT_TRUE(banner().visible());
    EXPECT_NE(banner().caption().find("Débarras"), std::string::npos) << banner().caption();
    EXPECT_EQ(banner().foreColor(), colours::blue);
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_TRUE(card(1).enabled());
    EXPECT_FALSE(button().visible());
    EXPECT_EQ(r().discardsInPeriod, 0);
    const auto played = cues();
    EXPECT_NE(std::find(played.begin(), played.end(), std::string(cues::VskFrmz)), played.end());
}

// The excuse throws one held card, counts the discard at once, copies its code into
// playerLastDiscardCode, and the quip hides once the clock moves 2500.
TEST_F(TeammatesNothingToPlay, TheyExcuseThemselvesAndDiscard) {
    ask(false);
    EXPECT_TRUE(quip().visible());
    EXPECT_FALSE(quip().caption().empty());
    // One card went onto the pile and the books counted it; the computer plays.
    const int thrown = (r().handNumbers[18] == X) + (r().handNumbers[20] == X) + (r().handNumbers[17] == X);
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(r().discardsInPeriod, 1);
    EXPECT_FALSE(r().lastMateDiscardCode.empty());
    EXPECT_EQ(r().playerLastDiscardCode, r().lastMateDiscardCode);
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_FALSE(r().discardPending);
    const auto played = cues();
    EXPECT_NE(std::find(played.begin(), played.end(), std::string(cues::VskDscrd)), played.end());
    clock.advance(2500);
    EXPECT_FALSE(quip().visible());
}

// They could play but take it easy (Int(10) 6 or 9): their excuse is a
// discard that keeps the usable card, and the discard is counted like any other.
TEST_F(TeammatesPlay, TakingItEasyTheyThrowAnotherCardAndTheBooksCountIt) {
    // SVE at slot 20 matches the offer, so the mates could play; up to sixty tries burn Int(10)
    // draws until a click leaves SVE in place and a discard recorded.
    bool reached = false;
    for (int skip = 0; skip < 60 && !reached; ++skip) {
        restart();
        mates({PRD, BS, X, SVE, X, X, X, X});
        offer({SVE});
        for (int i = 0; i < skip; ++i)
            random.Int(10);
        button().setVisible(true).setEnabled(true);
        platform.click(button());
        // Not played, and something else thrown: they took it easy.
        reached = r().handNumbers[20] == SVE && !r().lastMateDiscardCode.empty();
    }
    ASSERT_TRUE(reached) << "no draw made them take it easy";
    EXPECT_NE(r().lastMateDiscardCode, "SVE");
    EXPECT_FALSE(r().takeItEasy);
    EXPECT_FALSE(r().discardPending);
    EXPECT_EQ(r().discardsInPeriod, 1);
    EXPECT_EQ(r().turnSide, PlaySide::computer);
}

// Nothing is playable, but a card was already played this turn, so they praise instead of speaking
// up or discarding, and the turn ends.
TEST_F(TeammatesPlay, NothingToPlayAfterTheirCaptainsCardPraiseAndTheTurnEnds) {
    mates({PRD, BS, X, FO, X, X, X, X});
    offer({SVE});
    r().cardsPlayedThisTurn = 1;
    button().setVisible(true).setEnabled(true);
    platform.click(button());
    EXPECT_TRUE(quip().visible());
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_EQ(r().handNumbers[17], PRD); // nothing thrown
    EXPECT_EQ(r().discardsInPeriod, 0);
}

// SLP at slot 18 is the only mate card and matches the offer, so it is played, and it counts for
// the player's side; the SetUp MN becomes the previous card and the turn ends.
TEST_F(TeammatesPlay, TheirCardIsThePlayersNextAndEndsTheTurn) {
    mates({X, SLP, X, X, X, X, X, X});
    offer({SLP, FO}); // a face-off comes: no take-it-easy draw
    r().puckZone = PuckZone::right;
    button().setVisible(true).setEnabled(true);
    platform.click(button());
    EXPECT_EQ(r().handNumbers[18], X);
    EXPECT_TRUE(r().playedFlags[10]);
    EXPECT_EQ(r().playedCardSide, PlaySide::player);
    EXPECT_EQ(r().playerCardsPlayed, 1) << "their card counts for the player's side";
    EXPECT_EQ(r().previousCardCode, "MN");
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_TRUE(quip().visible());
    EXPECT_FALSE(button().visible());
}

} // namespace
