/*
 * Checks a match's books at each look and returns each fault found as a sentence, empty when all
 * balance. The board's totals are compared with the period's counts, each hand slot's number and
 * code are checked, and the deck is checked kind by kind. `seen_`, `lastDealt_` and `lastGone_`
 * carry the previous look into the next, so `check` must be called after every step, in order. A
 * zero `dealtCount`, or one below the last look's, starts that memory again. An out-of-range
 * `dealtCount`, or a deck position without a kind, ends the check early with the faults found so
 * far.
 */
#include "console/books.h"

#include "core/tokens.h"
#include "rink/path_table.h"

#include <cmath>

namespace rondor {
namespace {

// The counted value is rounded to the nearest whole number for the message: counted("scores", 3,
// 2.0) gives "scores 3 against 2 counted".
std::string counted(const char* what, int books, double counted) {
    return std::string(what) + " " + std::to_string(books) + " against " +
           std::to_string(static_cast<long long>(std::llround(counted))) + " counted";
}

// Within half a unit counts as equal: 3 against 2.6 is equal (0.4), 3 against 2.4 is not (0.6).
bool wholeEquals(int books, double count) {
    return std::fabs(static_cast<double>(books) - count) < 0.5;
}

} // namespace

std::vector<std::string> MatchBooks::check(const MatchState& state) {
    std::vector<std::string> faults;
    const ProgramState& p = state.program;
    const RinkState& r = state.rink;

    // The board against the period's counts.
    if (const int goals = p.playerScore + p.computerScore; !wholeEquals(goals, r.periodGoals))
        faults.push_back(counted("scores", goals, r.periodGoals));
    if (const int shots = p.homeShots + p.visitorShots; !wholeEquals(shots, r.periodShots))
        faults.push_back(counted("home and visitor shots", shots, r.periodShots));
    if (const int calls = p.homePenalties + p.visitorPenalties; !wholeEquals(calls, r.periodPenalties))
        faults.push_back(counted("home and visitor penalties", calls, r.periodPenalties));

    // The slots.
    std::array<int, kindCount + 1> held{};
    // Slots are indexed from 1, as in the state's arrays. A never-dealt slot (0) and a played
    // slot's mark are not cards and are skipped.
    for (int s = 1; s <= handSlotCount; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        const int n = r.handNumbers[slot];
        if (n == 0 || n == playedSlotMark) continue;
        // A number outside the card range is reported and not counted by kind, so it cannot also
        // raise a later "in the slots" fault.
        if (n < firstCardNumber || n > lastCardNumber) {
            faults.push_back("slot " + std::to_string(s) + " holds " + std::to_string(n));
            continue;
        }
        if (r.handCodes[slot] != codeOfCardNumber(n))
            faults.push_back("slot " + std::to_string(s) + " holds " + std::to_string(n) +
                             " under the code " + r.handCodes[slot]);
        // `held` is how many of each kind the slots hold now. It is compared below with how many
        // of that kind the deck has dealt.
        ++held[static_cast<std::size_t>(kindOfCardNumber(n))];
    }

    // The deck.
    if (r.dealtCount < 0 || r.dealtCount > deckSize) {
        faults.push_back("dealtCount " + std::to_string(r.dealtCount));
        // The deck is not read with a count outside its size, so the deck and path checks are
        // skipped for this look.
        return faults;
    }
    if (r.dealtCount == 0) {
        // Nothing dealt yet, so there is nothing to compare, and the next dealt look is not
        // measured against an older deal.
        seen_ = false; // a deck dealt again from the top starts the books of its cards again
        return faults;
    }
    std::array<int, kindCount + 1> inDeck{}, dealt{};
    for (int i = 1; i <= deckSize; ++i) {
        const int kind = r.deckOrder[static_cast<std::size_t>(i)];
        // A position without a kind makes every per-kind count below meaningless, so the check
        // stops here.
        if (!isKind(kind)) {
            faults.push_back("deck position " + std::to_string(i) + " holds kind " + std::to_string(kind));
            return faults;
        }
        ++inDeck[static_cast<std::size_t>(kind)];
        // The first `dealtCount` positions of the deck order are the cards already dealt.
        if (i <= r.dealtCount) ++dealt[static_cast<std::size_t>(kind)];
    }
    // A lower dealt count than last time means the deck was dealt again from the top. Without
    // this, the smaller `gone` counts of the new deal would read as cards coming back.
    if (seen_ && r.dealtCount < lastDealt_) seen_ = false; // dealt again from the top
    for (int k = 1; k <= kindCount; ++k) {
        const auto kind = static_cast<std::size_t>(k);
        const std::string code(codeOfKind(k));
        if (inDeck[kind] != copiesOfKind(k))
            faults.push_back("the deck holds " + std::to_string(inDeck[kind]) + " " + code + " for " +
                             std::to_string(copiesOfKind(k)) + " copies");
        if (held[kind] > dealt[kind])
            faults.push_back(std::to_string(held[kind]) + " " + code + " in the slots, " +
                             std::to_string(dealt[kind]) + " dealt");
        // `gone` can only grow within one deal. Suppose the last look had 5 of a kind dealt and 2
        // held (3 gone), and this look has 5 dealt and 3 held (2 gone). No new card was dealt, yet
        // one came back, which is a fault. A newly dealt card raises `dealt` and therefore `gone`,
        // which is allowed.
        const int gone = dealt[kind] - held[kind];
        if (seen_ && gone < lastGone_[kind])
            faults.push_back("a " + code + " came back into the slots without a new card dealt");
        // Stored even after a fault, so one return is reported once and not at every later look.
        lastGone_[kind] = gone;
    }
    lastDealt_ = r.dealtCount;
    seen_ = true;
    // Every path a resolved card names has its place on the rink.
    if (r.puckPathName != PathName::NoPuckMove && !paths::findPath(r.puckPathName))
        faults.push_back("no path is drawn for \"" + std::string(tokenText(r.puckPathName)) + "\"");
    return faults;
}

} // namespace rondor
