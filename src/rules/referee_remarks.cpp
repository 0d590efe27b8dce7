#include "rules/referee_remarks.h"

#include "cards/catalogue.h"
#include "core/tokens.h"

#include <algorithm>
#include <span>

namespace rondor {

namespace {

bool among(int card, std::span<const int> cards) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

} // namespace

bool stopsPlay(int card) {
    return among(card, referee_remarks::playStoppers);
}
bool silencesReferee(int card) {
    return card == faceOffNumber || stopsPlay(card);
}
bool silencesRefereeFigure(int card) {
    return among(card, referee_remarks::figureSilencers);
}
bool takesRefereeOff(int card) {
    return among(card, referee_remarks::refereeOffCards);
}
bool stopsRimShow(int card) {
    return among(card, referee_remarks::rimShowStoppers);
}

RefereeRemark refereeRemark(int playVariant, PlaySide playedCardSide, int cardsPlayedThisTurn,
                            int card, Random& random) {
    // No card in play (a period just reset): nothing to remark on, and the
    // last period's remark does not carry over.
    if (!isCardNumber(card)) return {RemarkChange::Clear, {}};
    if (silencesReferee(card)) return {RemarkChange::Clear, {}};
    // Only the computer's opening card of its turn draws a reaction.
    const bool computersFirst = playedCardSide == PlaySide::computer && cardsPlayedThisTurn == 1;
    if (!computersFirst) return {RemarkChange::Keep, {}};
    if (playVariant == 2) {
        const int draw = random.Int(static_cast<int>(referee_remarks::remarks.size()));
        return {RemarkChange::Speak, referee_remarks::remarks[static_cast<std::size_t>(draw - 1)]};
    }
    if (playVariant == 1) return {RemarkChange::Clear, {}};
    return {RemarkChange::Keep, {}};
}

} // namespace rondor
