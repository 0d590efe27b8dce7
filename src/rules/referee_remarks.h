#pragma once
// What the referee says about a played card, and the groups of cards that stop
// play around which the rink keeps quiet.
//
// The referee speaks only about the computer's first card of its turn, and only
// in the second of the two play variants; never about a face-off or a card that
// stops play. His remark lives in the tooltip of the referee picture `ImgREFLR`.

#include "core/play_side.h"
#include "platform/random.h"

#include <array>
#include <string_view>

namespace rondor {

namespace referee_remarks {
// One draw of ten picks the remark.
inline constexpr std::array<std::string_view, 10> remarks{
    "Je vous surveille", "J'ai tout vu",   "Patinez, vous-là",   "Retenez pas",    "Prudence",
    "On se calme",       "Ça j'ai pas vu", "Suivez la Rondelle", "C'est légal ça", "Bâton plus bas",
};

// Cards after which play stops and a face-off follows: a deflected goal,
// icing, off-side, out of the rink, the six penalties, a goal and a two-line pass.
inline constexpr std::array<int, 12> playStoppers{14, 19, 25, 26, 29, 30, 31, 32, 33, 34, 39, 41};
// After these the referee figure beside the puck has nothing to say: the
// stoppages that are called on the ice (no goals).
inline constexpr std::array<int, 10> figureSilencers{19, 25, 26, 29, 30, 31, 32, 33, 34, 41};
// After these the referee picture leaves the ice and its animation stops: the
// play stoppers and the penalty shot.
inline constexpr std::array<int, 13> refereeOffCards{14, 19, 25, 26, 28, 29, 30, 31, 32, 33, 34, 39, 41};
// After these the run of light round the boards stops: the stoppages on the
// ice and the penalty shot.
inline constexpr std::array<int, 5> rimShowStoppers{19, 25, 26, 28, 41};
} // namespace referee_remarks

bool stopsPlay(int card);
// A face-off or a card that stops play: the referee keeps his remark to himself.
bool silencesReferee(int card);
bool silencesRefereeFigure(int card);
bool takesRefereeOff(int card);
bool stopsRimShow(int card);

// What happens to the referee's tooltip when a card is resolved.
enum class RemarkChange {
    Keep,  // the previous remark stays
    Clear, // the tooltip becomes empty
    Speak, // the tooltip becomes `text`
};
struct RefereeRemark {
    RemarkChange change = RemarkChange::Keep;
    std::string_view text;
};

// The referee's reaction to the card being resolved. `cardsPlayedThisTurn`
// already counts this card. Draws Int(10) only when he speaks.
RefereeRemark refereeRemark(int playVariant, PlaySide playedCardSide, int cardsPlayedThisTurn,
                            int card, Random& random);

} // namespace rondor
