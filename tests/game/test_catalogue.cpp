/*
 * Checks the card catalogue's lookups against one another and against fixed values. Deck slots
 * 1..144 map to kinds, and kinds map to codes, captions and card numbers, where the card number is
 * always the kind plus 10. Outside its table, each lookup gives an empty string, 0, false or
 * nullptr. The tests use only the catalogue's free functions and its cardKinds table, so a change
 * to the deck layout shows first in the slot-ownership and round-trip tests.
 */
#include "cards/catalogue.h"

#include <gtest/gtest.h>

#include <string_view>

namespace rondor {
namespace {

// Makes two separate checks of the deck layout. The per-kind copy counts must add up to deckSize,
// and the firstSlot..lastSlot ranges in cardKinds must cover slots 1..deckSize with no gap and no
// overlap.
TEST(Catalogue, DeckHolds144CardsAndEverySlotBelongsToExactlyOneKind) {
    int total = 0;
    for (int kind = 1; kind <= kindCount; ++kind)
        total += copiesOfKind(kind);
    EXPECT_EQ(total, deckSize);

    // Indexed by kind, with entry 0 unused so that kinds 1..kindCount index it directly; it counts
    // how many slots kindOfDeckSlot gives each kind.
    std::array<int, kindCount + 1> slotsPerKind{};
    for (int slot = 1; slot <= deckSize; ++slot) {
        int owners = 0;
        // Counts every range that contains the slot, so 0 means a gap and 2 or more means an
        // overlap.
        for (const CardKind& k : cardKinds)
            owners += (slot >= k.firstSlot && slot <= k.lastSlot);
        EXPECT_EQ(owners, 1) << "slot " << slot;
        const int kind = kindOfDeckSlot(slot);
        // ASSERT rather than EXPECT, because an out-of-range kind would index past slotsPerKind
        // two lines down.
        ASSERT_GE(kind, 1) << "slot " << slot;
        ASSERT_LE(kind, kindCount) << "slot " << slot;
        ++slotsPerKind[static_cast<std::size_t>(kind)];
    }
    // kindOfDeckSlot must agree with copiesOfKind as well as with the cardKinds ranges checked
    // above.
    for (int kind = 1; kind <= kindCount; ++kind)
        EXPECT_EQ(slotsPerKind[static_cast<std::size_t>(kind)], copiesOfKind(kind)) << codeOfKind(kind);

    // Slots just below and just above 1..144, and a negative slot, all give kind 0.
    EXPECT_EQ(kindOfDeckSlot(0), 0);
    EXPECT_EQ(kindOfDeckSlot(145), 0);
    EXPECT_EQ(kindOfDeckSlot(-3), 0);
}

TEST(Catalogue, KnownDeckSlotsGiveTheirKinds) {
    struct Case {
        int slot;
        std::string_view code;
    };
    // These are boundary slots: 4/5, 98/99 and 104/105 each straddle a change of kind, 1 and 144
    // are the deck's ends, and 31 and 48 are the ends of FO's 18 copies.
    const Case cases[] = {{1, "BS"},   {4, "BS"},     {5, "BRK"},      {31, "FO"},   {48, "FO"},
                          {98, "PST"}, {99, "PTYCC"}, {104, "PTYTRP"}, {105, "PRD"}, {144, "WS"}};
    for (const Case& c : cases)
        EXPECT_EQ(codeOfKind(kindOfDeckSlot(c.slot)), c.code) << "slot " << c.slot;
}

TEST(Catalogue, CodeLookups) {
    struct Case {
        std::string_view code;
        int kind;
        int number;
    };
    // Each card number is the kind plus 10; for example, WS is kind 33, so its number is 43.
    const Case cases[] = {
        {"BS", 1, 11},
        {"WS", 33, 43},
        {"FO", 7, 17},
        {"PST", 18, 28},
        {"PTYCC", 19, 29},
        {"PTYTRP", 24, 34},
        {"PRD", 25, 35},
        {"SVE", 28, 38},
        {"PSS", 17, 27},
        // anything else is no card: wrong case, padding, near misses, the mark texts
        {"", 0, 0},
        {"bs", 0, 0},
        {"BS ", 0, 0},
        {"PTY", 0, 0},
        {"NZCI", 0, 0},
        {"na", 0, 0},
        {"WSX", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kindOfCode(c.code), c.kind) << '"' << c.code << '"';
        EXPECT_EQ(cardNumberOfCode(c.code), c.number) << '"' << c.code << '"';
    }
}

// For every kind, the code, kind and number lookups must invert one another, and every kind needs
// both captions and a play name.
TEST(Catalogue, EveryKindRoundTripsThroughItsCodeAndNumber) {
    for (int kind = 1; kind <= kindCount; ++kind) {
        const std::string_view code = codeOfKind(kind);
        EXPECT_EQ(kindOfCode(code), kind);
        EXPECT_EQ(cardNumberOfCode(code), kind + 10);
        EXPECT_EQ(kindOfCardNumber(kind + 10), kind);
        EXPECT_EQ(codeOfCardNumber(kind + 10), code);
        EXPECT_FALSE(englishCaption(kind).empty());
        EXPECT_FALSE(frenchCaption(kind).empty());
        EXPECT_FALSE(playName(kind + 10).empty());
    }
}

// 34 is one past the last kind (WS, kind 33). The same inputs must also give nullptr from
// cardKind.
TEST(Catalogue, OutOfTableKindsAndNumbersGiveNothing) {
    for (int kind : {-1, 0, 34, 1000}) {
        EXPECT_TRUE(codeOfKind(kind).empty()) << kind;
        EXPECT_TRUE(englishCaption(kind).empty()) << kind;
        EXPECT_TRUE(frenchCaption(kind).empty()) << kind;
        EXPECT_EQ(copiesOfKind(kind), 0) << kind;
        EXPECT_EQ(cardNumberOfKind(kind), 0) << kind;
        EXPECT_EQ(cardKind(kind), nullptr) << kind;
    }
    EXPECT_EQ(cardKindOfCode("XYZ"), nullptr);
    ASSERT_NE(cardKindOfCode("WS"), nullptr);
    EXPECT_EQ(cardKindOfCode("WS")->number, 43);
    ASSERT_NE(cardKindOfNumber(11), nullptr);
    EXPECT_EQ(cardKindOfNumber(11)->code, "BS");
    // 10 and 44 lie just outside the card numbers 11..43. playedSlotMark, which the discard tests
    // write into played hand slots, must never count as a card.
    for (int number : {0, 10, 44, playedSlotMark}) {
        EXPECT_TRUE(playName(number).empty()) << number;
        EXPECT_EQ(kindOfCardNumber(number), 0) << number;
        EXPECT_FALSE(isCardNumber(number)) << number;
        EXPECT_EQ(cardKindOfNumber(number), nullptr) << number;
    }
}

// The comparisons are exact, so the blanks, accents and hyphens in these strings are part of what
// callers get.
TEST(Catalogue, CaptionsAndPlayNamesKeepTheirExactText) {
    // Pass and save are letter-spaced with blanks on both sides on the rink.
    EXPECT_EQ(playName(cardNumberOfCode("PSS")), "  P A S S E  ");
    EXPECT_EQ(playName(cardNumberOfCode("SVE")), " A R R Ê T ");
    // The play name differs from the picture caption in places.
    EXPECT_EQ(frenchCaption(kindOfCode("BRK")), "Echappe");
    EXPECT_EQ(playName(cardNumberOfCode("BRK")), "Échappé");
    EXPECT_EQ(frenchCaption(kindOfCode("DS")), "Dévier Comptes");
    EXPECT_EQ(playName(cardNumberOfCode("DS")), "Dévier et Comptes");
    EXPECT_EQ(englishCaption(kindOfCode("TLP")), "Two-Line-Pass");
    EXPECT_EQ(frenchCaption(kindOfCode("PTYCC")), "Double Échec");
    EXPECT_EQ(playName(cardNumberOfCode("PTYCC")), "Double-Échec");
}

// Scans 0..70 so that only 29..34 count as penalty cards, and each of those must have a code
// starting with PTY.
TEST(Catalogue, CardGroups) {
    for (int number = 0; number <= 70; ++number) {
        const bool penalty = number >= 29 && number <= 34;
        EXPECT_EQ(isPenaltyCard(number), penalty) << number;
        if (penalty) {
            EXPECT_EQ(codeOfCardNumber(number).substr(0, 3), "PTY") << number;
        }
    }
    // 18 copies of FO matches its deck slots 31..48 in the test above.
    EXPECT_EQ(copiesOfKind(kindOfCode("FO")), 18);
    EXPECT_EQ(copiesOfKind(kindOfCode("PRD")), 1);
    EXPECT_EQ(copiesOfKind(kindOfCode("PST")), 1);
    EXPECT_EQ(codeOfCardNumber(faceOffNumber), "FO");
    EXPECT_EQ(codeOfCardNumber(penaltyShotNumber), "PST");
    EXPECT_EQ(codeOfCardNumber(periodCardNumber), "PRD");
}

} // namespace
} // namespace rondor
