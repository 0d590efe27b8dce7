/*
 * Decides what the teammates do when asked to play, and which card they throw away when they
 * don't, as pure functions over their eight-slot row and a shared sequence of draws.
 * decideTeammates marks legal positions from option entries 1..10. It then runs fixed steps in
 * order: each may clear the count, rewrite the options, pick a position, or return early with the
 * period card or a team remark. If nothing was picked, the first legal position is played.
 * chooseMateDiscard tries a triple, then a pair, then a drawn style under the quotas, then three
 * kind groups in fixed slot orders, and finally a random held card. A step draws only when its
 * condition holds, so reordering steps changes every later draw.
 */
#include "rules/teammates_decision.h"

#include "cards/catalogue.h"
#include "core/discard_quotas.h"
#include "core/tokens.h"

#include <algorithm>
#include <initializer_list>

namespace rondor::teammates {

namespace {

using namespace cards;

// Row entries outside the catalogue's number range are treated as holding no card.
bool holdsCard(int number) {
    return number >= firstCardNumber && number <= lastCardNumber;
}

bool isOneOf(int number, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), number) != kinds.end();
}

// Among entries first..last of the list.
bool listed(const OptionList& options, int number, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (options[static_cast<std::size_t>(i)] == number) return true;
    return false;
}

// Marks the legal positions (entries 1..10) and gives their number.
int markLegal(const MateRow& mates, const OptionList& options, std::array<bool, 9>& legal) {
    // Each of positions 1..8 is overwritten, true or false; entry 0 of the array is never touched.
    int n = 0;
    for (int k = 1; k <= 8; ++k) {
        const int number = mates[static_cast<std::size_t>(k)];
        legal[static_cast<std::size_t>(k)] = holdsCard(number) && listed(options, number, 1, 10);
        if (legal[static_cast<std::size_t>(k)]) ++n;
    }
    return n;
}

int firstHolding(const MateRow& mates, int number) {
    for (int k = 1; k <= 8; ++k)
        if (mates[static_cast<std::size_t>(k)] == number) return k;
    return 0;
}

int lastHolding(const MateRow& mates, int number) {
    for (int k = 8; k >= 1; --k)
        if (mates[static_cast<std::size_t>(k)] == number) return k;
    return 0;
}

int firstLegalHolding(const MateDecision& d, const MateRow& mates, int number) {
    for (int k = 1; k <= 8; ++k)
        if (d.legal[static_cast<std::size_t>(k)] && mates[static_cast<std::size_t>(k)] == number) return k;
    return 0;
}

// A check kept or dropped: the bucket of c, then t against the variant's bounds.
bool dropByBucket(int c, int t, int variant, std::array<int, 3> buckets, std::array<int, 3> lowBounds,
                  std::array<int, 3> highBounds) {
    // buckets: the value for c 1..4, 5..8, 9..12. Bounds are given for the
    // values in increasing order (the three values differ).
    const int value = c <= 4 ? buckets[0] : (c <= 8 ? buckets[1] : buckets[2]);
    // Example: buckets {40,60,50} with c = 10 give value 50, which is index 1 of the sorted
    // {40,50,60}. Variant 1 then drops when t < lowBounds[1], variant 2 when t > highBounds[1],
    // and any other variant keeps the check.
    std::array<int, 3> sorted = buckets;
    std::sort(sorted.begin(), sorted.end());
    const auto i = static_cast<std::size_t>(std::find(sorted.begin(), sorted.end(), value) - sorted.begin());
    return variant == 1 ? t < lowBounds[i] : (variant == 2 ? t > highBounds[i] : false);
}

} // namespace

// Only 17 is remapped, to 16; every other remark number is recorded as drawn.
int remarkTag(int w) {
    return w == 17 ? 16 : w;
}

MateDecision decideTeammates(const MateSituation& s, Draws& draws) {
    MateDecision d;
    d.options = s.options;
    const MateRow& mates = s.mates;
    const int card = s.cardInPlay;
    const bool byPlayer = s.playedCardSide == PlaySide::player;
    const bool byComputer = s.playedCardSide == PlaySide::computer;
    // A tie counts as the player being ahead, here and in every later step that uses playerAhead.
    const bool playerAhead = s.playerScore >= s.computerScore;

    // Legality, and whether they hold a penalty card.
    d.legalCount = markLegal(mates, d.options, d.legal);
    bool holdsPenalty = false;
    for (int k = 1; k <= 8; ++k)
        if (isPenaltyCard(mates[static_cast<std::size_t>(k)])) holdsPenalty = true;

    // Take it easy, unless a face-off comes.
    if (d.legalCount > 0 && !listed(d.options, FO, 1, 8)) {
        // A face-off among entries 1..8 skips this step and its draw; otherwise draws 6 or 9
        // decline every legal play.
        const int t = draws.Int(10);
        if (t == 6 || t == 9) {
            d.takeItEasy = true;
            d.legalCount = 0;
        }
    }
    // After the player's own break-away or zone entry, a rest when not leading.
    if (byPlayer && (card == BRK || card == OZ) && d.legalCount > 0 &&
        s.penaltyState != PenaltyState::computer && s.cardsPlayedThisTurn >= 1 &&
        s.computerScore >= s.playerScore) {
        // Draws 1, 5, 8 or 9 clear the count without setting takeItEasy.
        const int t = draws.Int(10);
        if (t == 1 || t == 5 || t == 8 || t == 9) d.legalCount = 0;
    }
    // Penalty avoidance after the computer's "NZ" or "OZ".
    if (byComputer && (card == NZ || card == OZ) && holdsPenalty && d.legalCount > 0) {
        const int t = draws.Int(10);
        bool avoid = false;
        // The draw is consumed even when no avoidance follows. For NZ the options are rewritten
        // when the player trails, or when ahead with t > 5; for OZ when trailing, or when ahead
        // with t > 3.
        if (card == NZ && ((t > 5 && playerAhead) || !playerAhead)) {
            for (int i = 1; i <= 16; ++i)
                d.options[static_cast<std::size_t>(i)] = CHK;
            avoid = true;
        } else if (card == OZ && ((t > 3 && playerAhead) || !playerAhead)) {
            d.options[1] = CHK;
            for (int i = 2; i <= 16; ++i)
                d.options[static_cast<std::size_t>(i)] = OS;
            avoid = true;
        }
        if (avoid) {
            d.optionsChanged = true;
            d.legal = {};
            // The new count is added to the old one, so 2 legal before and 1 after gives 3. Later
            // steps compare the count with 0 and 1, so this sum affects them.
            d.legalCount += markLegal(mates, d.options, d.legal); // added, not reset
        }
    }
    // Check or recover after the computer's face-off or interception.
    if (byComputer && (card == FO || card == ITCP) && d.legalCount > 0) {
        // With only one of the two kinds held, a c and t pair decides whether all play is dropped.
        // With both held, a leader keeps the check on t < 5 and the recover otherwise, while a
        // trailing team keeps the recover.
        bool check = firstLegalHolding(d, mates, CHK) != 0;
        bool recover = firstLegalHolding(d, mates, RCVR) != 0;
        if (check && !recover) {
            const int c = draws.Int(12);
            const int t = draws.Int(10);
            if (dropByBucket(c, t, s.playVariant, {40, 60, 50}, {7, 6, 5}, {4, 5, 6})) {
                check = false;
                d.legalCount = 0;
            }
        } else if (recover && !check) {
            const int c = draws.Int(12);
            const int t = draws.Int(10);
            if (dropByBucket(c, t, s.playVariant, {50, 70, 60}, {6, 5, 4}, {5, 6, 7})) {
                recover = false;
                d.legalCount = 0;
            }
        } else if (check && recover) {
            const int t = draws.Int(10);
            if (playerAhead) {
                if (t < 5) recover = false;
                if (t > 4) check = false;
            } else {
                check = false;
            }
        }
        if (check)
            d.position = firstLegalHolding(d, mates, CHK);
        else if (recover)
            d.position = firstLegalHolding(d, mates, RCVR);
        // A dropped kind left position 0, so the later steps may still run.
        if (d.position) d.outcome = Outcome::played;
    }
    // The period card, late in the deck, when leading or level with a goal.
    if (d.legalCount == 0 && d.position == 0 && firstHolding(mates, PRD) &&
        s.penaltyState != PenaltyState::computer && s.zoneMarker != ZoneMarker::offensive && playerAhead &&
        s.playerScore > 0) {
        // Example: a draw of 3 needs at least 70 dealt cards. The period card is found by holding
        // alone, without the legality marks.
        const int threshold = 40 + 10 * draws.Int(6);
        if (s.dealtCount >= threshold) {
            d.outcome = Outcome::periodCard;
            d.position = firstHolding(mates, PRD);
            d.takeItEasy = false;
            return d;
        }
    }
    // The team speaks up when it has nothing and the player has not played.
    if (d.legalCount == 0 && d.position == 0 && s.cardsPlayedThisTurn == 0) {
        // Draws 3, 5 or 6 make the team speak. A repeat of the last remark is shifted by 2, and
        // anything past 20 becomes 10, e.g. last 19 and draw 19 gives 21, then 10.
        const int t = draws.Int(6);
        if (t == 3 || t == 5 || t == 6) {
            int w = draws.Int(20);
            if (w == s.lastTeamRemark) w += 2;
            if (w > 20) w = 10;
            d.takeItEasy = false;
            d.outcome = Outcome::teamRemark;
            d.remark = w;
            return d;
        }
    }
    // The pass stop in the attacking zone.
    if (d.legalCount > 0) {
        // This applies only to a card the player played outside a face-off, in the attacking zone,
        // with PSS held and listed in entries 1..10. It blocks all play, not only the pass.
        const int passSlot = lastHolding(mates, PSS);
        if (passSlot && card != FO && s.inAttackingZone && byPlayer && listed(d.options, PSS, 1, 10)) {
            const bool afterCarry = isOneOf(card, {ITCP, OZ, PSS, RCVR});
            if (d.legalCount == 1) {
                if (afterCarry) {
                    // After a carry card (ITCP, OZ, PSS, RCVR), a lone legal card is still played
                    // only on a draw of 5; otherwise it never is.
                    if (draws.Int(5) != 5) d.legalCount = 0;
                } else {
                    d.legalCount = 0;
                }
            } else {
                int passes = 0;
                for (int k = 1; k <= 8; ++k)
                    if (mates[static_cast<std::size_t>(k)] == PSS) ++passes;
                if (passes > 1 && afterCarry && draws.Int(3) < 3) d.legalCount = 0;
            }
        }
    }
    // A wrap-around after the computer's post or rebound.
    if (byComputer && (card == HP || card == RBD) && d.legalCount > 0 && listed(d.options, WA, 1, 16)) {
        // The last slot holding WA is taken without checking its legal mark. Listing in any of
        // entries 1..16 is enough.
        const int wrapSlot = lastHolding(mates, WA);
        if (wrapSlot && s.inAttackingZone && d.position == 0) {
            d.position = wrapSlot;
            d.outcome = Outcome::played;
        }
    }
    // Otherwise the first legal card (only a position marked legal).
    if (d.legalCount > 0 && d.position == 0) {
        // Only reached when no earlier step chose a position.
        for (int k = 1; k <= 8; ++k)
            if (d.legal[static_cast<std::size_t>(k)]) {
                d.position = k;
                d.outcome = Outcome::played;
                break;
            }
    }
    return d;
}

// ---- the teammates' discard -------------------------------------------------------------

MateDiscard chooseMateDiscard(const MateDiscardInput& in, Draws& draws) {
    MateDiscard out;
    const MateRow& m = in.mates;
    const auto at = [&](int k) { return m[static_cast<std::size_t>(k)]; };
    // Usable slots are marked only when taking it easy. They are spared by every rule below except
    // the last resort.
    const auto usable = [&](int k) { return out.usable[static_cast<std::size_t>(k)]; };

    // Taking it easy, they keep the cards they could play.
    if (in.takeItEasy)
        for (int k = 1; k <= 8; ++k)
            out.usable[static_cast<std::size_t>(k)] = holdsCard(at(k)) && listed(in.options, at(k), 1, 10);

    // Three of a kind; the pairs are marked on the way.
    std::array<bool, 9> paired{};
    // paired marks every slot whose card recurs later, e.g. the same card at 2 and 5 marks 2. A
    // triple needs two later copies and a start no later than slot 6.
    for (int k = 1; k <= 7; ++k) {
        if (!holdsCard(at(k))) continue;
        int later = 0;
        for (int j = k + 1; j <= 8; ++j)
            if (at(j) == at(k)) ++later;
        if (later >= 1) paired[static_cast<std::size_t>(k)] = true;
        if (k <= 6 && later >= 2 && !usable(k)) {
            out.position = k;
            out.rule = MateDiscardRule::triple;
            return out;
        }
    }
    // A pair.
    for (int k = 1; k <= 8; ++k)
        if (paired[static_cast<std::size_t>(k)] && !usable(k)) {
            out.position = k;
            out.rule = MateDiscardRule::pair;
            return out;
        }
    // The style.
    const int style = draws.Int(6);
    // The style is stored even when the quota passes find nothing and a later rule decides.
    const bool firstWays = style == 2 || style == 3 || style == 6;
    out.style = firstWays ? MateDiscardStyle::firstWays : MateDiscardStyle::cardWays;
    // The quotas.
    const auto passes = [&](int k) {
        // Besides holding a card and not being usable, the card's code must differ from the last
        // discard's and its kind's quota must allow it.
        return holdsCard(at(k)) && !usable(k) && codeOfCardNumber(at(k)) != in.lastMateDiscardCode &&
               discard_quotas::quotaAllows(at(k), in.kindCounts, in.quotas);
    };
    if (firstWays) {
        for (int k = 1; k <= 8; ++k)
            if (passes(k)) {
                out.position = k;
                out.rule = MateDiscardRule::firstWays;
                return out;
            }
    } else {
        // Kinds are tried in this priority; within a kind, the lowest slot wins.
        constexpr std::array<int, 20> kindOrder{FO, PSS, BS, CHK, RCVR, ITCP, WS, OZ,  TLP, DS,
                                                MP, ICG, OS, SLP, OOR,  BRK,  NZ, DNZ, DOZ, SCRS};
        for (int kind : kindOrder)
            for (int k = 1; k <= 8; ++k)
                if (at(k) == kind && passes(k)) {
                    out.position = k;
                    out.rule = MateDiscardRule::cardWays;
                    return out;
                }
    }
    // The groups, each in its order of slots.
    struct Group {
        std::initializer_list<int> kinds;
        std::array<int, 8> order;
        MateDiscardRule rule;
    };
    // These groups skip the quota and last-code checks. Group one is searched fully before group
    // two, each in its own slot order.
    const std::array<Group, 3> groups{{
        {{CHK, FO, PSS, RCVR, ITCP}, {6, 1, 3, 8, 4, 5, 2, 7}, MateDiscardRule::groupOne},
        {{PST, WA, TLP, SVE, RBD, MN, HP, OS, NZ, ICG, DNZ, DOZ, BRK, MP},
         {6, 1, 3, 8, 4, 5, 2, 7},
         MateDiscardRule::groupTwo},
        {{SCRS, DS}, {7, 1, 3, 6, 8, 4, 2, 5}, MateDiscardRule::groupThree},
    }};
    for (const Group& g : groups)
        for (int k : g.order)
            if (isOneOf(at(k), g.kinds) && !usable(k)) {
                out.position = k;
                out.rule = g.rule;
                return out;
            }
    // The last resort, among the slots holding a card.
    int held = 0;
    for (int k = 1; k <= 8; ++k)
        if (holdsCard(at(k))) ++held;
    if (held == 0) return out;
    // The chosen slot is the draw-th held slot, counting from 1: held cards at 2, 4 and 7 with a
    // draw of 2 give slot 4. With no held card, position and rule stay at 0 and none.
    const int draw = draws.Int(held);
    for (int k = 1, seen = 0; k <= 8; ++k)
        if (holdsCard(at(k)) && ++seen == draw) {
            out.position = k;
            break;
        }
    out.rule = MateDiscardRule::lastResort;
    return out;
}

} // namespace rondor::teammates
