#pragma once
// What follows every resolved card: its sound cue, then the bookkeeping of the
// rink (tooltips, zones, the referee, the puck marks, the shows that end), the
// player's controls back, the goal, the end of the player's turn, and what
// comes next (the face-off zoom, the puck's path, or the next card).

#include "core/rink_context.h"

namespace rondor {

class AfterCard {
  public:
    explicit AfterCard(RinkContext& ctx);

    void ChooseCardSoundCue();
    void AfterCardPlayed();

  private:
    // The steps of AfterCardPlayed, in their order.
    void showCardTooltips(int card);
    void recordZones();
    void placeReferee(int card);
    void leaveOnlyFaceOffAfterStoppage(int card);
    void clearPenaltyShot();
    void endShowsAfterGoal();
    void clearCardPictures(int card);
    void showShotsOnGoal();
    void placePuckMarks(int card);
    void letPlayerGoOn(bool playerTurn, bool scored);
    void followPuckWithRimLights(int card, bool playerTurn, bool computerTurn, bool scored);
    void clearUnusedPath();
    void blinkCarrierIcon(bool playerTurn);
    bool scoreGoal(int card, bool scored);
    void drawFaceOffDrop(int card);
    bool endPlayerTurn(bool playerTurn, bool notScoring);
    void whatFollows(int card, bool notScoring);

    bool teamIsHome(bool player) const;

    RinkContext& ctx_;
};

} // namespace rondor
