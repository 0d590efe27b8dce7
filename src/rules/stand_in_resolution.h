#pragma once
// STAND-IN, until the card resolution exists: no card is really resolved. The
// puck stays where it is, no path is named, no shot, goal or penalty is
// credited; the card only costs its clock step and the game goes on as after
// a resolution whose card names no path. This keeps a match playable, it does
// not play hockey.

#include "rules/resolution.h"

namespace rondor {

class StandInResolution final : public CaseResolver {
  public:
    StandInResolution(RinkContext& ctx, Resolution& resolution) : ctx_(ctx), resolution_(resolution) {}

    void ResolveOffZoneAnswer() override { resolveWithoutResolution(); }
    void ResolveOffZoneFollowUp() override { resolveWithoutResolution(); }
    void ResolveDefZoneAnswer() override { resolveWithoutResolution(); }
    void ResolveDefZoneFollowUp() override { resolveWithoutResolution(); }
    void ResolveNeutZoneAnswer() override { resolveWithoutResolution(); }
    void ResolveNeutZoneFollowUp() override { resolveWithoutResolution(); }
    void resolveWithoutCase() override { resolveWithoutResolution(); }

  private:
    void resolveWithoutResolution();

    RinkContext& ctx_;
    Resolution& resolution_;
};

} // namespace rondor
