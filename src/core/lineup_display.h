#pragma once
// The line-up display: six skaters waiting on the face-off spots after the
// deal and after a goal, shuffling their stances at each tick of
// `TimerRechaud` (the shuffle owns the timer; the display re-times and
// restarts it). After a goal its seventh counted tick ends the goal's show.

#include "core/rink_context.h"

namespace rondor {

class LineupDisplay {
  public:
    explicit LineupDisplay(RinkContext& ctx) : ctx_(ctx) {}
    void setTimer(TimerHandle& timer) { timer_ = &timer; }

    // One tick, while entry 33 of `lineupPresent` is set.
    void RunLineUpDisplay();

    // What the display remembers between ticks: the code and three skaters.
    int previousCode() const { return previousCode_; }
    int skaterA() const { return a_; }
    int skaterB() const { return b_; }
    int skaterD() const { return d_; }
    void forget() { previousCode_ = a_ = b_ = d_ = 0; }

    // The six skaters take their face-off spots (the deal's end), or leave
    // the ice (the display's end, play, table hockey). While they stand there
    // each tick draws the stances' code.
    void placeSkaters();
    void removeSkaters();
    bool skatersOnSpots() const { return onSpots_; }

  private:
    // Skater n (1..6) takes the first picture of the pair on the right side, the second on the left.
    void dress(int skater, int rightPicture, int leftPicture);

    RinkContext& ctx_;
    TimerHandle* timer_ = nullptr;
    int previousCode_ = 0;
    int a_ = 0, b_ = 0, d_ = 0;
    bool onSpots_ = false;
};

// A drawn skater moved off another one: one up when below 6, else 5.
int moveOff(int skater, int other);

} // namespace rondor
