#pragma once
// The penalties: a penalty card names the penalised team from the card it
// answers and shows the referee, the penalty and the team on the rink; the
// display (`TimerPTY`) blinks and, once shown, hands the turn over; the
// penalised side then spends two of its turns in the box (each passed on by
// `TimerRechaud`, which the line-up display shares) and its third turn ends
// the penalty before it is played as usual. A bench penalty of the stall rule
// runs through the same display and steps; a goal or a penalty shot ends a
// penalty at once.
//
// Every way into a penalty has its way out: the third turn, `endPenalty`, or
// the period reset (which puts `penaltyState` back to none, "finiPuni").

#include "core/rink_context.h"

#include <string_view>

namespace rondor {

class Penalties final : public PenaltyPort {
  public:
    explicit Penalties(RinkContext& ctx);

    // Claims the display's timer, dresses the penalty's controls and publishes
    // the public procedures.
    void build();

    bool servesPenalties() const override { return true; }
    void RunPenaltyStep() override;
    void stopPenaltyShow() override;
    bool CallPenalty() override;
    void startBenchPenalty(const BenchPenalty& penalty) override;
    void endPenalty() override;
    bool passPenalisedTurn() override;

    // `TimerPTY`: one step of the penalty display; at its sixth step the hand-over.
    void PenaltyDisplayTick();

  private:
    // The end of a penalty: the state, the marker and the pictures.
    void clearPenalty();
    // The penalised team's name under the rink and "PÉNALITÉ" on its side.
    void showPenalisedSide();
    void handOverAfterDisplay();

    RinkContext& ctx_;
    TimerHandle display_;
};

// Who a penalty card penalises, from the card it answers and who plays it:
// the marker (`given`: the other team is called; `taken`: the acting team
// takes it) and the penalised team; both `none` when it names no team.
struct PenaltyCall {
    PenaltyTimeMarker marker = PenaltyTimeMarker::none;
    PenaltyState state = PenaltyState::none;
    bool namesTeam() const { return state != PenaltyState::none; }
};
PenaltyCall penaltyCallFor(int card, std::string_view previousCardCode, bool computerPlays);

// The penalty of a card 29..34 (`none` for any other card).
CalledPenalty calledPenaltyOf(int card);

} // namespace rondor
