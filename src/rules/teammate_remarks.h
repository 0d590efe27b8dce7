#pragma once
// What the teammates say: the team's remark in the banner when they have
// nothing to play, and the speech bubble after their card (by the card and
// two draws), with an excuse when they cannot play, or praise when the player
// has played in the turn. Pure tables.

#include <string_view>

namespace rondor::teammates {

// What the remarks read of the match, seen from the player's team.
struct RemarkFacts {
    int playerScore = 0;
    int computerScore = 0;
    bool playerAtHome = false;
    int playerShots = 0;
    int computerShots = 0;
    int playerPenalties = 0;
    int computerPenalties = 0;
    int playerPowerPlayGoals = 0;
    int computerPowerPlayGoals = 0;
    int playerTeamGoals = 0; // the player's goals of the period, with and without the teammates
};

// The team's remark number w (1..20).
std::string_view teamRemark(int w, const RemarkFacts& f);

// The bubble after a teammates' card: b = Int(10), then d = Int(8).
std::string_view playBubble(int card, int variant, int playerScore, int b, int d);

// The excuse when they cannot play and the player has not played: e = Int(20).
// After the computer's check, and when a face-off comes, other excuses.
std::string_view excuseBubble(int e, bool afterComputerCheck, bool faceOffComes);

// Where the puck is for the praise, seen from the player.
enum class PlayerZone { attacking, neutral, defending };

// The praise when they cannot play after the player's card: r = Int(20).
std::string_view praiseBubble(int r, int lastCard, int variant, bool computerPenalised, PlayerZone zone,
                              bool faceOffComes);

} // namespace rondor::teammates
