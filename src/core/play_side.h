#pragma once
// The sides of the match as the rules use them: whose turn it is, who played
// the card in play, who played last. Text only where a person or the console
// reads it ("PlyrTurn", "CompTurn", "GoalPlyr", "GoalComp", "na").

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace rondor {

enum class PlaySide : std::uint8_t {
    none,           // "na": no side yet (before the period's first card)
    player,         // "PlyrTurn"
    computer,       // "CompTurn"
    playerScored,   // "GoalPlyr": the player's goal, until the face-off after it
    computerScored, // "GoalComp"
};

constexpr std::string_view playSideText(PlaySide s) {
    switch (s) {
    case PlaySide::player:
        return "PlyrTurn";
    case PlaySide::computer:
        return "CompTurn";
    case PlaySide::playerScored:
        return "GoalPlyr";
    case PlaySide::computerScored:
        return "GoalComp";
    case PlaySide::none:
        break;
    }
    return "na";
}

constexpr std::optional<PlaySide> playSideFromText(std::string_view text) {
    for (PlaySide s : {PlaySide::none, PlaySide::player, PlaySide::computer, PlaySide::playerScored,
                       PlaySide::computerScored})
        if (playSideText(s) == text) return s;
    return std::nullopt;
}

// The player or the computer (a goal counts as its scorer's side).
constexpr bool isPlayerSide(PlaySide s) { return s == PlaySide::player || s == PlaySide::playerScored; }
constexpr bool isComputerSide(PlaySide s) { return s == PlaySide::computer || s == PlaySide::computerScored; }
// The other team's side; none stays none.
constexpr PlaySide otherSide(PlaySide s) {
    if (isPlayerSide(s)) return PlaySide::computer;
    if (isComputerSide(s)) return PlaySide::player;
    return PlaySide::none;
}

std::ostream& operator<<(std::ostream& out, PlaySide s);

class TurnFlow;

// Whose turn it is. Everybody reads it; only the hand-over (`TurnFlow`)
// changes it, through its verbs, which the other concerns reach through
// `TurnPort`. The console and the tests write a situation with
// `setTurnForSituation`, as they write any other field.
class TurnSide {
  public:
    constexpr TurnSide() = default;
    constexpr operator PlaySide() const { return side_; }
    constexpr PlaySide side() const { return side_; }

  private:
    friend class TurnFlow;
    friend void setTurnForSituation(TurnSide& turn, PlaySide side);
    constexpr void set(PlaySide s) { side_ = s; }
    PlaySide side_ = PlaySide::none;
};

inline void setTurnForSituation(TurnSide& turn, PlaySide side) {
    turn.set(side);
}

std::ostream& operator<<(std::ostream& out, const TurnSide& s);

} // namespace rondor
