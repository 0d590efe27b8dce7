// The computer's decisions as pure functions: each team's priorities and
// period card, the two-card plan, the penalty it avoids, the face-off it
// declines, the pass-stop rule.

#include "cards/catalogue.h"
#include "core/tokens.h"
#include "opponent/computer_choice.h"
#include "typed_words.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace rondor::testing {
namespace {

using namespace cards;

// A row from the card numbers at positions 1..8.
CardRow rowOf(std::initializer_list<int> cards) {
    // Position 0 is left at 0. Positions past the given cards also stay 0, so a short list leaves
    // the high positions empty.
    CardRow row{};
    int p = 1;
    for (int c : cards)
        row[static_cast<std::size_t>(p++)] = c;
    return row;
}

// Fills the option list 1-based, like rowOf; entries past the given ones stay 0.
OptionList optionsOf(std::initializer_list<int> entries) {
    OptionList list{};
    int i = 1;
    for (int e : entries)
        list[static_cast<std::size_t>(i++)] = e;
    return list;
}

// Draws scripted in order; a test fails when more are asked than given.
struct Scripted {
    // Handed out front first, one per draw call.
    std::deque<int> values;
    std::vector<int> asked; // the n of each Int(n)
    // The returned Draw captures this, so the Scripted object must outlive every call made through
    // it.
    Draw draw() {
        return [this](int n) {
            asked.push_back(n);
            if (values.empty()) {
                ADD_FAILURE() << "an unexpected draw Int(" << n << ")";
                // Returns 1 after recording the failure, so the code under test can go on running
                // and any later expectations still report.
                return 1;
            }
            const int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// ---- possible kinds ----------------------------------------------------------------------------------

TEST(ComputerChoice, AKindIsPossibleAtTheHighestPositionHoldingItWhenOffered) {
    // CHK is held at positions 1 and 3, RCVR at 2, DOZ at 5, and penalty cards at 6 and 7; 66 lies
    // outside the card numbers 11..43.
    const CardRow row = rowOf({CHK, RCVR, CHK, 66, DOZ, PTYCC, PTYHK, 0});
    // CHK, RCVR and PTYCC are offered in the first entries, and DOZ only at entry 11.
    const OptionList options = optionsOf({CHK, RCVR, PTYCC, 0, 0, 0, 0, 0, 0, 0, DOZ});
    const Possible p = scanPossible(options, row, NZ);
    // CHK is held at 1 and at 3; the higher position, 3, is the one recorded.
    EXPECT_EQ(p.CHK, 3);
    EXPECT_EQ(p.RCVR, 2);
    EXPECT_EQ(p.DOZ, 0) << "entry 11 is never consulted";
    // Only PTYCC is offered and it sits at 6, yet the result is 7, the position of PTYHK, which is
    // not offered.
    EXPECT_EQ(p.penalty, 7) << "any offered penalty makes the highest penalty card of the row possible";
    // After a break-away only a hook, interference or trip counts, offered and held.
    EXPECT_EQ(possiblePenaltyPosition(options, row, BRK), 0);
    // With PTYTRP offered, the row's highest penalty position, 7, comes back.
    EXPECT_EQ(possiblePenaltyPosition(optionsOf({PTYTRP}), row, BRK), 7);
    // A row holding only PTYCC and PTYRGH gives 0 even with PTYTRP offered.
    EXPECT_EQ(possiblePenaltyPosition(optionsOf({PTYTRP}), rowOf({PTYCC, PTYRGH}), BRK), 0);
}

// ---- the four teams' priorities ----------------------------------------------------------------------

struct PriorityCase {
    std::string_view team;
    int period;
    Possible possible;
    // The value is the number stored in the chosen Possible field, not an index into the team's
    // list.
    int position; // 0: the list picks nothing
};

TEST(ComputerChoice, EachTeamPlaysTheFirstPossibleEntryOfItsListForThePeriod) {
    // Positions: CHK 1, DNZ 2, DOZ 3, OOR 4, ITCP 5, RCVR 6, penalty 7.
    const Possible all{1, 2, 3, 4, 5, 6, 7};
    const Possible noCheck{0, 2, 3, 4, 5, 6, 7};
    const Possible recoveryOnly{0, 0, 0, 0, 0, 6, 0};
    const Possible checkInterception{1, 0, 0, 0, 5, 0, 0};
    const Possible none{};
    // Each team has its own list per period. For example, Essoreurs in period 1 returns 3 with
    // every kind possible, so DOZ heads that list; with DOZ and the others gone but OOR, RCVR and
    // penalty left, it returns 7.
    const std::vector<PriorityCase> cases{
        {tokens::EtourdisInfame, 1, all, 1},
        {tokens::EtourdisInfame, 1, noCheck, 5}, // "ITCP" before "DNZ"
        {tokens::EtourdisInfame, 2, all, 2},
        {tokens::EtourdisInfame, 2, Possible{1, 0, 0, 0, 5, 6, 7}, 7}, // penalty before "RCVR"
        {tokens::VasksJouteurs, 1, all, 1},
        {tokens::VasksJouteurs, 1, noCheck, 4}, // "OOR" second
        {tokens::VasksJouteurs, 2, Possible{1, 2, 3, 0, 5, 6, 7}, 7},
        {tokens::VasksJouteurs, 2, checkInterception, 0}, // neither in its list
        {tokens::RailleursRuse, 1, all, 7},               // penalty first
        {tokens::RailleursRuse, 1, checkInterception, 0},
        {tokens::RailleursRuse, 2, all, 2},
        {tokens::RailleursRuse, 2, checkInterception, 5}, // "ITCP" before "CHK"
        {tokens::Essoreurs, 1, all, 3},                   // "DOZ" first
        {tokens::Essoreurs, 1, Possible{0, 0, 0, 4, 0, 6, 7}, 7},
        {tokens::Essoreurs, 2, all, 4},
        {tokens::Essoreurs, 2, Possible{1, 2, 3, 0, 5, 0, 7}, 0}, // only "OOR" and "RCVR"
        {tokens::Essoreurs, 2, recoveryOnly, 6},
        {tokens::Essoreurs, 1, none, 0},
    };
    for (const PriorityCase& c : cases) {
        const TeamStyle* team = teamStyle(c.team);
        ASSERT_NE(team, nullptr) << c.team;
        // priorityPick walks the team's list for the period and gives the stored position of the
        // first possible entry, or 0 when none is possible.
        EXPECT_EQ(priorityPick(*team, c.period, c.possible), c.position) << c.team << " period " << c.period;
    }
    // There must be as many styles as computer team names, each name must find one, and a name
    // outside the list finds none.
    EXPECT_EQ(teamStyles().size(), tokens::computerTeams.size());
    for (std::string_view name : tokens::computerTeams)
        EXPECT_NE(teamStyle(name), nullptr) << name;
    EXPECT_EQ(teamStyle("JOUEUR VOX"), nullptr);
}

struct PeriodCardCase {
    std::string what;
    std::string_view team;
    PeriodCardInput in;
    bool plays;
};

TEST(ComputerChoice, EachTeamPlaysItsPeriodCardOnItsOwnCondition) {
    // Builds an input with the period card held and the zone marker neutral, leaving
    // playerPenalised as constructed. Each case then sets the period, home or visiting, discards,
    // dealt count and both scores.
    const auto with = [](int period, bool home, int discards, int dealt, int computer, int player) {
        PeriodCardInput in;
        in.holdsPeriodCard = true;
        in.zoneMarker = ZoneMarker::neutral;
        in.periodNumber = period;
        in.home = home;
        in.computerDiscards = discards;
        in.dealtCount = dealt;
        in.computerScore = computer;
        in.playerScore = player;
        return in;
    };
    // Each of the three guard inputs differs from the same base input in one field only: the card
    // not held, the player penalised, or the marker offensive.
    PeriodCardInput noCard = with(1, true, 30, 100, 0, 0);
    noCard.holdsPeriodCard = false;
    PeriodCardInput penalised = with(1, true, 30, 100, 0, 0);
    penalised.playerPenalised = true;
    PeriodCardInput attacking = with(1, true, 30, 100, 0, 0);
    attacking.zoneMarker = ZoneMarker::offensive;
    // Adjacent rows fix the thresholds. Étourdis at home in period 2 plays from 70 dealt but not
    // at 69; Vasks at home in period 1 plays from 18 discards but not at 17. Essoreurs in period 2
    // plays level at 47 dealt, but not when behind, and not ahead at only 46 dealt.
    const std::vector<PeriodCardCase> cases{
        {"no period card held", tokens::EtourdisInfame, noCard, false},
        {"the player serves a penalty", tokens::EtourdisInfame, penalised, false},
        {"the puck in its offensive zone", tokens::EtourdisInfame, attacking, false},
        {"Étourdis, period 1, 10 discards", tokens::EtourdisInfame, with(1, true, 10, 0, 0, 0), false},
        {"Étourdis, period 1, 11 discards", tokens::EtourdisInfame, with(1, false, 11, 0, 0, 0), true},
        {"Étourdis, period 2 at home, 69 dealt", tokens::EtourdisInfame, with(2, true, 0, 69, 0, 0), false},
        {"Étourdis, period 2 at home, 70 dealt", tokens::EtourdisInfame, with(2, true, 0, 70, 0, 0), true},
        {"Étourdis, period 2 visiting, 47 dealt", tokens::EtourdisInfame, with(2, false, 0, 47, 0, 0), true},
        {"Vasks, period 1 at home, 17 discards", tokens::VasksJouteurs, with(1, true, 17, 0, 0, 0), false},
        {"Vasks, period 1 at home, 18 discards", tokens::VasksJouteurs, with(1, true, 18, 0, 0, 0), true},
        {"Vasks, period 1 visiting, 13 discards", tokens::VasksJouteurs, with(1, false, 13, 0, 0, 0), true},
        {"Vasks, period 2, level", tokens::VasksJouteurs, with(2, true, 0, 140, 2, 2), false},
        {"Vasks, period 2, ahead", tokens::VasksJouteurs, with(2, true, 0, 0, 3, 2), true},
        {"Railleurs, period 1 at home, 19 discards", tokens::RailleursRuse, with(1, true, 19, 0, 0, 0),
         false},
        {"Railleurs, period 1 visiting, 12 discards", tokens::RailleursRuse, with(1, false, 12, 0, 0, 0),
         true},
        {"Railleurs, period 2 at home, 55 dealt", tokens::RailleursRuse, with(2, true, 0, 55, 0, 0), true},
        {"Railleurs, period 2 visiting, 46 dealt", tokens::RailleursRuse, with(2, false, 0, 46, 0, 0), false},
        {"Essoreurs, period 1, 15 discards", tokens::Essoreurs, with(1, false, 15, 0, 0, 0), true},
        {"Essoreurs, period 2, level and 47 dealt", tokens::Essoreurs, with(2, true, 0, 47, 1, 1), true},
        {"Essoreurs, period 2, behind", tokens::Essoreurs, with(2, true, 0, 100, 0, 1), false},
        {"Essoreurs, period 2, ahead but 46 dealt", tokens::Essoreurs, with(2, true, 0, 46, 2, 1), false},
    };
    // teamStyle is dereferenced without a check; the priorities test asserts that every computer
    // team name has a style.
    for (const PeriodCardCase& c : cases)
        EXPECT_EQ(periodCardRuleHolds(*teamStyle(c.team), c.in), c.plays) << c.what;
}

// ---- the two-card plan --------------------------------------------------------------------------------

struct PlanCase {
    std::string what;
    CardRow hand;
    // Indexed 1..8 like the hand, with entry 0 unused.
    std::array<bool, 9> marks;
    std::string_view previous;
    TwoCardPlan plan;
};

// Sets only the given positions true; index 0 and all others stay false.
std::array<bool, 9> marked(std::initializer_list<int> positions) {
    std::array<bool, 9> m{};
    for (int p : positions)
        m[static_cast<std::size_t>(p)] = true;
    return m;
}

TEST(ComputerChoice, TheTwoCardPlanPlaysAFirstCardWhoseFollowUpIsInTheHand) {
    // Plans are {first, followUp} positions, and {} is the expected result when no plan is found.
    // In the first row, SLP at 1 is marked and SCRS at 3 follows it, giving {1, 3}. With BS in
    // place of SCRS nothing follows, even though position 3 is then marked.
    const std::vector<PlanCase> cases{
        {"a slap shot with a goal card to follow", rowOf({SLP, FO, SCRS, NZ}), marked({1, 4}), "NZ", {1, 3}},
        {"no follow-up in the hand", rowOf({SLP, FO, BS, NZ}), marked({1, 3, 4}), "NZ", {}},
        {"a lower candidate replaces a higher one",
         rowOf({BRK, WS, MN, CHK}),
         marked({1, 2, 3}),
         "NZ",
         {1, 2}},
        {"a hit post: a check, dump or recovery follows",
         rowOf({HP, DOZ, RCVR}),
         marked({1, 2}),
         "NZ",
         {1, 3}},
        {"a hit post after a penalty shot: only a face-off",
         rowOf({HP, DOZ, FO}),
         marked({1, 2}),
         "PST",
         {1, 3}},
        {"a hit post after a penalty shot, no face-off", rowOf({HP, CHK}), marked({1}), "PST", {}},
        {"a save: dump, face-off or pass", rowOf({SVE, PSS, CHK}), marked({1}), "NZ", {1, 2}},
        {"a save after a penalty shot: the face-off alone",
         rowOf({SVE, PSS, FO}),
         marked({1}),
         "PST",
         {1, 3}},
        // The list of "NZ" is padded with its first entry, which so wins over a later one.
        {"a neutral-zone rush padded with its dump", rowOf({NZ, PSS, DOZ}), marked({1}), "NZ", {1, 3}},
        {"the last position of a kind wins", rowOf({PTYCC, FO, CHK, FO}), marked({1}), "NZ", {1, 4}},
        {"a period card has no follow-up", rowOf({PRD, FO}), marked({1}), "NZ", {}},
    };
    for (const PlanCase& c : cases) {
        // previous is the code of the card played before. PST narrows what may follow HP and SVE
        // to the face-off, as the paired rows above show.
        const TwoCardPlan plan = planTwoCards(c.hand, c.marks, c.previous);
        EXPECT_EQ(plan.first, c.plan.first) << c.what;
        EXPECT_EQ(plan.followUp, c.plan.followUp) << c.what;
    }
    // These kinds may never open a plan; HP, which opens one above, is not among them.
    for (int n : {CHK, FO, ITCP, MP, PSS, RCVR})
        EXPECT_TRUE(neverFirstCard(n)) << n;
    EXPECT_FALSE(neverFirstCard(HP));
}

// ---- penalty avoidance --------------------------------------------------------------------------------

struct AvoidCase {
    std::string what;
    int played;
    bool byPlayer;
    int computer, player;
    std::deque<int> draws;
    bool avoided;
    // The expected contents of option entries 1 and 16 after the call.
    int entry1, entry2;
};

TEST(ComputerChoice, AfterThePlayersRushTheComputerSometimesAvoidsAPenalty) {
    // Options start as all PTYCC; avoiding rewrites entry 1 to CHK and entry 16 to CHK, or to OS
    // after OZ. The draw thresholds follow the score: trailing avoids on any draw, level avoids
    // from 6 (5 plays), ahead avoids from 4 (3 plays). The computer's own rush and a pass take no
    // draw.
    const std::vector<AvoidCase> cases{
        {"trailing after NZ: always", NZ, true, 0, 1, {1}, true, CHK, CHK},
        {"level after NZ, b 5: plays it", NZ, true, 1, 1, {5}, false, PTYCC, PTYCC},
        {"level after NZ, b 6: avoids", NZ, true, 1, 1, {6}, true, CHK, CHK},
        {"ahead after OZ, b 3: plays it", OZ, true, 2, 1, {3}, false, PTYCC, PTYCC},
        {"ahead after OZ, b 4: avoids, CHK then OS", OZ, true, 2, 1, {4}, true, CHK, OS},
        {"its own NZ: no draw", NZ, false, 0, 1, {}, false, PTYCC, PTYCC},
        {"after a pass: no draw", PSS, true, 0, 1, {}, false, PTYCC, PTYCC},
    };
    for (const AvoidCase& c : cases) {
        OptionList options = optionsOf({PTYCC});
        // Entries 2..16 are also PTYCC, so entry 16 shows whether the call rewrote the end of the
        // list.
        for (int i = 2; i <= 16; ++i)
            options[static_cast<std::size_t>(i)] = PTYCC;
        Scripted s{c.draws, {}};
        // The third field says a penalty is possible. It is true in every row here; the closing
        // check sets it false.
        PenaltyAvoidanceInput in{c.played, c.byPlayer, true, c.computer, c.player};
        const PenaltyAvoidance out = avoidPenalty(in, options, s.draw());
        EXPECT_EQ(out.avoided, c.avoided) << c.what;
        EXPECT_EQ(options[1], c.entry1) << c.what;
        EXPECT_EQ(options[16], c.entry2) << c.what;
        // Fails if a row scripts more draws than avoidPenalty takes, so each row pins the exact
        // number of draws.
        EXPECT_TRUE(s.values.empty()) << c.what << ": a scripted draw was not used";
    }
    // With no penalty possible nothing is drawn.
    OptionList options = optionsOf({CHK});
    Scripted none;
    EXPECT_FALSE(avoidPenalty({NZ, true, false, 0, 1}, options, none.draw()).avoided);
    // asked records every draw call, so an empty list proves that nothing was drawn.
    EXPECT_TRUE(none.asked.empty());
}

// ---- declining a face-off or an interception --------------------------------------------------------

struct DeclineCase {
    std::string what;
    Possible possible;
    bool rcvrAround, chkAround;
    int computer, player;
    std::deque<int> draws;
    bool declined;
    // Whether CHK and RCVR are still nonzero in the Possible after the call; a decline leaves
    // neither.
    bool chkLeft, rcvrLeft;
};

TEST(ComputerChoice, AFaceOffOrInterceptionOfThePlayersIsSometimesLeftUnanswered) {
    // CHK is possible at 1 and RCVR at 2. The call clears the fields it does not answer with,
    // which chkLeft and rcvrLeft check.
    const Possible chk{1, 0, 0, 0, 0, 0, 0}, rcvr{0, 0, 0, 0, 0, 2, 0}, both{1, 0, 0, 0, 0, 2, 0};
    // A lone check is declined on 5 and answered on 4. With a recovery held as well, the check is
    // answered without any draw. A lone recovery is declined on 4 and answered on 5. With both
    // possible and the score level, 4 keeps the check and 5 the recovery; when trailing, the
    // recovery is taken whatever the draw.
    const std::vector<DeclineCase> cases{
        {"a check alone, b 5: declined", chk, false, true, 0, 0, {5}, true, false, false},
        {"a check alone, b 4: answered", chk, false, true, 0, 0, {4}, false, true, false},
        {"a check, a recovery held: no draw", chk, true, true, 0, 0, {}, false, true, false},
        {"a recovery alone, b 4: declined", rcvr, true, false, 0, 0, {4}, true, false, false},
        {"a recovery alone, b 5: answered", rcvr, true, false, 0, 0, {5}, false, false, true},
        {"both, level, b 4: the check", both, true, true, 1, 1, {4}, false, true, false},
        {"both, level, b 5: the recovery", both, true, true, 1, 1, {5}, false, false, true},
        {"both, trailing: the recovery", both, true, true, 0, 1, {9}, false, false, true},
    };
    for (const DeclineCase& c : cases) {
        Possible p = c.possible;
        Scripted s{c.draws, {}};
        // FO is the played card. The true second field marks it as the player's; the closing check
        // passes false for the computer's own face-off.
        DeclineInput in{FO, true, c.rcvrAround, c.chkAround, c.computer, c.player};
        EXPECT_EQ(declineFaceOffOrInterception(in, p, s.draw()), c.declined) << c.what;
        EXPECT_EQ(p.CHK != 0, c.chkLeft) << c.what;
        EXPECT_EQ(p.RCVR != 0, c.rcvrLeft) << c.what;
        EXPECT_TRUE(s.values.empty()) << c.what;
    }
    // Its own face-off is always answered.
    Possible p = both;
    Scripted none;
    EXPECT_FALSE(declineFaceOffOrInterception({FO, false, true, true, 0, 0}, p, none.draw()));
    EXPECT_TRUE(none.asked.empty());
}

TEST(ComputerChoice, TheTeammatesDeclineByThePucksZone) {
    // Neutral declines at 6 but not 5, attacking at 4 but not 5, defending at 6 but not 7. These
    // pairs fix each boundary but say nothing of values further out.
    EXPECT_TRUE(matesDecline(ComputerZone::neutral, 6));
    EXPECT_FALSE(matesDecline(ComputerZone::neutral, 5));
    EXPECT_TRUE(matesDecline(ComputerZone::attacking, 4));
    EXPECT_FALSE(matesDecline(ComputerZone::attacking, 5));
    EXPECT_TRUE(matesDecline(ComputerZone::defending, 6));
    EXPECT_FALSE(matesDecline(ComputerZone::defending, 7));
}

TEST(ComputerChoice, ThePassStopRuleKeepsThePuckInTheOffensiveZone) {
    struct Case {
        std::string what;
        PassStopInput in;
        std::deque<int> draws;
        int count;
    };
    // The inputs are the card count, the previous code and the number of passes, and the result is
    // how many cards are played, 0 meaning a stop. One card after PSS draws once, stopping on 4
    // and playing on 5. Two passes after OZ draw once, stopping on 2 and playing on 3. After CHK
    // nothing is drawn.
    const std::vector<Case> cases{
        {"one card after a pass, n 4: stop", {1, PSS, 1}, {4}, 0},
        {"one card after a pass, n 5: play", {1, PSS, 1}, {5}, 1},
        {"one card after a shot: stop", {1, WS, 1}, {}, 0},
        {"two cards, one pass: play", {2, PSS, 1}, {}, 2},
        {"two cards, two passes, m 2: stop", {2, OZ, 2}, {2}, 0},
        {"two cards, two passes, m 3: play", {2, OZ, 2}, {3}, 2},
        {"two cards, two passes after a check: play", {2, CHK, 2}, {}, 2},
    };
    for (const Case& c : cases) {
        Scripted s{c.draws, {}};
        EXPECT_EQ(applyPassStop(c.in, s.draw()), c.count) << c.what;
        EXPECT_TRUE(s.values.empty()) << c.what;
    }
}

// ---- the puck's return --------------------------------------------------------------------------------

TEST(ComputerChoice, ThePuckComesBackWhereWhatSentItOutSays) {
    struct Case {
        std::string_view cause;
        PlaySide lastSide;
        std::string_view parity, path;
        bool left, centre, right;
    };
    // Each row gives the cause, the side that played last, the period's parity and a path. For RBD
    // by the player, odd parity returns left and even right; SLP by the computer is the reverse.
    // DNZ returns to the centre on either side, and Finis sets no flag.
    const std::vector<Case> cases{
        {"RBD", PlaySide::player, tokens::ODD, "", true, false, false},
        {"RBD", PlaySide::player, tokens::EVEN, "", false, false, true},
        {"SLP", PlaySide::computer, tokens::ODD, "", false, false, true},
        {"SLP", PlaySide::computer, tokens::EVEN, "", true, false, false},
        {"DNZ", PlaySide::player, tokens::ODD, "", false, true, false},
        {"DNZ", PlaySide::computer, tokens::EVEN, "", false, true, false},
        {"DOZ", PlaySide::player, tokens::ODD, "DOZBtm10to0", false, true, false},
        {"DOZ", PlaySide::player, tokens::ODD, "DOZ0to10tp", false, true, false},
        // A rimmed dump sets no flag here: the face-off's own circle decides.
        {"DOZ", PlaySide::player, tokens::ODD, "DOZciRght", false, false, false},
        {"Finis", PlaySide::player, tokens::ODD, "", false, false, false},
    };
    for (const Case& c : cases) {
        // typed turns each test string into the typed word that outOfRinkReturnFlags takes.
        const ReturnFlags f = outOfRinkReturnFlags(typed<OutOfRinkCause>(c.cause), c.lastSide, typed<PeriodParity>(c.parity), typed<PathName>(c.path));
        EXPECT_EQ(f.left, c.left) << c.cause << " " << c.lastSide << " " << c.parity << " " << c.path;
        EXPECT_EQ(f.centre, c.centre) << c.cause << " " << c.lastSide << " " << c.parity << " " << c.path;
        EXPECT_EQ(f.right, c.right) << c.cause << " " << c.lastSide << " " << c.parity << " " << c.path;
    }
}

} // namespace
} // namespace rondor::testing
