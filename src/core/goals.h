#pragma once
// The goal and its show: `ScoreGoal` credits the goal, rings the scorer's
// score and lights the lamp; once the goal's path has been shown the post-goal
// show runs through the parade's passes (the scorer skates across the dark
// rink, his name and score blinking); when it ends the hands come back, and the
// pause that follows (the line-up display's ticks) gives the face-off at
// centre ice to the side that conceded.
//
// The counts of the goal (scores, the teammate and power-play goals, the
// period's goals) are kept here; the crediting rule and the board are in
// core/scoreboard.h.

#include "core/rink_context.h"

#include <array>

namespace rondor {

namespace goal_show {
// The passes of the show: the tenth pass start ends it.
inline constexpr int lastPass = 10;
// The scorer's name and score blink: this colour on even passes, red on odd
// ones from the third.
inline constexpr Colour blinkColour = 0x00FBD27C;
// The goal cue is heard again on these passes, after a deflection or a goal card.
inline constexpr std::array<int, 2> cuePasses{1, 6};
// The pause after the show: its seventh counted tick hands over; the crowd
// reacts on the first, and boos the visitors again on the sixth.
inline constexpr int pauseTicks = 7;
inline constexpr int crowdTick = 1;
inline constexpr int secondBooTick = 6;
// The water ice changes shade from this pass on: Int(6) 1-2 shade 2, 3-4 shade 3, 5-6 shade 1.
inline constexpr int waterShadeFromPass = 10;
inline constexpr std::array<int, 6> waterShades{2, 2, 3, 3, 1, 1};
} // namespace goal_show

// Which colour the scorer's name and score take on a pass of the show; none
// (false) on the passes that leave them as they are.
bool goalShowBlinkColour(int pass, Colour& colour);

class Goals final : public GoalPort {
  public:
    explicit Goals(RinkContext& ctx);

    // Lays out the goal lamp and the scorer's ring; publishes `ScoreGoal`.
    void build();

    void ScoreGoal() override;
    void startGoalShow() override;
    bool goalShowPass() override;
    void pauseTickAfterGoal() override;

  private:
    void endPenaltyOnGoal(bool playerScored);
    void endShow();
    RinkContext& ctx_;
};

} // namespace rondor
