#include "core/rink_message.h"

#include "core/rink_layout.h"
#include "core/tokens.h"

#include <string>

namespace rondor {

RinkMessage::RinkMessage(RinkContext& ctx) : ctx_(ctx) {}

void RinkMessage::showPrompt(std::string_view teamName, Colour textColour) {
    Control& banner = ctx_.c("LblPeriodOver");
    banner.setFontSize(16)
        .setBackTransparent(false)
        .setBackColor(ctx_.program.iceColour)
        .setForeColor(textColour);
    showRinkMessage(ctx_.window, std::string(turn_text::playPrompt) + std::string(teamName));
}

} // namespace rondor
