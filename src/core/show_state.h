#pragma once
// The typed states of the shows on the rink (the rim lights, the parade, the
// post-goal show, the shuffle and its prompt, table hockey) and of the way in
// and out of a match (the pause, the exit question). Each prints and reads as
// the game's own word, in the table beside it (core/token_enum.h).

#include "core/token_enum.h"
#include "core/tokens.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rondor {

// The back of the cards chosen in the menu, in the order of the back pictures
// 0..5 (`cardBackToken`).
enum class CardBack : std::uint8_t { iceAge, mirror, penaltyShot, recover, scores, referee };
template <> struct TokenWords<CardBack> {
    static constexpr std::string_view what = "a card back";
    static constexpr std::array<std::pair<CardBack, std::string_view>, 6> words{{
        {CardBack::iceAge, tokens::cardBackTokens[0]},
        {CardBack::mirror, tokens::cardBackTokens[1]},
        {CardBack::penaltyShot, tokens::cardBackTokens[2]},
        {CardBack::recover, tokens::cardBackTokens[3]},
        {CardBack::scores, tokens::cardBackTokens[4]},
        {CardBack::referee, tokens::cardBackTokens[5]},
    }};
};
static_assert(tokenWordsAreOneToOne<CardBack>());
// The back picture's number.
constexpr int cardBackPicture(CardBack back) {
    return static_cast<int>(back);
}

// `rinkShowPhase`: the colour of the rim lights drawn at the period reset, then
// the parade, the post-goal show and play.
enum class RinkShowPhase : std::uint8_t {
    none, // "na": play runs (the card after the show's end)
    grey, // the rim lights' colours…
    yellow,
    blue,
    green,
    red,
    starsOut, // "Vedettes": the rim lights are over
    parade,   // "Patinez": the skater parade
    goalShow, // "LanceCompte": the post-goal show
    showOver, // "DanseButFini": the show is over, play runs
};
template <> struct TokenWords<RinkShowPhase> {
    static constexpr std::string_view what = "a show phase";
    static constexpr std::array<std::pair<RinkShowPhase, std::string_view>, 10> words{{
        {RinkShowPhase::none, "na"},
        {RinkShowPhase::grey, "GREY"},
        {RinkShowPhase::yellow, "YELLOW"},
        {RinkShowPhase::blue, "BLUE"},
        {RinkShowPhase::green, "GREEN"},
        {RinkShowPhase::red, "RED"},
        {RinkShowPhase::starsOut, "Vedettes"},
        {RinkShowPhase::parade, "Patinez"},
        {RinkShowPhase::goalShow, "LanceCompte"},
        {RinkShowPhase::showOver, "DanseButFini"},
    }};
};
static_assert(tokenWordsAreOneToOne<RinkShowPhase>());

// `shuffleState`: whether "Brasser" was clicked since the last deal.
enum class ShuffleState : std::uint8_t { notYet, done };
template <> struct TokenWords<ShuffleState> {
    static constexpr std::string_view what = "a shuffle state";
    static constexpr std::array<std::pair<ShuffleState, std::string_view>, 2> words{{
        {ShuffleState::notYet, ""},
        {ShuffleState::done, "DoneIt"},
    }};
};
static_assert(tokenWordsAreOneToOne<ShuffleState>());

// `starCategory`: the category of players the parade's prompt asks the player
// to shuffle for (in the order of `LineupCategory`, after none).
enum class StarCategory : std::uint8_t { none, defence, offence, rough, wingers, centres };
template <> struct TokenWords<StarCategory> {
    static constexpr std::string_view what = "a star category";
    static constexpr std::array<std::pair<StarCategory, std::string_view>, 6> words{{
        {StarCategory::none, ""},
        {StarCategory::defence, "starDEF"},
        {StarCategory::offence, "starOFF"},
        {StarCategory::rough, "starRough"},
        {StarCategory::wingers, "starWing"},
        {StarCategory::centres, "starCenter"},
    }};
};
static_assert(tokenWordsAreOneToOne<StarCategory>());

// `faceOffMarker`: what the next face-off at centre ice is.
enum class FaceOffMark : std::uint8_t {
    beforeFirstShuffle, // "": no shuffle yet in the run; the parade asks for the first
    opening,            // "FO": the period's opening face-off, prepared by the shuffle
    afterStoppage,      // "Face-Off": after a card that stops play
    none,               // "na"
};
template <> struct TokenWords<FaceOffMark> {
    static constexpr std::string_view what = "a face-off marker";
    static constexpr std::array<std::pair<FaceOffMark, std::string_view>, 4> words{{
        {FaceOffMark::beforeFirstShuffle, ""},
        {FaceOffMark::opening, "FO"},
        {FaceOffMark::afterStoppage, "Face-Off"},
        {FaceOffMark::none, "na"},
    }};
};
static_assert(tokenWordsAreOneToOne<FaceOffMark>());

// `tableHockeyMode`: table hockey is open on the rink.
enum class TableHockeyMode : std::uint8_t { off, open };
template <> struct TokenWords<TableHockeyMode> {
    static constexpr std::string_view what = "a table hockey mode";
    static constexpr std::array<std::pair<TableHockeyMode, std::string_view>, 2> words{{
        {TableHockeyMode::off, ""},
        {TableHockeyMode::open, "AirHockey"},
    }};
};
static_assert(tokenWordsAreOneToOne<TableHockeyMode>());

// `pauseReason`: why the match is paused.
enum class PauseReason : std::uint8_t { none, forMenu };
template <> struct TokenWords<PauseReason> {
    static constexpr std::string_view what = "a pause reason";
    static constexpr std::array<std::pair<PauseReason, std::string_view>, 2> words{{
        {PauseReason::none, ""},
        {PauseReason::forMenu, "PauseRDH CMenu"},
    }};
};
static_assert(tokenWordsAreOneToOne<PauseReason>());

// `cometDirection`: the opening run of light's way round the boards, drawn at
// every period reset.
enum class CometDirection : std::uint8_t { notDrawn, rightFromTop, leftFromTop };
template <> struct TokenWords<CometDirection> {
    static constexpr std::string_view what = "a comet direction";
    static constexpr std::array<std::pair<CometDirection, std::string_view>, 3> words{{
        {CometDirection::notDrawn, ""},
        {CometDirection::rightFromTop, "Top--->"},
        {CometDirection::leftFromTop, "<---Top"},
    }};
};
static_assert(tokenWordsAreOneToOne<CometDirection>());

// `boardsLight`: what the light round the boards (`TimerRnkShowRim`) runs: the
// comet of the opening run, or the rim light's sweeps during play. Also
// written in the comet's tag, where the console has always read it.
enum class BoardsLight : std::uint8_t { none, openingRun, rimSweeps };
template <> struct TokenWords<BoardsLight> {
    static constexpr std::string_view what = "a light round the boards";
    static constexpr std::array<std::pair<BoardsLight, std::string_view>, 3> words{{
        {BoardsLight::none, ""},
        {BoardsLight::openingRun, "YLWrimFirst"},
        {BoardsLight::rimSweeps, "RINKrimNow"},
    }};
};
static_assert(tokenWordsAreOneToOne<BoardsLight>());

// `exitOrigin`: where the exit question was asked from.
enum class ExitOrigin : std::uint8_t {
    none,
    intermission,  // "Period"
    menu,          // "MnuXit"
    rink,          // "Rink": the program's window closed during a match's show
    cardTableMenu, // "SeeMenu": the card table closed by its " MENUE"
    cardTable,     // "Split": the card table closed by its " SORTIE"
};
template <> struct TokenWords<ExitOrigin> {
    static constexpr std::string_view what = "an exit origin";
    static constexpr std::array<std::pair<ExitOrigin, std::string_view>, 6> words{{
        {ExitOrigin::none, ""},
        {ExitOrigin::intermission, "Period"},
        {ExitOrigin::menu, "MnuXit"},
        {ExitOrigin::rink, "Rink"},
        {ExitOrigin::cardTableMenu, "SeeMenu"},
        {ExitOrigin::cardTable, "Split"},
    }};
};
static_assert(tokenWordsAreOneToOne<ExitOrigin>());

// `buttonStyle`: the picture series of the shared button animation (the
// hovered command's picture): blue, brown and silver running up, down or back
// and forth, and the two sun series.
enum class ButtonStyle : std::uint8_t {
    none,
    blueUp,
    blueDown,
    blueBackAndForth,
    brownUp,
    brownDown,
    brownBackAndForth,
    silverUp,
    silverDown,
    silverBackAndForth,
    sunFrames,
    sunScan,
};
template <> struct TokenWords<ButtonStyle> {
    static constexpr std::string_view what = "a button style";
    static constexpr std::array<std::pair<ButtonStyle, std::string_view>, 12> words{{
        {ButtonStyle::none, "NA"},
        {ButtonStyle::blueUp, "BluFA"},
        {ButtonStyle::blueDown, "BluUpFA"},
        {ButtonStyle::blueBackAndForth, "BluDwnUpFA"},
        {ButtonStyle::brownUp, "BrwnG"},
        {ButtonStyle::brownDown, "BrwnUpG"},
        {ButtonStyle::brownBackAndForth, "BrwnDwnUpG"},
        {ButtonStyle::silverUp, "SilverA"},
        {ButtonStyle::silverDown, "SilverUpA"},
        {ButtonStyle::silverBackAndForth, "SilverDwnUpA"},
        {ButtonStyle::sunFrames, "SUNfrm"},
        {ButtonStyle::sunScan, "SUNscan"},
    }};
};
static_assert(tokenWordsAreOneToOne<ButtonStyle>());

// `hoveredCommand`: the command under the pointer whose picture the button
// animation runs, in whichever window it stands.
enum class HoveredCommand : std::uint8_t {
    none,
    shuffle,   // the rink's "Brasser"
    endTurn,   // the rink's " Jouer Équipier"
    yesPeriod, // the period card question's answers
    noPeriod,
    yesDiscard, // the discard question's answers
    noDiscard,
    viewCards, // the menu's centre choices
    newGame,
    menuExit,
    exitGame,  // the menu's ice, with its exit goal
    leaveRink, // the exit question's answers
    stayOnRink,
    cardTableMenu, // the card table's " MENUE" and " SORTIE"
    cardTableExit,
    cardChoice, // a choice box of the card table
    details,    // the card details' command
};
template <> struct TokenWords<HoveredCommand> {
    static constexpr std::string_view what = "a hovered command";
    static constexpr std::array<std::pair<HoveredCommand, std::string_view>, 17> words{{
        {HoveredCommand::none, "NA"},
        {HoveredCommand::shuffle, "Shuffle"},
        {HoveredCommand::endTurn, "EndTurn?"},
        {HoveredCommand::yesPeriod, "YesPeriod"},
        {HoveredCommand::noPeriod, "NoPeriod"},
        {HoveredCommand::yesDiscard, "YesDiscard"},
        {HoveredCommand::noDiscard, "NoDiscard"},
        {HoveredCommand::viewCards, "ViewCards"},
        {HoveredCommand::newGame, "NewGame"},
        {HoveredCommand::menuExit, "MenuExit"},
        {HoveredCommand::exitGame, "ExitGame"},
        {HoveredCommand::leaveRink, "LeaveRink"},
        {HoveredCommand::stayOnRink, "NoLeaveRnk"},
        {HoveredCommand::cardTableMenu, "ShowMenu"},
        {HoveredCommand::cardTableExit, "Sorty"},
        {HoveredCommand::cardChoice, "PixChoix"},
        {HoveredCommand::details, "Details"},
    }};
};
static_assert(tokenWordsAreOneToOne<HoveredCommand>());

// `promptRepeat`: how many passes in a row drew the same prompt, 0..3, as the
// console writes it.
inline constexpr int maxPromptRepeats = 3;
inline constexpr std::array<std::string_view, maxPromptRepeats + 1> promptRepeatWords{"", "ONE", "TWO",
                                                                                      "THREE"};

} // namespace rondor
