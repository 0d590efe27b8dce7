#include "cards/catalogue.h"

// The deck composition is checked when the game is built: a typo in the kind
// table would otherwise deal a deck of the wrong size or leave a slot with no
// kind, and only show up as a strange match much later.

namespace rondor {
namespace {

constexpr bool kindsAreNumberedInOrder() {
    for (int i = 0; i < kindCount; ++i) {
        const CardKind& k = cardKinds[static_cast<std::size_t>(i)];
        if (k.kind != i + 1 || k.number != k.kind + 10) return false;
    }
    return true;
}

constexpr bool slotRangesTileTheDeck() {
    int nextSlot = 1;
    int total = 0;
    for (const CardKind& k : cardKinds) {
        if (k.firstSlot != nextSlot) return false;
        if (k.lastSlot - k.firstSlot + 1 != k.copies) return false;
        nextSlot = k.lastSlot + 1;
        total += k.copies;
    }
    return total == deckSize && nextSlot == deckSize + 1;
}

constexpr bool codesAreUnique() {
    for (const CardKind& a : cardKinds)
        for (const CardKind& b : cardKinds)
            if (a.kind != b.kind && a.code == b.code) return false;
    return true;
}

static_assert(kindsAreNumberedInOrder());
static_assert(slotRangesTileTheDeck());
static_assert(codesAreUnique());
static_assert(cardNumberOfCode("FO") == faceOffNumber);
static_assert(cardNumberOfCode("PST") == penaltyShotNumber);
static_assert(cardNumberOfCode("PTYCC") == firstPenaltyNumber);
static_assert(cardNumberOfCode("PTYTRP") == lastPenaltyNumber);
static_assert(cardNumberOfCode("PRD") == periodCardNumber);
static_assert(!isCardNumber(playedSlotMark));

} // namespace
} // namespace rondor
