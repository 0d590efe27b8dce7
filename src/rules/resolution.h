#pragma once
// The way into a played card's resolution and out of it: the referee's remark,
// the face-off places and the resolution case before, the zone mirror and the
// next options (or the sound cue) after.

#include "core/rink_context.h"

namespace rondor {

// The six ways a card is resolved, one per resolution case.
class CaseResolver {
  public:
    virtual ~CaseResolver() = default;
    virtual void ResolveOffZoneAnswer() = 0;
    virtual void ResolveOffZoneFollowUp() = 0;
    virtual void ResolveDefZoneAnswer() = 0;
    virtual void ResolveDefZoneFollowUp() = 0;
    virtual void ResolveNeutZoneAnswer() = 0;
    virtual void ResolveNeutZoneFollowUp() = 0;
    // A card that reaches no case at all must not stop the match either.
    virtual void resolveWithoutCase() = 0;
};

class Resolution {
  public:
    explicit Resolution(RinkContext& ctx);

    void setResolver(CaseResolver& resolver) { resolver_ = &resolver; }

    // Before the resolution: remark, face-off places, resolution case; then
    // the resolution procedure of the case.
    void ResolvePlayedCard();
    // Its first step: the referee's remark on the card in play.
    void RefereeRemark();
    // The end of every resolution once the clock and the referee have moved:
    // the zone mirror, then the next options on the player's turn or the sound
    // cue on the computer's.
    void FinishResolutionHandOn();

  private:
    void setFaceOffPlaceFlags(int card);

    RinkContext& ctx_;
    CaseResolver* resolver_ = nullptr;
};

} // namespace rondor
