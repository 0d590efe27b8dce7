#pragma once
// What runs around every played card and decides who plays next: the
// bookkeeping before a card is resolved (the referee's remark, the face-off
// places, the resolution case), the sound cue and the bookkeeping after it,
// the end of a turn, and the two prompts, "JOUÉZ, " and the team name.
//
// A turn is at most three cards by one side. It passes after the third card
// (unless that card scored), after a play from the teammates' row, after a
// goal (the side that conceded faces off at centre ice) and when the player
// gives the play away.

#include "core/rink_context.h"

#include <functional>
#include <string_view>

namespace rondor {

namespace turn_text {
inline constexpr std::string_view playPrompt = "JOUÉZ, ";
inline constexpr std::string_view FOison = "FOison";       // the centre puck mark: a face-off in progress
inline constexpr std::string_view PSHOT = "PSHOT";         // `LblIceAdv`: a penalty shot was taken
inline constexpr std::string_view OffSide = "OffSide";     // last outcome: an off-side
inline constexpr std::string_view FOdone = "FOdone";       // last outcome: the opening face-off is done
inline constexpr std::string_view Scores = "Scores";       // last outcome: a goal
inline constexpr std::string_view AfterGoal = "AfterGoal"; // last outcome: the goal's show is over
inline constexpr std::string_view FaceOffAfterStop =
    "Face-Off";                                        // `faceOffMarker` after a card that stops play
inline constexpr std::string_view NewCard = "NewCard"; // `replayMode` with the normal game speed
inline constexpr std::string_view OldCard = "OldCard"; // `replayMode` in a fast game
inline constexpr std::string_view showME = "show ME";  // the face-off circle shows with the drop
inline constexpr std::string_view invisible = "invisible";
// Tokens of the computer's refill in the tags of a few rink controls.
inline constexpr std::string_view PyrMATE = "PyrMATE";
inline constexpr std::string_view PyrPTY = "PyrPTY";
inline constexpr std::string_view PyrDiscard = "PyrDiscard";
inline constexpr std::string_view MATErebut = "MATErebut";
inline constexpr std::string_view Comz1stCard = "Comz1stCard";
inline constexpr std::string_view OK = "OK";
inline constexpr std::string_view GAVECards = "GAVECards";
inline constexpr std::string_view GiveCardsNow = "GiveCardsNow";
inline constexpr std::string_view PyrTeamPTY = "PyrTeamPTY";
inline constexpr std::string_view ComTeamPTY = "ComTeamPTY";
} // namespace turn_text

// The six ways a card is resolved, one per resolution case. The card
// resolution sets them; a case with no procedure yet goes to the stand-in.
struct ResolutionProcedures {
    std::function<void()> ResolveOffZoneAnswer;
    std::function<void()> ResolveOffZoneFollowUp;
    std::function<void()> ResolveDefZoneAnswer;
    std::function<void()> ResolveDefZoneFollowUp;
    std::function<void()> ResolveNeutZoneAnswer;
    std::function<void()> ResolveNeutZoneFollowUp;
};

class TurnFlow {
  public:
    explicit TurnFlow(RinkContext& ctx);

    // Gives the computer's pacing timer its stand-in tick and publishes the
    // procedures by name.
    void build();

    // Before the resolution: remark, face-off places, resolution case; then
    // the resolution procedure of the case.
    void ResolvePlayedCard();
    // The end of every resolution once the clock and the referee have moved:
    // the zone mirror, then the next options on the player's turn or the sound
    // cue on the computer's.
    void FinishResolutionHandOn();
    void ChooseCardSoundCue();
    void AfterCardPlayed();
    // Who plays next.
    void HandOverTurn();
    void PromptPlayerTurn();
    void PromptComputerTurn();
    // Draws the pacing of the coming puck animation and starts it.
    void StartPuckMoveTiming();
    void PlaceFaceOffZoom();
    void AfterComputerRefill();

    // The hand-over's view of the rink.
    // A path was named by the card just resolved.
    bool pathPending() const;
    // A puck animation is under way. The name alone is no proof: the name of a
    // finished path stays in `puckPathName` until the next card.
    bool pathAnimating() const;
    bool faceOffInProgress() const;
    bool lineupDisplayOn() const;
    void hideValidMarks();
    // "JOUÉZ, " and the team name across the rink, 16-point, on the ice colour.
    void showPrompt(std::string_view teamName, Colour textColour);
    // The button animation of the hovered command (the teammate button's).
    void startButtonAnimation(bool run);
    void hideTeammateButton();
    // The speed of the computer's card-taking animation.
    void drawRefillSpeed();

    // ---- what other concerns bring --------------------------------------------
    ResolutionProcedures resolution;
    std::function<void()> ScoreGoal;        // the goal and its show
    std::function<void()> DispatchPuckPath; // the puck animation of the named path
    std::function<void()> RunPenaltyStep;   // one turn of a penalised side
    std::function<void()> RunClockStep;     // the clock after a discard
    std::function<void()> OfferNewCards;    // the player must take new cards before playing on
    std::function<void()> computerStep;     // a tick of the computer's pacing timer

    // A tick of `TimerCompSlow` while no computer opponent plays: the computer
    // passes and the turn comes back to the player.
    void ComputerPassesStandIn();

  private:
    void resolveWithoutResolution();
    void advanceClockForCard();
    void setFaceOffPlaceFlags(int card);
    void resetComputerFlags();
    bool teamIsHome(bool player) const;

    RinkContext& ctx_;
};

} // namespace rondor
