#pragma once
// The six resolution procedures of a played card, one per case: the common
// preamble, the card's branch (card_outcome.h and the four families), the
// outcome written into the match and the rink, and `FinishResolution`, the
// common tail: the clock's step, the zone mirror and the hand-on.
//
// The penalty cards call the penalty (`PenaltyPort::CallPenalty`) and do not
// finish here; the penalty shot has its own branch. A card that has no branch
// in its case, and a penalty card that names no team, are counted and
// finished like a branch that names no path, so that no slip of the tables
// can freeze a match.

#include "core/rink_context.h"
#include "rules/card_outcome.h"
#include "rules/resolution.h"

namespace rondor {

class CardResolution final : public CaseResolver {
  public:
    CardResolution(RinkContext& ctx, Resolution& resolution);

    void ResolveOffZoneAnswer() override;
    void ResolveOffZoneFollowUp() override;
    void ResolveDefZoneAnswer() override;
    void ResolveDefZoneFollowUp() override;
    void ResolveNeutZoneAnswer() override;
    void ResolveNeutZoneFollowUp() override;
    void resolveWithoutCase() override;

    // The common tail of every resolved card.
    void FinishResolution();

  private:
    void resolveIn(ResolutionCase resolutionCase);
    void resolvePenaltyShot();
    void preamble(ResolutionCase resolutionCase);
    PlayedCard played(ResolutionCase resolutionCase) const;
    PuckState puckNow() const;
    void apply(const CardOutcome& outcome);
    void addTally(ResolutionCase resolutionCase, int times);
    void countCard(int card);

    RinkContext& ctx_;
    Resolution& resolution_;
};

} // namespace rondor
