/*
 * Moves the period clock one step per card and shows it, and dresses the aged ice after the time
 * left. Both steps go through clockAfterStep, so the deck-mark rule and the floor at zero apply to
 * every card and discard.
 */
#include "core/game_clock.h"

#include "art/picture_catalogue.h"
#include "core/discards.h"
#include "core/rink_layout.h"
#include "core/tokens.h"

#include <cstdio>

namespace rondor {

using namespace rink_controls;

namespace {

// The clock is tied to the deck at 9:10 and 9:00.
constexpr int deckMarkHigh = 55; // 9:10
constexpr int deckMarkLow = 54;  // 9:00

// The ice's look by the time left.
constexpr Colour freshIceColour = 0x00FCE9CC;
constexpr Colour wornIceColour = 0x00EFE2CD;
constexpr int freshIceAbove = 85;

} // namespace

GameClock::GameClock(RinkContext& ctx) : ctx_(ctx) {}

std::string GameClock::clockText(int units) {
    char text[32];
    // Six units make a minute, so 61 units reads "10 : 10".
    std::snprintf(text, sizeof text, "%02d : %02d", units / 6, (units % 6) * 10);
    return text;
}

int GameClock::clockAfterStep(int units, bool penaltyTime, int cardsLeft) {
    // Example: 56 units with penalty time drops to 54, hits the low mark, and becomes the cards
    // left; 55 is reset the same way without moving.
    if (units > deckMarkHigh) units -= penaltyTime ? 2 : 1;
    if (units < deckMarkLow) units -= 1;
    if (units == deckMarkLow || units == deckMarkHigh) units = cardsLeft;
    return units < 0 ? 0 : units;
}

int GameClock::agedIceShade(int units) {
    if (units > 98) return 0;
    if (units >= 86) return 2;
    if (units >= 71) return 3;
    if (units >= 55) return 4;
    if (units >= 36) return 5;
    if (units >= 19) return 6;
    return 7;
}

void GameClock::step() {
    RinkState& r = ctx_.rink;
    const bool penaltyTime = penaltyTimeRuns(r);
    r.clockUnits = clockAfterStep(r.clockUnits, penaltyTime, remainingCards(r));
    ctx_.c(LblTime).setCaption(clockText(r.clockUnits));
}

void GameClock::stepForCard() {
    step();
}

void GameClock::RunClockStep() {
    step();
    // The step runs first, so the discard's books and any stall penalty see the moved clock.
    if (ctx_.rink.discardPending) ctx_.discards().AfterDiscard();
}

void GameClock::applyIceWear() {
    const ProgramState& p = ctx_.program;
    // Until the menu has chosen, the ice is the aged ice (as the rink's picture).
    if (p.iceStyle != IceStyle::aged && p.iceStyle != IceStyle::none) return;
    const int units = ctx_.rink.clockUnits;
    Control& rink = ctx_.c(PicBxPUCK);
    if (units > freshIceAbove) rink.setBackColor(freshIceColour);
    const int shade = agedIceShade(units);
    if (shade != 0) rink.setPicture(art::agedRinkKey(shade));
    // Only shades 5 (36..54 units) take the worn colour.
    if (shade == 5) rink.setBackColor(wornIceColour);
}

} // namespace rondor
