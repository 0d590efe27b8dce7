#include "core/game_clock.h"

#include "core/rink_layout.h"
#include "core/tokens.h"

#include <cstdio>

namespace rondor {

using namespace rink_controls;

GameClock::GameClock(RinkContext& ctx) : ctx_(ctx) {}

std::string GameClock::clockText(int units) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", units / 6, (units % 6) * 10);
    return text;
}

void GameClock::stepForCard() {
    RinkState& r = ctx_.rink;
    int units = r.clockUnits;
    if (units > 55)
        units -= (r.penaltyTimeMarker == tokens::Ptygive || r.penaltyTimeMarker == tokens::Ptytake) ? 2 : 1;
    if (units < 54) units -= 1;
    if (units == 54 || units == 55) units = remainingCards(r);
    if (units < 0) units = 0;
    r.clockUnits = units;
    ctx_.c(LblTime).setCaption(clockText(r.clockUnits));
}

void GameClock::RunClockStep() {}

void GameClock::applyIceWear() {}

} // namespace rondor
