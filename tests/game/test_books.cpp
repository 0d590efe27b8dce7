// The books of a match: a state that balances gives no fault, and each way of
// breaking them is named. The state is a dealt deck in deck order: the 32 first
// cards in the 32 slots, the board and the period's counts agreeing.

#include "console/books.h"

#include <gtest/gtest.h>

#include <functional>

namespace rondor::testing {
namespace {

MatchState dealtMatch() {
    MatchState s;
    for (int i = 1; i <= deckSize; ++i)
        s.rink.deckOrder[static_cast<std::size_t>(i)] = kindOfDeckSlot(i);
    s.rink.dealtCount = handSlotCount;
    for (int slot = 1; slot <= handSlotCount; ++slot) {
        const int kind = s.rink.deckOrder[static_cast<std::size_t>(slot)];
        s.rink.handNumbers[static_cast<std::size_t>(slot)] = cardNumberOfKind(kind);
        s.rink.handCodes[static_cast<std::size_t>(slot)] = std::string(codeOfKind(kind));
    }
    s.program.playerScore = 2;
    s.program.computerScore = 1;
    s.rink.periodGoals = 3;
    s.program.homeShots = 5;
    s.program.visitorShots = 4;
    s.rink.periodShots = 9;
    s.program.homePenalties = 1;
    s.program.visitorPenalties = 2;
    s.rink.periodPenalties = 3;
    return s;
}

// Slots 1..4 hold the four "BS" of the deck's first positions, slot 5 the first "BRK".
void play(MatchState& s, int slot) {
    s.rink.handNumbers[static_cast<std::size_t>(slot)] = playedSlotMark;
}

TEST(Books, ADealtMatchBalancesAndStaysBalancedAsCardsArePlayedAndDealt) {
    MatchState s = dealtMatch();
    MatchBooks books;
    EXPECT_TRUE(books.check(s).empty());
    play(s, 1);
    play(s, 9);
    EXPECT_TRUE(books.check(s).empty());
    // The next card of the deck goes into the played slot.
    s.rink.dealtCount += 1;
    const int kind = s.rink.deckOrder[33];
    s.rink.handNumbers[1] = cardNumberOfKind(kind);
    s.rink.handCodes[1] = std::string(codeOfKind(kind));
    EXPECT_TRUE(books.check(s).empty());
    // An empty slot (0) before the deal balances too.
    MatchState fresh;
    EXPECT_TRUE(MatchBooks{}.check(fresh).empty());
}

struct Breach {
    const char* what;
    std::function<void(MatchState&)> breakIt;
    const char* fault; // the start of the one fault expected
};

TEST(Books, EachBreachIsNamed) {
    const Breach cases[] = {
        {"a goal on the board that was never credited", [](MatchState& s) { s.program.playerScore += 1; },
         "scores 4 against 3 counted"},
        {"a shot counted without its column", [](MatchState& s) { s.rink.periodShots += 1; },
         "home and visitor shots 9 against 10 counted"},
        {"a penalty called but on nobody's board", [](MatchState& s) { s.rink.periodPenalties += 1; },
         "home and visitor penalties 3 against 4 counted"},
        {"a slot with no card number", [](MatchState& s) { s.rink.handNumbers[12] = 44; },
         "slot 12 holds 44"},
        {"a slot whose code is another card's", [](MatchState& s) { s.rink.handCodes[3] = "WS"; },
         "slot 3 holds 11 under the code WS"},
        {"dealtCount past the deck", [](MatchState& s) { s.rink.dealtCount = 145; }, "dealtCount 145"},
        {"a deck short of a kind", [](MatchState& s) { s.rink.deckOrder[144] = 1; },
         "the deck holds 5 BS for 4 copies"},
        {"one card in two slots",
         [](MatchState& s) {
             s.rink.handNumbers[32] = s.rink.handNumbers[5];
             s.rink.handCodes[32] = s.rink.handCodes[5];
         },
         "4 BRK in the slots, 3 dealt"},
        {"a path the rink cannot draw", [](MatchState& s) { s.rink.puckPathName = PathName::none; },
         "no path is drawn for \"\""},
    };
    for (const Breach& c : cases) {
        SCOPED_TRACE(c.what);
        MatchState s = dealtMatch();
        c.breakIt(s);
        const auto faults = MatchBooks{}.check(s);
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults.front().rfind(c.fault, 0), 0u) << faults.front();
    }
}

// A card played (it left its slot) that shows up again in a slot without a new
// card dealt is in two places: the pile and the hand.
TEST(Books, APlayedCardThatComesBackIsCaught) {
    MatchState s = dealtMatch();
    MatchBooks books;
    play(s, 2);
    ASSERT_TRUE(books.check(s).empty());
    s.rink.handNumbers[2] = cards::BS;
    const auto faults = books.check(s);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults.front(), "a BS came back into the slots without a new card dealt");
    // A new match starts its books again.
    books.restart();
    EXPECT_TRUE(books.check(dealtMatch()).empty());
}

} // namespace
} // namespace rondor::testing
