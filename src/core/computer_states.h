#pragma once
// The computer team's states as the rules decide on them, each with the words
// the console reads and writes (core/token_enum.h), and which of the four
// computer teams is playing.

#include "core/token_enum.h"
#include "core/tokens.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace rondor {

// ---- which computer team -------------------------------------------------------------------------

// The four computer teams, each its position in `tokens::computerTeams`. The
// team's name stays text (the player reads it); the rules decide on this.
enum class ComputerTeamId : std::uint8_t { Essoreurs, VasksJouteurs, EtourdisInfame, RailleursRuse };

constexpr std::string_view computerTeamName(ComputerTeamId team) {
    return tokens::computerTeams[static_cast<std::size_t>(team)];
}
static_assert(computerTeamName(ComputerTeamId::Essoreurs) == tokens::Essoreurs);
static_assert(computerTeamName(ComputerTeamId::VasksJouteurs) == tokens::VasksJouteurs);
static_assert(computerTeamName(ComputerTeamId::EtourdisInfame) == tokens::EtourdisInfame);
static_assert(computerTeamName(ComputerTeamId::RailleursRuse) == tokens::RailleursRuse);

// The team of that name; none for a name that is none of the four.
constexpr std::optional<ComputerTeamId> computerTeamOf(std::string_view name) {
    for (std::size_t i = 0; i < tokens::computerTeams.size(); ++i)
        if (tokens::computerTeams[i] == name) return static_cast<ComputerTeamId>(i);
    return std::nullopt;
}

// ---- its play ----------------------------------------------------------------------------------------

// `computerPlayState`: between its steps, or choosing a card in one.
enum class ComputerPlayState : std::uint8_t { waiting, choosing };
template <> struct TokenWords<ComputerPlayState> {
    static constexpr std::string_view what = "a computer play state";
    static constexpr std::array<std::pair<ComputerPlayState, std::string_view>, 2> words{{
        {ComputerPlayState::waiting, tokens::waiting},
        {ComputerPlayState::choosing, tokens::Cplay},
    }};
};
static_assert(tokenWordsAreOneToOne<ComputerPlayState>());

// The discard style: `computerStyleDraw` (drawn every period; `alternate` keeps
// the style and the computer's discard draws one each time) and
// `computerPlayStyle` (one way or two; none before the first draw that gives one).
enum class ComputerStyle : std::uint8_t { none, oneWay, twoWays, alternate };
template <> struct TokenWords<ComputerStyle> {
    static constexpr std::string_view what = "a computer discard style";
    static constexpr std::array<std::pair<ComputerStyle, std::string_view>, 4> words{{
        {ComputerStyle::none, ""},
        {ComputerStyle::oneWay, tokens::ONEway},
        {ComputerStyle::twoWays, tokens::TWOways},
        {ComputerStyle::alternate, tokens::AlterWays},
    }};
};
static_assert(tokenWordsAreOneToOne<ComputerStyle>());

// `computerDeclineToken`: the face-off or interception its hand (or its
// teammates' row) declined to answer in this step.
enum class ComputerDecline : std::uint8_t { none, hand, mates };
template <> struct TokenWords<ComputerDecline> {
    static constexpr std::string_view what = "a computer refusal";
    static constexpr std::array<std::pair<ComputerDecline, std::string_view>, 3> words{{
        {ComputerDecline::none, ""},
        {ComputerDecline::hand, "ComDontPlay"},
        {ComputerDecline::mates, "ComTMnoPlay"},
    }};
};
static_assert(tokenWordsAreOneToOne<ComputerDecline>());

// `computerDiscardShow`: the computer's discard waits on the card-slide timer.
enum class ComputerDiscardShow : std::uint8_t { none, waiting };
template <> struct TokenWords<ComputerDiscardShow> {
    static constexpr std::string_view what = "a computer discard show";
    static constexpr std::array<std::pair<ComputerDiscardShow, std::string_view>, 2> words{{
        {ComputerDiscardShow::none, ""},
        {ComputerDiscardShow::waiting, "COMPDISCARD"},
    }};
};
static_assert(tokenWordsAreOneToOne<ComputerDiscardShow>());

// ---- its refill ----------------------------------------------------------------------------------------

// What asked the computer to take its cards, and so what follows the taking.
enum class RefillOrder : std::uint8_t {
    none,
    playerCard,        // the player's card handed the turn over: the hand-over follows
    playerPenalty,     // a penalty of the player's: the warm-up stops, the hand-over follows
    playerDiscard,     // the player's discard: its clock step follows
    matesDiscard,      // the teammates' discard: its clock step follows
    computerFirstCard, // the computer's turn starts: its prompt follows
};
template <> struct TokenWords<RefillOrder> {
    static constexpr std::string_view what = "a refill order";
    static constexpr std::array<std::pair<RefillOrder, std::string_view>, 6> words{{
        {RefillOrder::none, ""},
        {RefillOrder::playerCard, turn_text::PyrMATE},
        {RefillOrder::playerPenalty, turn_text::PyrPTY},
        {RefillOrder::playerDiscard, turn_text::PyrDiscard},
        {RefillOrder::matesDiscard, turn_text::MATErebut},
        {RefillOrder::computerFirstCard, turn_text::Comz1stCard},
    }};
};
static_assert(tokenWordsAreOneToOne<RefillOrder>());

// The card backs' slide into the computer's row: how many cards slide, then over.
enum class RefillSlide : std::uint8_t { idle, oneCard, twoCards, threeCards, over };
template <> struct TokenWords<RefillSlide> {
    static constexpr std::string_view what = "a card slide";
    static constexpr std::array<std::pair<RefillSlide, std::string_view>, 5> words{{
        {RefillSlide::idle, ""},
        {RefillSlide::oneCard, "1"},
        {RefillSlide::twoCards, "2"},
        {RefillSlide::threeCards, "3"},
        {RefillSlide::over, turn_text::GAVECards},
    }};
};
static_assert(tokenWordsAreOneToOne<RefillSlide>());

// The computer's refill under way: what asked for the cards and how far the
// taking has gone. A refill starts when nothing is asked and no card slides
// (`idle`); what it asked stays until the player's turn starts.
struct ComputerRefill {
    RefillOrder order = RefillOrder::none;
    bool boardReady = false; // the refill may start its animation
    bool slideDrawn = false; // the animation's speeds are drawn
    bool taken = false;      // the cards are in the computer's row
    RefillSlide sliding = RefillSlide::idle;
    int slideMs = 0;       // how far a card back moves at each step: 400..700; 0 before the draw
    int secondSlideMs = 0; // where the first card must be for the second to leave: 500 or 0

    bool idle() const { return !boardReady && sliding == RefillSlide::idle; }
    // A refill is asked for: the animation may start at once.
    void ask(RefillOrder what) {
        order = what;
        boardReady = true;
    }
    // The player's turn starts: nothing is asked any more.
    void clearAsked() {
        order = RefillOrder::none;
        boardReady = slideDrawn = taken = false;
    }
};

} // namespace rondor
