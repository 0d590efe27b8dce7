/*
 * Finds a card's quota parameter from its position in the p1..p18 kind list and checks its kind's
 * count for the period against that quota. For example, CHK is third in the list and so reads p3:
 * it may go while its count is below quotas[3].
 */
#include "core/discard_quotas.h"

#include <array>
#include <utility>

namespace rondor::discard_quotas {

namespace {

// p1..p18 in order.
constexpr std::array<int, 18> quotaKinds{cards::FO,  cards::PSS, cards::CHK, cards::RCVR, cards::ITCP,
                                         cards::BS,  cards::WS,  cards::OZ,  cards::SLP,  cards::DS,
                                         cards::OOR, cards::ICG, cards::OS,  cards::BRK,  cards::NZ,
                                         cards::DNZ, cards::MP,  cards::SCRS};

} // namespace

int quotaParameter(int cardNumber) {
    for (std::size_t i = 0; i < quotaKinds.size(); ++i)
        if (quotaKinds[i] == cardNumber) return static_cast<int>(i) + 1;
    return 0;
}

bool quotaAllows(int cardNumber, const OneBased<ByteCounter, 27>& kindCounts,
                 const OneBased<ByteCounter, 18>& quotas) {
    if (cardNumber == cards::TLP) return true;
    const int entry = kindCountEntry(cardNumber);
    // A card number with no count entry is never allowed.
    if (entry == 0) return false;
    const int count = kindCounts[static_cast<std::size_t>(entry)];
    if (cardNumber == cards::DOZ) return count == 0;
    const int p = quotaParameter(cardNumber);
    // A kind outside the quota list (p = 0) is refused even when it has a count entry.
    return p != 0 && count < quotas[static_cast<std::size_t>(p)];
}

} // namespace rondor::discard_quotas
