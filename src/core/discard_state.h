#pragma once
// The typed states of the discards and the player's hand: who threw the card
// the discard's books wait for, how the teammates chose their last discard,
// which goals a teammate's goal remark counts, the look of the discard
// question's buttons and what is being dragged. The words beside each enum
// are what the console reads and writes (core/token_enum.h).

#include "core/token_enum.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rondor {

// `discardMarker`: the side whose discard is on its way to its books.
enum class DiscardMarker : std::uint8_t {
    none,     // "na"
    player,   // "BURNcardP": the player or his teammates
    computer, // "BURNcardC"
};
template <> struct TokenWords<DiscardMarker> {
    static constexpr std::string_view what = "a discard marker";
    static constexpr std::array<std::pair<DiscardMarker, std::string_view>, 3> words{{
        {DiscardMarker::none, "na"},
        {DiscardMarker::player, "BURNcardP"},
        {DiscardMarker::computer, "BURNcardC"},
    }};
};
static_assert(tokenWordsAreOneToOne<DiscardMarker>());

// `mateDiscardStyle`: how the teammates looked for their last discard by the
// quotas: the first slot that may go, or by kind in the game's order.
enum class MateDiscardStyle : std::uint8_t {
    none,      // "": not drawn yet
    firstWays, // "FirstWays"
    cardWays,  // "CardWays"
};
template <> struct TokenWords<MateDiscardStyle> {
    static constexpr std::string_view what = "a teammates' discard style";
    static constexpr std::array<std::pair<MateDiscardStyle, std::string_view>, 3> words{{
        {MateDiscardStyle::none, ""},
        {MateDiscardStyle::firstWays, "FirstWays"},
        {MateDiscardStyle::cardWays, "CardWays"},
    }};
};
static_assert(tokenWordsAreOneToOne<MateDiscardStyle>());

// `goalRemarkStyle`: which goals a teammate's goal remark counts (the style
// the last call-out drew).
enum class GoalRemarkStyle : std::uint8_t {
    none,         // "": no call-out yet
    withTeammate, // "TMM": the goals scored with a teammate's help
    own,          // "PGM": the player's own goals
};
template <> struct TokenWords<GoalRemarkStyle> {
    static constexpr std::string_view what = "a goal remark style";
    static constexpr std::array<std::pair<GoalRemarkStyle, std::string_view>, 3> words{{
        {GoalRemarkStyle::none, ""},
        {GoalRemarkStyle::withTeammate, "TMM"},
        {GoalRemarkStyle::own, "PGM"},
    }};
};
static_assert(tokenWordsAreOneToOne<GoalRemarkStyle>());

// `discardButtonStyle`: the animation of the discard question's yes/no
// buttons, drawn when it opens (a brown and a silver series, three each); its
// word is the picture series the button animation runs.
enum class DiscardButtonStyle : std::uint8_t {
    none, // "NA": the question has not been asked yet
    brown,
    brownUp,
    brownDownUp,
    silver,
    silverUp,
    silverDownUp,
};
template <> struct TokenWords<DiscardButtonStyle> {
    static constexpr std::string_view what = "a discard button style";
    static constexpr std::array<std::pair<DiscardButtonStyle, std::string_view>, 7> words{{
        {DiscardButtonStyle::none, "NA"},
        {DiscardButtonStyle::brown, "BrwnG"},
        {DiscardButtonStyle::brownUp, "BrwnUpG"},
        {DiscardButtonStyle::brownDownUp, "BrwnDwnUpG"},
        {DiscardButtonStyle::silver, "SilverA"},
        {DiscardButtonStyle::silverUp, "SilverUpA"},
        {DiscardButtonStyle::silverDownUp, "SilverDwnUpA"},
    }};
};
static_assert(tokenWordsAreOneToOne<DiscardButtonStyle>());

// `dragIconTag`: what the pointer drags over the hand, whose icon animates.
enum class DragIcon : std::uint8_t {
    none,  // ""
    card,  // "HckyCrds": a hand card
    frame, // "BckCrds": a hand frame
};
template <> struct TokenWords<DragIcon> {
    static constexpr std::string_view what = "a drag icon";
    static constexpr std::array<std::pair<DragIcon, std::string_view>, 3> words{{
        {DragIcon::none, ""},
        {DragIcon::card, "HckyCrds"},
        {DragIcon::frame, "BckCrds"},
    }};
};
static_assert(tokenWordsAreOneToOne<DragIcon>());

} // namespace rondor
