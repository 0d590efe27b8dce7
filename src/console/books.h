#pragma once
// The books of a match: what must balance after every step, whoever plays.
//
//   - the scores equal the goals credited in the period (`periodGoals`), the
//     home and visitor shots the shots counted (`periodShots`), the home and
//     visitor penalties the penalties called (`periodPenalties`);
//   - every hand slot 1..32 holds a card number 11..43, the played mark 66, or
//     0 (a slot never dealt), and a card number's code is its slot's code;
//   - `dealtCount` stays within 0..144, and once the deck is shuffled it holds
//     each kind as many times as the kind has copies;
//   - no card is in two places: the slots never hold more cards of a kind than
//     the deck has dealt, and a card that has left the slots (played or thrown
//     away) never comes back without a new card dealt;
//   - the path a resolved card names is one the rink can draw.
//
// The last rule needs the previous look, so the books are an object: one per
// match, asked after every step. The autoplay bot and the soak tests use it.

#include "core/match_state.h"

#include <array>
#include <string>
#include <vector>

namespace rondor {

class MatchBooks {
  public:
    // The faults of this look, in words; empty when the books balance.
    std::vector<std::string> check(const MatchState& state);
    // Forgets the previous look (a new match).
    void restart() { seen_ = false; }

  private:
    bool seen_ = false;
    int lastDealt_ = 0;
    std::array<int, kindCount + 1> lastGone_{}; // by kind: dealt and no longer in a slot
};

} // namespace rondor
