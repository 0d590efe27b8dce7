// The computer's discard: the choice as a table of rows (penalty cards, three
// of a kind, pairs by team and period, the quotas with the kinds already out
// of play and the two scan styles, the classes, the last resort), then the
// discard in the match: the slot, the wait on the card-slide timer, the pile
// and the books.

#include "core/discard_quotas.h"
#include "opponent/computer_discard.h"
#include "rink_play_fixture.h"

#include "platform/cue_names.h"

using namespace rondor;
using namespace rondor::computer_discard;
using rondor::testing::RinkPlay;

namespace {

// Marks a position already played, which is the value the discard itself writes into handNumbers.
constexpr int X = playedSlotMark;

// Quotas p1..p18, one value inside each range.
constexpr std::array<int, 18> baseQuotas{9, 7, 6, 5, 4, 2, 3, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3};

// The row goes into in.row[1..8]. Period 1 gets odd parity and any other period even. Every quota
// starts at baseQuotas, and kindCounts stay as constructed.
DiscardInput input(std::array<int, 8> row, std::string_view team = tokens::Essoreurs, int period = 1,
                   std::string_view style = tokens::TWOways, std::string_view last = tokens::na) {
    DiscardInput in;
    for (std::size_t k = 1; k <= 8; ++k)
        in.row[k] = row[k - 1];
    in.team = computerTeamOf(team);
    in.periodNumber = period;
    in.parity = period == 1 ? PeriodParity::odd : PeriodParity::even;
    // value() assumes that style is a known ComputerStyle token.
    in.playStyle = tokenValue<ComputerStyle>(style).value();
    in.lastDiscardCode = last;
    for (std::size_t i = 1; i <= 18; ++i)
        in.quotas[i] = baseQuotas[i - 1];
    return in;
}

// The kind's count brought to its quota: it is out of play for the quota step.
void spent(DiscardInput& in, int number) {
    // Sets the count equal to the quota. For example, FO is parameter 1, so its count becomes 9,
    // and a count equal to its quota is refused (see KindsAndTheirQuotas).
    const int p = discard_quotas::quotaParameter(number);
    in.kindCounts[static_cast<std::size_t>(kindCountEntry(number))] = in.quotas[static_cast<std::size_t>(p)];
}

struct Case {
    const char* what;
    DiscardInput in;
    // The expected 1-based row position, or 0 in the last-resort row, where the pick is left to a
    // draw.
    int position;
    Rule rule;
};

using namespace cards;

std::vector<Case> cases() {
    std::vector<Case> out;
    // Penalty cards are held at 2, 5 and 7; with three of them, every team in both periods
    // discards position 7.
    const std::array<int, 8> threePenalties{FO, PTYCC, PSS, CHK, PTYHK, RCVR, PTYTRP, BS};
    for (std::string_view team : tokens::computerTeams)
        for (int period : {1, 2})
            out.push_back({"three penalty cards: the highest-placed goes, whatever the team",
                           input(threePenalties, team, period), 7, Rule::penaltyCards});

    // Penalty cards sit at 1 and 4. Four rows discard position 4, while Essoreurs in period 1 and
    // Vasks in period 2 fall through to the quota step, taking FO at 6 and PSS at 2.
    const std::array<int, 8> twoPenalties{PTYCC, PSS, CHK, PTYHK, RCVR, FO, BS, WS};
    out.push_back({"two penalty cards, Essoreurs, period 1: the quota step (FO first in ODD two-ways)",
                   input(twoPenalties, tokens::Essoreurs, 1), 6, Rule::quota});
    out.push_back({"two penalty cards, Étourdis, period 1", input(twoPenalties, tokens::EtourdisInfame, 1), 4,
                   Rule::penaltyCards});
    out.push_back({"two penalty cards, Vasks, period 1", input(twoPenalties, tokens::VasksJouteurs, 1), 4,
                   Rule::penaltyCards});
    out.push_back({"two penalty cards, Essoreurs, period 2", input(twoPenalties, tokens::Essoreurs, 2), 4,
                   Rule::penaltyCards});
    out.push_back({"two penalty cards, Railleurs, period 2", input(twoPenalties, tokens::RailleursRuse, 2), 4,
                   Rule::penaltyCards});
    out.push_back({"two penalty cards, Vasks, period 2: the quota step (positions first in EVEN)",
                   input(twoPenalties, tokens::VasksJouteurs, 2), 2, Rule::quota});

    // PSS at 1 and 3 is only a pair. FO at 2, 4 and 6 makes three, so the first of them, position
    // 2, goes.
    out.push_back({"three of a kind: the first of the three", input({PSS, FO, PSS, FO, WS, FO, BS, SLP}), 2,
                   Rule::threeOfAKind});
    // Counted from position 1, CHK appears at 1, 2 and 6, so position 1 goes before the RCVR
    // triple at 3..5 is reached.
    out.push_back({"three of a kind counted afresh from each position",
                   input({CHK, CHK, RCVR, RCVR, RCVR, CHK, BS, SLP}), 1, Rule::threeOfAKind});
    // Three X positions must not count as three of a kind; the quota step then takes BS at 5.
    out.push_back(
        {"played positions are never a pair", input({X, X, X, OZ, BS, SLP, WS, OOR}), 5, Rule::quota});

    const std::array<int, 8> fivePair{BS, FO, OZ, SLP, FO, WS, ICG, OOR};
    out.push_back({"a pair of FO, Railleurs, period 1: the first of the pair",
                   input(fivePair, tokens::RailleursRuse, 1), 2, Rule::otherPair});
    // With FO as the last discard, the FO pair at 2 and 5 is passed over, and the quota step takes
    // BS at 1.
    out.push_back({"the same pair right after a FO discard: not again; the quota step",
                   input(fivePair, tokens::RailleursRuse, 1, tokens::TWOways, "FO"), 1, Rule::quota});

    // CHK is paired at 3 and 6. Railleurs in period 1 and Étourdis in period 2 throw 3; Étourdis
    // in period 1 keeps the pair, and the quota step takes FO at 2.
    const std::array<int, 8> checkPair{BS, FO, CHK, SLP, WS, CHK, OZ, PSS};
    out.push_back({"a pair of CHK, Railleurs, period 1: thrown", input(checkPair, tokens::RailleursRuse, 1),
                   3, Rule::protectedPair});
    out.push_back({"a pair of CHK, Étourdis, period 1: kept", input(checkPair, tokens::EtourdisInfame, 1), 2,
                   Rule::quota});
    out.push_back({"a pair of CHK, Étourdis, period 2: thrown", input(checkPair, tokens::EtourdisInfame, 2),
                   3, Rule::protectedPair});
    // OOR is paired at 3 and 6, thrown by Essoreurs and kept by Vasks, both in period 1.
    const std::array<int, 8> outPair{BS, FO, OOR, SLP, WS, OOR, OZ, PSS};
    out.push_back({"a pair of OOR, Essoreurs, period 1: thrown", input(outPair, tokens::Essoreurs, 1), 3,
                   Rule::protectedPair});
    out.push_back(
        {"a pair of OOR, Vasks, period 1: kept", input(outPair, tokens::VasksJouteurs, 1), 2, Rule::quota});
    out.push_back({"a pair of RCVR is never thrown as a pair",
                   input({BS, FO, RCVR, SLP, WS, RCVR, OZ, PSS}, tokens::Essoreurs, 2), 1, Rule::quota});

    // SLP 1, ICG 2, PSS 3, FO 4, WS 5, CHK 6, OZ 7, RBD 8. Odd two-ways takes FO at 4, odd one-way
    // takes PSS at 3 from its kind list, and even takes position 1 in either style.
    const std::array<int, 8> mixed{SLP, ICG, PSS, FO, WS, CHK, OZ, RBD};
    out.push_back({"ODD, two ways: an allowed FO first", input(mixed, tokens::Essoreurs, 1), 4, Rule::quota});
    out.push_back({"ODD, one way: the kind list (PSS before SLP)",
                   input(mixed, tokens::Essoreurs, 1, tokens::ONEway), 3, Rule::quota});
    out.push_back({"EVEN, one way: the lowest position of any allowed kind",
                   input(mixed, tokens::Essoreurs, 2, tokens::ONEway), 1, Rule::quota});
    out.push_back({"EVEN, two ways: positions first too", input(mixed, tokens::Essoreurs, 2, tokens::TWOways),
                   1, Rule::quota});
    {
        DiscardInput in = input(mixed, tokens::Essoreurs, 1);
        // The same input is reused, so the second case has both FO and PSS spent.
        spent(in, FO);
        out.push_back({"FO out of play up to its quota: the kind list", in, 3, Rule::quota});
        spent(in, PSS);
        out.push_back(
            {"FO and PSS out of play: the next kind held (CHK before WS, SLP)", in, 6, Rule::quota});
    }
    {
        DiscardInput in = input(mixed, tokens::Essoreurs, 2, tokens::ONEway);
        spent(in, SLP);
        out.push_back({"EVEN: SLP out of play, the next position (ICG)", in, 2, Rule::quota});
        // ICG's count is 0, but quota entry 12 set to 0 must still keep ICG, so the quota step
        // moves on to PSS at 3.
        in.kindCounts[static_cast<std::size_t>(kindCountEntry(ICG))] = 0;
        in.quotas[12] = 0;
        out.push_back({"a quota of 0 keeps the kind", in, 3, Rule::quota});
    }
    {
        DiscardInput in = input({DOZ, WS, X, X, X, X, X, X}, tokens::Essoreurs, 2, tokens::ONEway);
        out.push_back({"DOZ while none is out of play", in, 1, Rule::quota});
        // A single DOZ out of play is enough to keep the held DOZ, so WS at 2 goes instead.
        in.kindCounts[static_cast<std::size_t>(kindCountEntry(DOZ))] = 1;
        out.push_back({"DOZ once one is out of play: kept", in, 2, Rule::quota});
    }
    {
        DiscardInput in = input({BS, TLP, X, X, X, X, X, X}, tokens::Essoreurs, 2, tokens::ONEway);
        spent(in, BS);
        // BS is spent, so TLP at 2 is the only candidate; a count of 200 still lets it go because
        // TLP has no quota.
        in.kindCounts[static_cast<std::size_t>(kindCountEntry(TLP))] = 200;
        out.push_back({"TLP has no quota", in, 2, Rule::quota});
        in.lastDiscardCode = "TLP";
        out.push_back({"TLP right after a TLP discard: only its class takes it", in, 2, Rule::classA});
    }
    {
        // Every held kind is spent, so the quota step finds nothing. Class B's order tries 6, 1
        // and 3 and stops at 8, the first position in that order it takes.
        DiscardInput in = input({BS, CHK, OZ, OOR, FO, SLP, WS, PSS}, tokens::Essoreurs, 2, tokens::ONEway);
        for (int n : {BS, CHK, OZ, OOR, FO, SLP, WS, PSS})
            spent(in, n);
        out.push_back({"all out of play: class B in its order 6, 1, 3, 8 …", in, 8, Rule::classB});
    }
    {
        // Class A's order tries 7 (played), 1 (the period card) and 3 (SCRS) before it takes HP at
        // 6.
        DiscardInput in = input({PRD, MN, SCRS, X, X, HP, X, X}, tokens::Essoreurs, 2, tokens::ONEway);
        spent(in, SCRS);
        out.push_back(
            {"class A in its order 7, 1, 3, 6, 8, 4, 2, 5; never the period card", in, 6, Rule::classA});
    }
    {
        // Here class C's order passes 6 (played) and 1 (the period card) and takes SCRS at 3.
        DiscardInput in = input({PRD, DS, SCRS, X, X, X, X, X}, tokens::Essoreurs, 2, tokens::ONEway);
        spent(in, SCRS);
        spent(in, DS);
        out.push_back({"class C in its order 6, 1, 3 …", in, 3, Rule::classC});
    }
    {
        // With Vasks in period 1, one-way, all held kinds are spent and none belongs to a class,
        // so the choice reports lastResort with position 0.
        DiscardInput in = input({BS, OZ, OOR, SLP, WS, OOR, X, X}, tokens::VasksJouteurs, 1, tokens::ONEway);
        for (int n : {BS, OZ, OOR, SLP, WS})
            spent(in, n);
        out.push_back({"only kinds of no class, all out of play: the last resort", in, 0, Rule::lastResort});
    }
    return out;
}

TEST(ComputerDiscardChoice, TableOfRows) {
    for (const Case& c : cases()) {
        const DiscardChoice got = chooseComputerDiscard(c.in);
        EXPECT_EQ(got.position, c.position) << c.what;
        EXPECT_EQ(got.rule, c.rule) << c.what;
    }
}

TEST(ComputerDiscardChoice, LastResortDrawsAmongHeldPositions) {
    // Index 0 is unused. The held positions are 2, 4 and 7, and lastResortPosition(row, k) gives
    // the k-th of them in order; X and 0 do not count as held.
    const std::array<int, 9> row{0, X, BS, X, OZ, X, X, PRD, X};
    EXPECT_EQ(cardsInRow(row), 3);
    EXPECT_EQ(lastResortPosition(row, 1), 2);
    EXPECT_EQ(lastResortPosition(row, 2), 4);
    EXPECT_EQ(lastResortPosition(row, 3), 7);
    // An all-zero row holds no cards.
    EXPECT_EQ(cardsInRow({}), 0);
}

TEST(DiscardQuotas, KindsAndTheirQuotas) {
    // 27 kind-count entries and 18 quota parameters, both 1-based.
    OneBased<ByteCounter, 27> counts{};
    OneBased<ByteCounter, 18> quotas{};
    for (std::size_t i = 1; i <= 18; ++i)
        quotas[i] = baseQuotas[i - 1];
    // The kinds no quota ever lets go.
    for (int n : std::initializer_list<int>{HP, MN, PST, PTYCC, PRD, RBD, SVE, WA, 0, 66})
        EXPECT_FALSE(discard_quotas::quotaAllows(n, counts, quotas)) << n;
    // FO, SCRS and MP map to parameters 1, 18 and 17.
    EXPECT_EQ(discard_quotas::quotaParameter(FO), 1);
    EXPECT_EQ(discard_quotas::quotaParameter(SCRS), 18);
    EXPECT_EQ(discard_quotas::quotaParameter(MP), 17);
    // PSS is allowed at count 6 and refused at 7, so its quota here is 7, the only 7 in
    // baseQuotas, at parameter 2.
    counts[static_cast<std::size_t>(kindCountEntry(PSS))] = 6;
    EXPECT_TRUE(discard_quotas::quotaAllows(PSS, counts, quotas));
    counts[static_cast<std::size_t>(kindCountEntry(PSS))] = 7;
    EXPECT_FALSE(discard_quotas::quotaAllows(PSS, counts, quotas));
}

// ---- the discard in the match ------------------------------------------------------------

class ComputerDiscardPlay : public RinkPlay {
  protected:
    // Sets up the computer's turn with two-ways as both the drawn style and the profile style, PSS
    // as the card the player last played, and the profile's quotas at baseQuotas.
    void SetUp() override {
        RinkPlay::SetUp();
        setTurnForSituation(r().turnSide, PlaySide::computer);
        r().computerStyleDraw = ComputerStyle::twoWays;
        p().computerPlayStyle = ComputerStyle::twoWays;
        r().playedCardCode = "PSS";
        r().playedCardSide = PlaySide::player;
        for (std::size_t i = 1; i <= 18; ++i)
            p().computerStyleParams[i] = baseQuotas[i - 1];
    }
    // Writes eight cards into consecutive slots from firstSlot, keeping handNumbers and handCodes
    // in step. The hand uses slots 9..16 and the teammates' row 25..32.
    void hold(int firstSlot, std::array<int, 8> numbers) {
        for (int k = 0; k < 8; ++k) {
            const auto slot = static_cast<std::size_t>(firstSlot + k);
            r().handNumbers[slot] = numbers[static_cast<std::size_t>(k)];
            r().handCodes[slot] = std::string(codeOfCardNumber(numbers[static_cast<std::size_t>(k)]));
        }
    }
    ComputerDiscard& discard() { return rink->computerDiscard(); }
    // The card-slide timer; the discard completes only when it expires.
    const Timer& slide() { return ctx().timer(RinkTimer::TimerSzeCrdA); }
};

TEST_F(ComputerDiscardPlay, FromTheHandShownOnTheSlideTimerThenBooked) {
    hold(9, {SLP, ICG, PSS, FO, WS, CHK, OZ, RBD});
    const int before = r().kindCounts[static_cast<std::size_t>(kindCountEntry(FO))];
    // The same row and style as the odd two-ways table row, so FO at position 4 is expected.
    discard().ComputerDiscardHand();

    // FO at position 4 (slot 12) goes, face down for a while.
    EXPECT_EQ(r().handNumbers[12], playedSlotMark);
    EXPECT_TRUE(r().computerSlotUsed[4]);
    EXPECT_TRUE(r().discardPending);
    EXPECT_TRUE(r().computerStepStarted);
    EXPECT_TRUE(r().computerActed);
    EXPECT_EQ(r().lastDiscardCode, "FO");
    EXPECT_EQ(tokenText(r().discardMarker), "BURNcardC");
    ASSERT_TRUE(slide().running());
    // Fast-game intervals; the slow-game test below accepts 1000, 1500 or 2000 instead.
    EXPECT_TRUE(slide().interval() == 700 || slide().interval() == 1000 || slide().interval() == 1200)
        << slide().interval(); // the fast game
    // The pile picture stays empty until the slide timer fires.
    EXPECT_TRUE(rink->control("ImgDscrd").picture().empty());

    // Advancing the fixture's clock by the interval fires the slide timer and finishes the
    // discard.
    clock.advance(slide().interval());
    // The pile shows it; the books count it; the player plays.
    EXPECT_FALSE(slide().running());
    EXPECT_EQ(rink->control("ImgDscrd").picture(), rink->control("PicDBrastru").picture());
    EXPECT_FALSE(rink->control("ImgDscrd").picture().empty());
    const auto played = cues();
    EXPECT_NE(std::find(played.begin(), played.end(), std::string(cues::VskDscrd)), played.end());
    // The kind count and computerLastDiscardCode change only after the slide, whereas
    // lastDiscardCode was already set when the card was taken.
    EXPECT_EQ(r().kindCounts[static_cast<std::size_t>(kindCountEntry(FO))], before + 1);
    EXPECT_EQ(r().computerLastDiscardCode, "FO");
    EXPECT_EQ(p().computerDiscards, 1);
    EXPECT_FALSE(r().discardPending);
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_FALSE(r().computerStepStarted);
}

TEST_F(ComputerDiscardPlay, FromTheTeammatesRow) {
    // Slow game, so the slide interval comes from the longer set.
    p().fastGame = false;
    hold(9, {SLP, ICG, PSS, FO, WS, CHK, OZ, RBD});
    hold(25, {X, X, BS, X, PSS, X, X, X});
    discard().ComputerDiscardMates();
    EXPECT_EQ(r().handNumbers[29], playedSlotMark); // PSS, position 5 of the row
    // computerSlotUsed numbers the hand 1..8 and the teammates' row 9..16, so slot 29, position 5
    // of the row, is entry 13.
    EXPECT_TRUE(r().computerSlotUsed[13]);
    EXPECT_EQ(r().handNumbers[12], FO); // the hand is untouched
    EXPECT_TRUE(slide().interval() == 1000 || slide().interval() == 1500 || slide().interval() == 2000);
}

TEST_F(ComputerDiscardPlay, APeriodCardThrownByTheLastResortCountsNoKind) {
    hold(9, {X, X, PRD, X, X, X, X, X});
    // A copy of all kind counts, compared whole after the slide.
    const auto counts = r().kindCounts;
    discard().ComputerDiscardHand();
    // Only position 3 holds a card, so the last resort must take PRD at slot 11.
    EXPECT_EQ(r().handNumbers[11], playedSlotMark);
    clock.advance(slide().interval());
    EXPECT_EQ(r().kindCounts, counts);
    // The period's discard count still rises even though no kind count does.
    EXPECT_EQ(r().discardsInPeriod, 1);
    EXPECT_EQ(r().turnSide, PlaySide::player);
}

TEST_F(ComputerDiscardPlay, ThreeOfAKindRemembersItsCodeAtOnce) {
    hold(9, {CHK, SLP, CHK, BS, CHK, WS, OZ, ICG});
    discard().ComputerDiscardHand();
    EXPECT_EQ(r().handNumbers[9], playedSlotMark);
    // Three of a kind sets computerLastDiscardCode at once, unlike the FO discard above, which
    // sets it only after the slide.
    EXPECT_EQ(r().computerLastDiscardCode, "CHK");
}

TEST_F(ComputerDiscardPlay, AlternatingStyleIsDrawnAtEveryDiscard) {
    // With alternate drawn and no profile style set, the discard must store one of the two
    // concrete styles in the profile.
    r().computerStyleDraw = ComputerStyle::alternate;
    p().computerPlayStyle = ComputerStyle::none;
    hold(9, {SLP, ICG, PSS, FO, WS, CHK, OZ, RBD});
    discard().ComputerDiscardHand();
    EXPECT_TRUE(p().computerPlayStyle == ComputerStyle::oneWay ||
                p().computerPlayStyle == ComputerStyle::twoWays);
}

TEST_F(ComputerDiscardPlay, NothingOnThePlayersTurn) {
    // On the player's turn the hand is left as it is, nothing is pending and the slide timer never
    // starts.
    setTurnForSituation(r().turnSide, PlaySide::player);
    hold(9, {SLP, ICG, PSS, FO, WS, CHK, OZ, RBD});
    discard().ComputerDiscardHand();
    EXPECT_EQ(r().handNumbers[12], FO);
    EXPECT_FALSE(r().discardPending);
    EXPECT_FALSE(slide().running());
}

} // namespace
