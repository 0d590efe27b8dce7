#include "rules/stand_in_resolution.h"

#include "cards/catalogue.h"
#include "core/game_clock.h"
#include "core/rink_layout.h"
#include "core/tokens.h"
#include "rules/resolution_case.h"

#include <string>

namespace rondor {

using namespace rink_controls;

void StandInResolution::resolveWithoutResolution() {
    RinkState& r = ctx_.rink;
    const int card = r.playedCardNumber;
    const bool playerPenaltyCard = isPenaltyCard(card) && r.turnSide == tokens::PlyrTurn && !r.teammateUsed;

    // What every resolution does first: the options display is cleared and
    // the puck is where the case says.
    ctx_.options().clearRows();
    r.faceOffZoomPending = false;
    r.faceOffLeft = r.faceOffCentre = r.faceOffRight = false;
    r.smallPictureFlag = false;
    r.puckCarrierIcon = 100;
    const std::string_view attackEnd = attackingEnd(r.playedCardSide, ctx_.program.periodParity);
    const bool offensive =
        r.resolutionCase == resolution_cases::OffZoneB || r.resolutionCase == resolution_cases::OffZoneC;
    const bool defensive =
        r.resolutionCase == resolution_cases::DefZoneB || r.resolutionCase == resolution_cases::DefZoneC;
    if (offensive || defensive) {
        const bool right = (attackEnd == rightEnd) == offensive;
        (right ? r.faceOffRight : r.faceOffLeft) = true;
        r.puckPlace = std::string(right ? tokens::RghtPck : tokens::LeftPck);
    } else if (r.puckPlace.empty() || r.puckPlace == tokens::OutRink) {
        r.puckPlace = std::string(tokens::PckNZ);
    }

    // No puck is dropped either, so a face-off is over as soon as it is played
    // (the drop's end is what would hand the turn on).
    if (card == faceOffNumber) ctx_.c(ShpePuckMid).setTag("");

    ctx_.clock().stepForCard();
    resolution_.FinishResolutionHandOn();
    // After the player's penalty card the penalty procedure would go on with
    // the play; with none, the card's bookkeeping runs as for any other card.
    if (playerPenaltyCard && r.turnSide == tokens::PlyrTurn && r.cardsPlayedThisTurn > 0 &&
        r.playedCardNumber == card)
        ctx_.turn().ChooseCardSoundCue();
}

} // namespace rondor
