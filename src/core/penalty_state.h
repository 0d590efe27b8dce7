#pragma once
// The typed states of the penalties: who is penalised, how the penalty came,
// whose turn in the box is under way, and the penalty on show. The rules
// decide on these; the words beside each enum are what the console reads and
// writes (core/token_enum.h), and the names are what the player sees.

#include "core/token_enum.h"
#include "core/tokens.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rondor {

// `penaltyState`: the team that serves a penalty.
enum class PenaltyState : std::uint8_t {
    none,     // "finiPuni": no penalty in force
    player,   // "pyrPunis"
    computer, // "comPunis"
};
template <> struct TokenWords<PenaltyState> {
    static constexpr std::string_view what = "a penalty state";
    static constexpr std::array<std::pair<PenaltyState, std::string_view>, 3> words{{
        {PenaltyState::none, tokens::finiPuni},
        {PenaltyState::player, tokens::pyrPunis},
        {PenaltyState::computer, tokens::comPunis},
    }};
};
static_assert(tokenWordsAreOneToOne<PenaltyState>());

// `penaltyTimeMarker`: how the penalty in force came. While it is not `none`
// the clock's step is the penalty's, and the box turns may pass on.
enum class PenaltyTimeMarker : std::uint8_t {
    none,  // "na"
    given, // "Ptygive": the other team was called (and every stall penalty)
    taken, // "Ptytake": the acting team took it
};
template <> struct TokenWords<PenaltyTimeMarker> {
    static constexpr std::string_view what = "a penalty time marker";
    static constexpr std::array<std::pair<PenaltyTimeMarker, std::string_view>, 3> words{{
        {PenaltyTimeMarker::none, tokens::na},
        {PenaltyTimeMarker::given, tokens::Ptygive},
        {PenaltyTimeMarker::taken, tokens::Ptytake},
    }};
};
static_assert(tokenWordsAreOneToOne<PenaltyTimeMarker>());

// `boxTurnMark`: a penalised side's turn in the box is under way (the mark the
// played card's picture `ImgPlayedPlyr` also carries as its tag). A face-off's
// drop does not end the computer's face-off while it is set.
enum class BoxTurnMark : std::uint8_t {
    none,     // ""
    player,   // "PyrTeamPTY"
    computer, // "ComTeamPTY"
};
template <> struct TokenWords<BoxTurnMark> {
    static constexpr std::string_view what = "a box turn mark";
    static constexpr std::array<std::pair<BoxTurnMark, std::string_view>, 3> words{{
        {BoxTurnMark::none, ""},
        {BoxTurnMark::player, "PyrTeamPTY"},
        {BoxTurnMark::computer, "ComTeamPTY"},
    }};
};
static_assert(tokenWordsAreOneToOne<BoxTurnMark>());

// `calledPenalty`: the penalty on show, by its name as the lit display writes
// it: the six penalty cards, then the stall rule's bench penalties.
enum class CalledPenalty : std::uint8_t {
    none,
    crossChecking,
    elbowing,
    hooking,
    interference,
    roughing,
    tripping,
    delayOfGame,
    misconduct,
    holding,
    highSticking,
    tooManyMen,
};
template <> struct TokenWords<CalledPenalty> {
    static constexpr std::string_view what = "a penalty's name";
    static constexpr std::array<std::pair<CalledPenalty, std::string_view>, 12> words{{
        {CalledPenalty::none, ""},
        {CalledPenalty::crossChecking, "Double-Échec"},
        {CalledPenalty::elbowing, "Coup de Coude"},
        {CalledPenalty::hooking, "ACCROCHAGE"},
        {CalledPenalty::interference, "OBSTRUCTION"},
        {CalledPenalty::roughing, "RUDESSE"},
        {CalledPenalty::tripping, "TRÉBUCHER"},
        {CalledPenalty::delayOfGame, "DÉLAI de MATCH"},
        {CalledPenalty::misconduct, "Inconduite"},
        {CalledPenalty::holding, "RETENIR"},
        {CalledPenalty::highSticking, "BÂTON ÉLEVÉ"},
        {CalledPenalty::tooManyMen, "TROP D'HOMMES"},
    }};
};
static_assert(tokenWordsAreOneToOne<CalledPenalty>());

} // namespace rondor
