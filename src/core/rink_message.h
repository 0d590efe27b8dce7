#pragma once
// The rink's message banner `LblPeriodOver`: "JOUÉZ, " with a team's name, the
// messages of the deal and the shuffle, the end of the period.

#include "core/rink_context.h"

#include <string_view>

namespace rondor {

class RinkMessage {
  public:
    explicit RinkMessage(RinkContext& ctx);

    // "JOUÉZ, " and the team name across the rink, 16-point, on the ice colour.
    void showPrompt(std::string_view teamName, Colour textColour);

  private:
    RinkContext& ctx_;
};

} // namespace rondor
