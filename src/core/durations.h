#pragma once
// Every duration of the match, in milliseconds, in one place, grouped by the
// concern whose timer carries it. A timer's usual interval is in the timer
// table (rink_timers.h); what a concern draws or chooses is here.

#include <array>
#include <cstddef>

namespace rondor::durations {

// The rink's message banner (`TimerPeriod`).
namespace message {
inline constexpr int usualMs = 4000;        // a message, unless whoever shows it says otherwise
inline constexpr int playPromptMs = 3500;   // "JOUÉZ, " with the player's name, after the first card
inline constexpr int newCardsMs = 3500;     // "prends de nouvelles cartes, "
inline constexpr int refusedCardMs = 3000;  // the options panel beside a refused card
inline constexpr int playersReadyMs = 3000; // the deck is accepted, the players are on the rink
} // namespace message

// The course of the match.
namespace lifecycle {
inline constexpr int showStartMs = 3000;     // the reset to the pre-play show's first step
inline constexpr int resumeAnimationMs = 70; // the pictures of "JOUER Alors"
// Table hockey's step: its speeds are per step, tuned for about 64 steps a
// second; "as fast as the platform goes" would keep a core busy and make the
// puck cross the table in a blink.
inline constexpr int tableHockeyTickMs = 16;
inline constexpr int quipMs = 2500;          // the teammates' speech bubble shows this long
} // namespace lifecycle

// The shuffle, the line-up display, the parade and the opening rim run.
namespace shuffle {
inline constexpr int homeTeamBannerMs = 4000;  // the home team's banner over the rink
inline constexpr int afterOpeningRunMs = 1500; // the opening rim run to the parade
inline constexpr int openingRunMs = 500;
inline constexpr int openingRunRestMs = 50;
inline constexpr int passTickMs = 110;     // a skater's step in the parade
inline constexpr int goalPassTickMs = 130; // the scorer skates a little slower
inline constexpr int lineupWarmUpMs = 300; // the line-up display's skaters, while a card is dragged
// The line-up display's warm-up between two plays: Int(5) picks one.
inline constexpr std::array<int, 5> warmUpPaces{300, 400, 500, 600, 700};
// The line-up display's pace until one is drawn (the form's).
inline constexpr int lineupDisplayFormMs = 150;
} // namespace shuffle

// The goal and its show.
namespace goals {
inline constexpr int goalLampMs = 80;    // the puck's timer, which flashes the goal lamp
inline constexpr int scorerRingMs = 100; // the flash timer, which shrinks the scorer's ring
inline constexpr int showStartMs = 1000; // from the goal's path to the first pass of the show
inline constexpr int showEndMs = 500;    // from the show's end to the hands coming back
} // namespace goals

// The deal, the card flights and the turn-over of new cards.
namespace dealing {
// The flight's tick: the platform's own step, so a card moves as smoothly as
// the screen paints.
inline constexpr int flightTickMs = 16;
inline constexpr int turnOverTickMs = 100;
inline constexpr int puckTimerDealMs = 100;      // the puck's timer waits so during the deal
inline constexpr int newCardsBlinkMs = 1500;     // " CARTES NEUVES" while a puck is still on its way
inline constexpr int newCardsBlinkQuickMs = 750; // and when none is
} // namespace dealing

// The player's hand.
namespace play {
inline constexpr int flyTickMs = 100;  // the played card shrinking into its frame
inline constexpr int dragIconMs = 500; // the drag icons
inline constexpr int cardIconMs = 300; // the hovered card's icon
} // namespace play

// The computer team.
namespace computer {
// It thinks before each card: longer before its first.
inline constexpr int firstCardNormalMs = 2000;
inline constexpr int firstCardFastMs = 1500; // the fast game
inline constexpr int laterCardMs = 1000;
// The card-taking animation, by Int(12): 1-3, 4-6, 7-9, 10-12.
inline constexpr std::array<int, 4> refillSpeeds{800, 1100, 1400, 1700};
inline constexpr int refillStartMs = 400;
// Once the thinking starts, it counts ticks of this length.
inline constexpr int thinkingTickMs = 1000;
// A card back slides towards the computer's row by one step a tick.
inline constexpr int cardSlideStepMs = 100;
// The board animation of its turn, by Int(3).
inline constexpr std::array<int, 3> boardIntervals{100, 200, 300};
} // namespace computer

// The computer's discard waits on the card-slide timer before it shows, Int(3)
// picks one: the usual game, the fast game.
namespace computer_discard {
inline constexpr std::array<int, 3> showNormalMs{1000, 1500, 2000};
inline constexpr std::array<int, 3> showFastMs{700, 1000, 1200};
} // namespace computer_discard

// The puck, the face-off, the rim lights and the carrier.
// The rink's small handlers: how long a hint stays up.
namespace handlers {
inline constexpr int hintMs = 3500;
// The button animation's pace over the period question's answers, and over the question.
inline constexpr int periodAnswerAnimationMs = 70;
inline constexpr int periodQuestionAnimationMs = 80;
} // namespace handlers

// The puck's paths: the pause after a path before it plays again or the
// game goes on (`TimerPukZoom1`), the frames of a check, a frame when no pace
// was drawn, and the penalty-shot flash's length in frames.
namespace paths {
inline constexpr int settleMs = 4000;
inline constexpr int flightMs = 100;
inline constexpr int checkFrameMs = 60;
inline constexpr int defaultFrameMs = 70;
inline constexpr int penaltyShotFlashes = 11;
inline constexpr int zoomSettleMs = 3000; // the settle after the face-off zoom
} // namespace paths

namespace puck {
inline constexpr int penaltyShotFlashMs = 700; // the computer's penalty shot
inline constexpr int wrapAroundHoldMs = 4000;  // a wrap-around on the computer's turn
inline constexpr int rimLightsMs = 4000;       // the run of light round the boards
inline constexpr int rimLightsAgainMs = 3000;  // and again after each sweep
inline constexpr int faceOffCircleMs = 400;    // the ring turning round an end-zone dot
inline constexpr int colouredIceCircleMs = 50; // and round centre ice on the coloured ice
inline constexpr int markerQuickMs = 50;       // the marker round centre ice or a zoomed end-zone circle
inline constexpr int zoomFlashMs = 50;         // the face-off zoom
inline constexpr int flashMs = 100;            // the flash timer as the rink is built
inline constexpr int carrierBlinkMs = 1500;    // the puck carrier's icon
inline constexpr int carrierBlinkShortMs = 500; // its other look, shown for less
// The pace of a path, Int(n) picks one: its first step, its steps (Int(3) in
// a fast game), its slow steps.
inline constexpr std::array<int, 4> firstPaces{100, 140, 160, 200};
inline constexpr std::array<int, 4> paces{50, 60, 70, 80};
inline constexpr std::array<int, 4> slowPacesNormal{90, 110, 130, 150};
inline constexpr std::array<int, 4> slowPacesFast{90, 110, 90, 110};
} // namespace puck

// The referee's skating frames (`TimerREFLRpx`).
namespace referee {
inline constexpr int frameMs = 400; // before his first placing
// Each placing draws his pace, Int(8) picks one: slower in an end zone than in
// the neutral zone, where play runs.
inline constexpr std::array<int, 8> endZonePaces{400, 400, 500, 600, 500, 600, 450, 550};
inline constexpr std::array<int, 8> neutralZonePaces{250, 250, 300, 350, 300, 350, 400, 400};
} // namespace referee

// The penalties: the display (`TimerPTY`) and the penalised side's turns in the box.
namespace penalties {
inline constexpr int displayDarkMs = 2000; // the penalty sign dark, "PÉNALITÉ"
inline constexpr int displayLightMs = 500; // the penalty sign lit, the penalty's name
// A turn in the box: Int(8) picks one, by the fast game.
inline constexpr std::array<int, 8> boxTurnNormal{3500, 3500, 4000, 4000, 4500, 4500, 5000, 5000};
inline constexpr std::array<int, 8> boxTurnFast{3000, 3000, 3800, 3800, 4000, 4000, 3400, 3400};
} // namespace penalties

// The line-up display on the face-off spots (`TimerRechaud`): a drawn code sets its next pace.
namespace lineup {
inline constexpr int code2Ms = 700, code5Ms = 600, code9Ms = 500, code13Ms = 400, code14Ms = 300;
} // namespace lineup

// The puck drop at a face-off (`TimerPTY2`).
namespace drop {
inline constexpr int tickMs = 200;
} // namespace drop

// Int(n) picks entry n - 1 of a table.
template <class T, std::size_t N> constexpr T pick(const std::array<T, N>& table, int draw) {
    return table[static_cast<std::size_t>(draw - 1)];
}

} // namespace rondor::durations
