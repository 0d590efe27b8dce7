// What follows a discard: the books of the discarded cards, the stall rule as
// sequences of discards, who is penalised, and the stall penalty's draws.

#include "core/rink_layout.h"
#include "core/discards.h"
#include "core/game_clock.h"
#include "counting_turns.h"
#include "rink_play_fixture.h"

#include "platform/cue_names.h"
#include "typed_words.h"

using namespace rondor;
using rondor::testing::RinkPlay;

namespace {

// The penalties, as the stall rule calls them.
struct PenaltyRecorder final : PenaltyPort {
    // A Call keeps what startBenchPenalty saw at the moment of the call: name, points, the
    // penaltyState token text and the turn side.
    struct Call {
        std::string name;
        double points;
        std::string penaltyState;
        PlaySide turnSide;
    };
    std::vector<Call> calls;
    // The recorder dereferences rink on each call, so it must be set before any penalty starts;
    // SetUp sets it. Every other override does nothing or returns false, so a recorded call is the
    // only trace the stall rule leaves through this port.
    RinkState* rink = nullptr;
    bool servesPenalties() const override { return false; }
    void RunPenaltyStep() override {}
    void stopPenaltyShow() override {}
    bool CallPenalty() override { return false; }
    void startBenchPenalty(const BenchPenalty& p) override {
        calls.push_back(
            {std::string(p.name), p.points, std::string(tokenText(rink->penaltyState)), rink->turnSide});
    }
    void endPenalty() override {}
    bool passPenalisedTurn() override { return false; }
};

// RinkPlay::SetUp must run first so r() and ctx() exist. The counting turns and the recorder are
// then wired in and pointed at the same rink state, and the recorded calls are emptied for each
// test.
class DiscardsTest : public RinkPlay {
  protected:
    rondor::testing::CountingTurns turns;
    PenaltyRecorder penalties;

    void SetUp() override {
        RinkPlay::SetUp();
        ctx().wiring.turn = &turns;
        turns.rink = &r();
        ctx().wiring.penalties = &penalties;
        penalties.rink = &r();
        penalties.calls.clear();
        // A limit of 8 is what the sequence cases count against. A stall penalty redraws it, to
        // between 8 and 13 in the tests below.
        r().stallLimit = 8;
        p().periodParity = PeriodParity::odd;
    }

    // A card in play, played by a side (the player, the computer, or none).
    void inPlay(std::string_view code, PlaySide side, std::string_view zone = tokens::NEUTzone) {
        // Sets the card in play, who played it and the puck zone, the inputs the stall rule and
        // the penalty draws read. The zone defaults to the neutral zone.
        r().playedCardCode = std::string(code);
        r().playedCardSide = side;
        r().puckZone = typed<PuckZone>(zone);
    }
    // A discard of `code` by a side, as its discard leaves the match before the clock's step.
    void discard(bool computer, std::string_view code = "WA") {
        // Fills the pending-discard fields as a real discard would, then runs one clock step. That
        // step is where the books, the turn hand-over and the stall rule act, so each call is one
        // whole discard.
        r().discardPending = true;
        r().discardMarker = computer ? DiscardMarker::computer : DiscardMarker::player;
        r().lastDiscardCode = std::string(code);
        ctx().clock().RunClockStep();
    }
    // A card resolved by the resolution (the tallies move).
    void resolveOne() { p().resolutionTallies[2] += 1; }
    // Cards in a side's hand (slots 1..8 the player's, 9..16 the computer's).
    void hold(int firstSlot, std::initializer_list<int> numbers) {
        // Writes the numbers into consecutive slots from firstSlot. Eight numbers from slot 1 fill
        // the player's hand, and from slot 9 the computer's.
        int slot = firstSlot;
        for (int n : numbers)
            r().handNumbers[static_cast<std::size_t>(slot++)] = n;
    }
};

// ---- the books -------------------------------------------------------------------------------

TEST_F(DiscardsTest, ADiscardIsCountedByItsKindAndHandsTheTurnOn) {
    // entry is the kindCounts index, 1..27, that the discard moves; 0 means none. Summing all 27
    // entries against expected shows that no other entry moves.
    struct Books {
        const char* what;
        bool computer;
        const char* code;
        int entry;    // the kindCounts entry that moves (0: none)
        int expected; // its value after the discard
    };
    const std::vector<Books> books{
        {"the player's wrap-around", false, "WA", 26, 1},
        {"the computer's check", true, "CHK", 3, 1},
        {"a penalty card counts with the six", false, "PTYRGH", 19, 1},
        {"the penalty shot is set to 1, not added to", true, "PST", 18, 1},
        {"the period card has no entry", false, "PRD", 0, 0},
    };
    for (const Books& b : books) {
        SCOPED_TRACE(b.what);
        restart();
        turns.handOvers = 0;
        // PST is preset to 3 so set and add differ: adding would give 4, setting gives the
        // expected 1.
        if (b.entry) r().kindCounts[static_cast<std::size_t>(b.entry)] = b.code == std::string("PST") ? 3 : 0;
        setTurnForSituation(r().turnSide, b.computer ? PlaySide::computer : PlaySide::player);
        r().cardsPlayedThisTurn = 2;
        r().optionsReady = 1;
        r().computerTurnArmed = true;
        r().computerStepStarted = b.computer;
        // computerDiscards lives on the period state and moves only for the computer's discards.
        const int discardsBefore = p().computerDiscards;

        discard(b.computer, b.code);

        if (b.entry) {
            EXPECT_EQ(r().kindCounts[static_cast<std::size_t>(b.entry)], b.expected);
        }
        int total = 0;
        for (int i = 1; i <= 27; ++i)
            total += r().kindCounts[static_cast<std::size_t>(i)];
        EXPECT_EQ(total, b.entry ? b.expected : 0);
        EXPECT_EQ(r().discardsInPeriod, 1);
        EXPECT_EQ(p().computerDiscards, discardsBefore + (b.computer ? 1 : 0));
        // The discarder's own last-discard code keeps the code, while the shared lastDiscardCode
        // is reset to tokens::none.
        EXPECT_EQ(b.computer ? r().computerLastDiscardCode : r().playerLastDiscardCode, b.code);
        EXPECT_FALSE(r().discardPending);
        EXPECT_EQ(r().lastDiscardCode, tokens::none);
        EXPECT_EQ(tokenText(r().discardMarker), tokens::na);
        EXPECT_EQ(r().optionsReady, 0);
        EXPECT_EQ(r().cardsPlayedThisTurn, 0);
        EXPECT_FALSE(r().computerTurnArmed);
        // The other side of the discarder plays; a computer's turn ends whole.
        EXPECT_EQ(r().turnSide, b.computer ? PlaySide::player : PlaySide::computer);
        if (b.computer) {
            EXPECT_FALSE(r().computerStepStarted);
        }
        EXPECT_EQ(turns.handOvers, 1);
        // Each discard case expects the clock step to leave clockUnits at 119.
        EXPECT_EQ(r().clockUnits, 119);
        EXPECT_TRUE(rink->control("ImgDscrd").visible());
    }
}

// ---- the stall rule ----------------------------------------------------------------------------

// One event of a sequence.
enum class Ev { playerDiscards, computerDiscards, resolved, newCard, penaltyOn, penaltyOff };

struct StallCase {
    const char* what;
    const char* card; // in play
    PlaySide side;    // who played it
    std::vector<Ev> events;
    int count;            // stallCount at the end
    const char* punished; // penaltyState at the call; "" for no call
};

// Builds n copies of one event, to be joined with operator+ into a case's sequence.
std::vector<Ev> repeat(Ev e, int n) {
    return std::vector<Ev>(static_cast<std::size_t>(n), e);
}
// a is taken by value, so each join builds a new vector and leaves its operands as they were.
std::vector<Ev> operator+(std::vector<Ev> a, const std::vector<Ev>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// playedCardNumber is set from the case while the code stays "FO". With the face-off card,
// TimerPTY2 runs and no hand-over happens at once. With a penalty card, no drop runs and the
// hand-over happens at once. Either way the turn goes to the computer.
TEST_F(DiscardsTest, ADiscardDuringAFaceOffStillToBeDroppedHandsTheTurnOnOnce) {
    // The face-off at a neutral-zone dot waits for its drop. With the face-off
    // card in play the drop runs and its end hands over; after a penalty the
    // face-off card is still to be played, no drop runs, and the discard
    // hands over at once.
    struct Case {
        const char* what;
        int cardInPlay;
        int handOversAtOnce;
        bool dropRuns;
    };
    const Case cases[] = {
        {"the face-off card in play", cards::FO, 0, true},
        {"a penalty card in play", cards::PTYCC, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        turns.handOvers = 0;
        inPlay("FO", PlaySide::computer);
        r().playedCardNumber = static_cast<std::int16_t>(c.cardInPlay);
        r().faceOffSpot = FaceOffSpot::neutralTopLeft;
        setFaceOffUnderWay(*rink, r(), true);
        rink->control("ShpePuckMid").setTop(840);
        setTurnForSituation(r().turnSide, PlaySide::player);
        r().cardsPlayedThisTurn = 0;
        discard(false);
        EXPECT_EQ(r().turnSide, PlaySide::computer);
        EXPECT_EQ(turns.handOvers, c.handOversAtOnce);
        EXPECT_EQ(rink->timer("TimerPTY2").enabled(), c.dropRuns);
    }
}

// Worked counts: 9 discards reach the limit, call and reset to 0. Five discards give 4, a resolve
// starts again, four more give 3. Seven give 6, the penalty clears it, and three after it give 3.
// NZCI passes 8 without a call.
TEST_F(DiscardsTest, SequencesOfDiscardsAndWhoIsPenalised) {
    using E = Ev;
    // The first discard on a card only records it; each later one on the same
    // card with nothing resolved counts. The limit is 8.
    const std::vector<StallCase> cases{
        {"eight discards after the first", "CHK", PlaySide::computer, repeat(E::playerDiscards, 8), 7, ""},
        {"the ninth reaches the limit: the player holds an answer", "CHK", PlaySide::computer,
         repeat(E::playerDiscards, 9), 0, "pyrPunis"},
        {"both sides discarding count alike", "WS", PlaySide::player,
         repeat(E::playerDiscards, 4) + repeat(E::computerDiscards, 5), 0, "comPunis"},
        {"a card resolved in between starts again", "CHK", PlaySide::computer,
         repeat(E::playerDiscards, 5) + std::vector<Ev>{E::resolved} + repeat(E::playerDiscards, 4), 3, ""},
        {"two discards with a card resolved between do not count",
         "CHK",
         PlaySide::computer,
         {E::playerDiscards, E::resolved, E::playerDiscards},
         0,
         ""},
        {"another card in play starts again", "CHK", PlaySide::computer,
         repeat(E::playerDiscards, 6) + std::vector<Ev>{E::newCard} + repeat(E::playerDiscards, 3), 2, ""},
        {"discards during a penalty never count", "CHK", PlaySide::computer,
         std::vector<Ev>{E::penaltyOn} + repeat(E::playerDiscards, 12), 0, ""},
        {"a penalty clears the count; after it the count starts again", "CHK", PlaySide::computer,
         repeat(E::playerDiscards, 7) + std::vector<Ev>{E::penaltyOn, E::playerDiscards, E::penaltyOff} +
             repeat(E::playerDiscards, 3),
         3, ""},
        {"with the penalty shot in play discards never count", "PST", PlaySide::player,
         repeat(E::computerDiscards, 12), 0, ""},
        {"the player's card, the computer holds an answer: the computer", "WS", PlaySide::player,
         repeat(E::computerDiscards, 9), 0, "comPunis"},
        {"the player's card, the computer holds none: the player", "FO", PlaySide::player,
         repeat(E::computerDiscards, 9), 0, "pyrPunis"},
        {"the computer's card, the player holds none: the computer", "MP", PlaySide::computer,
         repeat(E::playerDiscards, 9), 0, "comPunis"},
        {"the opening face-off, played by nobody, names nobody", "NZCI", PlaySide::none, repeat(E::playerDiscards, 12),
         11, ""},
    };
    for (const StallCase& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // The player holds a check and a rebound; the computer a save and a slap shot.
        hold(1, {13, 36, 27, 27, 27, 27, 27, 27});
        hold(9, {38, 40, 27, 27, 27, 27, 27, 27});
        inPlay(c.card, c.side);
        // state holds the expected penaltyState text and starts at finiPuni. Until a call is
        // recorded, each event must leave penaltyState as the events set it.
        std::string state(tokens::finiPuni);
        r().penaltyState = tokenValue<PenaltyState>(state).value();
        for (Ev e : c.events) {
            switch (e) {
            case E::playerDiscards:
                discard(false);
                break;
            case E::computerDiscards:
                discard(true);
                break;
            case E::resolved:
                resolveOne();
                break;
            case E::newCard:
                inPlay("RCVR", c.side);
                break;
            case E::penaltyOn:
                state = tokens::comPunis;
                r().penaltyState = tokenValue<PenaltyState>(state).value();
                break;
            case E::penaltyOff:
                state = tokens::finiPuni;
                r().penaltyState = tokenValue<PenaltyState>(state).value();
                break;
            }
            // An ordinary discard never names a penalised side.
            if (penalties.calls.empty()) {
                EXPECT_EQ(tokenText(r().penaltyState), state) << "after event " << static_cast<int>(e);
            }
        }
        EXPECT_EQ(r().stallCount, c.count);
        // A call is recorded exactly once, with the punished side's penaltyState at that moment.
        // It sets stallPenaltyCalled and the Ptygive time marker.
        if (std::string(c.punished).empty()) {
            EXPECT_TRUE(penalties.calls.empty());
            EXPECT_FALSE(r().stallPenaltyCalled);
        } else {
            ASSERT_EQ(penalties.calls.size(), 1u);
            EXPECT_EQ(penalties.calls[0].penaltyState, c.punished);
            EXPECT_TRUE(r().stallPenaltyCalled);
            EXPECT_EQ(tokenText(r().penaltyTimeMarker), tokens::Ptygive);
        }
    }
}

// The first eight discards bring the count to 7 with no call; the ninth calls. The turn side at
// the call is already the computer's, yet no hand-over was counted.
TEST_F(DiscardsTest, TheStallPenaltyLeavesOnlyTheFaceOffAndPassesTheTurnWithoutAHandOver) {
    hold(1, {13, 36, 27, 27, 27, 27, 27, 27});
    inPlay("CHK", PlaySide::computer, tokens::RIGHTzone);
    setTurnForSituation(r().turnSide, PlaySide::player);
    r().puckPathName = PathName::CheckRght;
    for (int i = 0; i < 8; ++i)
        discard(false);
    ASSERT_TRUE(penalties.calls.empty());
    const int handOversBefore = turns.handOvers;

    discard(false);

    ASSERT_EQ(penalties.calls.size(), 1u);
    EXPECT_EQ(penalties.calls[0].turnSide, PlaySide::computer);
    EXPECT_EQ(turns.handOvers, handOversBefore);
    // After the call, every one of the 16 next options is 17. The new card number is 29, the old
    // card is kept as previousCardCode, and the puck does not move.
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(r().nextOptions[static_cast<std::size_t>(i)], 17);
    EXPECT_EQ(r().optionsReady, 0);
    EXPECT_EQ(r().playedCardNumber, 29);
    EXPECT_EQ(r().previousCardCode, "CHK");
    EXPECT_EQ(r().puckPathName, PathName::NoPuckMove);
    EXPECT_EQ(r().stallCount, 0);
    EXPECT_GE(r().stallLimit, 8);
    EXPECT_LE(r().stallLimit, 13);
    EXPECT_EQ(r().periodPenalties, 1);
    // The penalty counts in kindCounts entry 19, the entry the books test uses for penalty cards.
    // The face-off is drawn on the right-hand dots because the zone was RIGHTzone.
    EXPECT_EQ(r().kindCounts[19], 1);
    EXPECT_EQ(tokenText(r().discardMarker), tokens::na);
    EXPECT_TRUE(tokenText(r().faceOffSpot) == tokens::FORightTop || tokenText(r().faceOffSpot) == tokens::FORightBtm);
}

// The fixture's random and expected share a seed, so expected replays the rule's draws in order.
// First comes the face-off dot: Int(8) in an end zone, with 1..4 giving Top, or Int(12) as a
// 1-based index into neutralDots. The name draw, the whistle's Int(9) and the limit's Int(12)
// follow.
TEST_F(DiscardsTest, TheStallPenaltysDrawsInTheirOrder) {
    struct Draws {
        const char* zone;
        const char* card;
        bool repeat;
    };
    const std::vector<Draws> rows{
        {"RIGHTzone", "CHK", false}, {"LEFTzone", "NZ", false}, {"NEUTzone", "RCVR", false},
        {"NEUTzone", "OS", false},   {"LEFTzone", "TLP", true},
    };
    const std::array<std::string_view, 12> neutralDots{"NZBR", "NZTR", "NZTL", "NZBL", "NZTR", "NZBL",
                                                       "NZTL", "NZTR", "NZBR", "NZBR", "NZBL", "NZTL"};
    const std::array<int, 12> limits{13, 13, 9, 9, 8, 8, 10, 10, 11, 11, 12, 12};
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
        for (const Draws& d : rows) {
            SCOPED_TRACE(std::string(d.card) + " seed " + std::to_string(seed));
            penalties.calls.clear();
            sounds.clear();
            inPlay(d.card, PlaySide::computer, d.zone);
            r().discardMarker = DiscardMarker::player;
            r().penaltyState = PenaltyState::player;
            r().stallRepeat = d.repeat;
            Random expected{seed};
            random.seed(seed);

            ctx().discards().CallStallPenalty();

            std::string spot;
            if (std::string(d.zone) == "RIGHTzone") spot = expected.Int(8) <= 4 ? "FORightTop" : "FORightBtm";
            if (std::string(d.zone) == "LEFTzone") spot = expected.Int(8) <= 4 ? "FOLeftTop" : "FOLeftBtm";
            if (std::string(d.zone) == "NEUTzone")
                spot = neutralDots[static_cast<std::size_t>(expected.Int(12) - 1)];
            EXPECT_EQ(tokenText(r().faceOffSpot), spot);

            std::string name = d.repeat ? "Inconduite" : "DÉLAI de MATCH";
            double points = d.repeat ? 14 : 12;
            std::string tip = d.repeat ? "Pénalité INCONDUITE" : "Pénalité Délai de Match";
            // For a card that stall_rule::delayOfGameCard rejects, an Int(9) draw gives the name
            // and points whatever stallRepeat says: 1..3 RETENIR for 14 points, 4..6 BÂTON ÉLEVÉ
            // for 12, and 7..9 TROP D'HOMMES for 12.
            if (!stall_rule::delayOfGameCard(d.card)) {
                const int n = expected.Int(9);
                name = n <= 3 ? "RETENIR" : n <= 6 ? "BÂTON ÉLEVÉ" : "TROP D'HOMMES";
                points = n <= 3 ? 14 : 12;
                tip = n <= 3   ? "Pénalité RETENIR"
                      : n <= 6 ? "Pénalité BÂTON ÉLEVÉ"
                               : "Pénalité Trop d'Hommes";
            }
            ASSERT_EQ(penalties.calls.size(), 1u);
            EXPECT_EQ(penalties.calls[0].name, name);
            EXPECT_EQ(penalties.calls[0].points, points);
            EXPECT_EQ(rink->control("PicBxPUCK").toolTip(), tip);
            EXPECT_FALSE(r().stallRepeat);

            // The whistle draw maps 2, 5 and 9 to VskPTYr1, 1, 3 and 6 to VskPTYr2, and 4, 7 and 8
            // to VskPTYr3.
            const int cue = expected.Int(9);
            const std::string_view whistle = (cue == 2 || cue == 5 || cue == 9)   ? cues::VskPTYr1
                                             : (cue == 1 || cue == 3 || cue == 6) ? cues::VskPTYr2
                                                                                  : cues::VskPTYr3;
            EXPECT_TRUE(played(whistle));
            // The new limit is the last draw: an Int(12) of 1 gives 13, and 5 gives 8.
            EXPECT_EQ(r().stallLimit, limits[static_cast<std::size_t>(expected.Int(12) - 1)]);
        }
}

TEST_F(DiscardsTest, ALaterStallMayBeForgivenOrCalledAsARepeat) {
    // After a first stall penalty (no goal since), reaching the limit draws
    // Int(10): 1, 3, 4, 6, 9, 10 forgive the stall; 2, 5, 7, 8 call it again as
    // a repeat.
    bool forgiven = false, repeated = false;
    // Seeds are tried until both outcomes have been seen, up to 30. The final checks fail if
    // either outcome never came.
    for (std::uint64_t seed = 1; seed <= 30 && !(forgiven && repeated); ++seed) {
        SCOPED_TRACE(seed);
        restart();
        hold(1, {13, 36, 27, 27, 27, 27, 27, 27});
        inPlay("DS", PlaySide::computer);
        r().stallPenaltyCalled = true;
        for (int i = 0; i < 8; ++i)
            discard(false);
        // stallPenaltyCalled is preset to stand for an earlier stall penalty. Eight discards leave
        // the count at 7, so the ninth reaches the limit and makes the Int(10) draw.
        ASSERT_EQ(r().stallCount, 7);
        Random expected{seed};
        random.seed(seed);
        const int f = expected.Int(10);

        discard(false);

        if (f == 2 || f == 5 || f == 7 || f == 8) {
            repeated = true;
            // The player held no answer to a goal: the computer that scored it
            // is penalised, with the repeat's name.
            ASSERT_EQ(penalties.calls.size(), 1u);
            EXPECT_EQ(penalties.calls[0].penaltyState, tokens::comPunis);
            EXPECT_EQ(penalties.calls[0].name, "Inconduite");
            EXPECT_TRUE(r().stallPenaltyCalled);
        } else {
            forgiven = true;
            EXPECT_TRUE(penalties.calls.empty());
            EXPECT_EQ(r().stallCount, 0);
            // A forgiven stall resets the count without a call, keeps stallPenaltyCalled and
            // leaves penaltyState at finiPuni.
            EXPECT_TRUE(r().stallPenaltyCalled);
            EXPECT_EQ(tokenText(r().penaltyState), tokens::finiPuni);
        }
    }
    EXPECT_TRUE(forgiven);
    EXPECT_TRUE(repeated);
}

// ---- the stall lists ------------------------------------------------------------------------------

TEST(StallLists, TheAnswersThatWouldHaveBeenLegal) {
    using stall_rule::StallSituation;
    // list is what stallOptions must give before its fill. The result has entries 1..16, and those
    // past the list repeat its first value. A backhand's {18,20,21,36,38} thus gives 18 in entries
    // 6..16, and an empty list gives all zeros.
    struct Row {
        const char* what;
        StallSituation s;
        std::vector<int> list; // before the fill
    };
    const std::vector<Row> rows{
        {"a save", {38, ZoneMarker::none, typed<PathName>(""), "", PuckZone::neutral}, {17}},
        {"a backhand", {11, ZoneMarker::none, typed<PathName>(""), "", PuckZone::neutral}, {18, 20, 21, 36, 38}},
        {"a breakaway", {12, ZoneMarker::none, typed<PathName>(""), "", PuckZone::neutral}, {25, 31, 32, 34}},
        {"a check in the neutral zone", {13, typed<ZoneMarker>("NZ"), typed<PathName>(""), "", PuckZone::neutral}, {13, 16, 37, 29, 30, 31, 32, 33, 34}},
        {"a check in the checker's own zone", {13, typed<ZoneMarker>("DZ"), typed<PathName>(""), "", PuckZone::neutral}, {13, 37, 29, 30, 31, 32, 33, 34}},
        {"a check in the zone it attacks", {13, typed<ZoneMarker>("OZ"), typed<PathName>(""), "", PuckZone::neutral}, {13, 15, 16, 37, 29, 30, 31, 32, 33, 34}},
        {"a dump from the own end", {16, ZoneMarker::none, typed<PathName>(""), "", typed<PuckZone>("NEUTzone")}, {19, 26, 37}},
        {"a dump from an end zone", {16, ZoneMarker::none, typed<PathName>(""), "", typed<PuckZone>("LEFTzone")}, {19, 26, 37, 20}},
        {"a post after a penalty shot", {18, ZoneMarker::none, typed<PathName>(""), "PST", PuckZone::neutral}, {17}},
        {"a post", {18, ZoneMarker::none, typed<PathName>(""), "SLP", PuckZone::neutral}, {13, 37, 42}},
        {"a pass to the blue line", {27, typed<ZoneMarker>("OZ"), typed<PathName>("NzPSSBluRght"), "", PuckZone::neutral}, {20, 22, 25}},
        {"a pass across the neutral zone", {27, typed<ZoneMarker>("NZ"), typed<PathName>("NZPSSLft"), "", PuckZone::neutral}, {20, 22, 41}},
        {"a pass inside the zone", {27, typed<ZoneMarker>("OZ"), typed<PathName>("OZPSSRight"), "", PuckZone::neutral}, {20, 22}},
        {"a pass out of the own zone", {27, typed<ZoneMarker>("DZ"), typed<PathName>("PASSLft"), "", PuckZone::neutral}, {20, 22}},
        {"a hook after a breakaway", {31, ZoneMarker::none, typed<PathName>(""), "BRK", PuckZone::neutral}, {28, 17}},
        {"a trip", {34, ZoneMarker::none, typed<PathName>(""), "CHK", PuckZone::neutral}, {17}},
        {"a slap shot", {40, ZoneMarker::none, typed<PathName>(""), "", PuckZone::neutral}, {18, 21, 26, 36, 38}},
        {"the period card", {35, ZoneMarker::none, typed<PathName>(""), "", PuckZone::neutral}, {}},
        {"no card yet", {0, ZoneMarker::none, typed<PathName>(""), "", PuckZone::neutral}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const stall_rule::StallList got = stall_rule::stallOptions(row.s);
        for (std::size_t i = 1; i <= 16; ++i) {
            // Entry i takes the list's i-th value, else list[0], or 0 for an empty list.
            const int want = i <= row.list.size() ? row.list[i - 1] : (row.list.empty() ? 0 : row.list[0]);
            EXPECT_EQ(got[i], want) << "entry " << i;
        }
    }
}

// The zone depends on who played the card and on the period's parity. The neutral zone is NZ for
// either side, and a card played by nobody gets no zone.
TEST(StallLists, TheSkaterZoneIsSeenFromTheSideThatPlayedTheCard) {
    // In an odd period the player attacks the right-hand goal.
    EXPECT_EQ(tokenText(stall_rule::skaterZone(PuckZone::right, PlaySide::player, PeriodParity::odd)), "OZ");
    EXPECT_EQ(tokenText(stall_rule::skaterZone(PuckZone::right, PlaySide::computer, PeriodParity::odd)), "DZ");
    EXPECT_EQ(tokenText(stall_rule::skaterZone(PuckZone::left, PlaySide::player, PeriodParity::even)), "OZ");
    EXPECT_EQ(tokenText(stall_rule::skaterZone(PuckZone::neutral, PlaySide::computer, PeriodParity::even)), "NZ");
    EXPECT_EQ(tokenText(stall_rule::skaterZone(PuckZone::left, PlaySide::none, PeriodParity::odd)), "");
}

} // namespace
