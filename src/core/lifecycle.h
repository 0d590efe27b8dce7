#pragma once
// The course of a match on the rink window: a fresh match, the period reset and
// its draws (home team, parity, the computer's settings), the end of the period
// and the way to the intermission, and the pause for the menu with its resume.
//
// A match is one period. The first match of a run comes in through the warm-up
// countdown, which loads the rink hidden and calls IceAdvantage; every later
// match goes straight to NewPeriod.

#include "core/match_record.h"
#include "core/rink_context.h"
#include "core/timer_jobs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rondor {

// The shows the rink's shared timer `TimerAirHcky` carries, in the order its
// tick runs them; the first held one has the tick to itself:
//   - the pause frame's pictures, held while "JOUER Alors" shows;
//   - the hide of the teammates' speech bubble, held while it shows;
//   - the hide of a zoomed card, held while a card is zoomed (whoever zoomed it);
//   - table hockey's steps, held while table hockey is open on the rink (a step
//     runs only while a game is played).
// A tick with no job held, or table hockey's while no game is played, stops
// the timer: it never runs table hockey's physics in the middle of a card game.
enum class SharedShow : std::uint8_t { resumePictures, quipHide, zoomHide, tableHockey };
inline constexpr std::size_t sharedShowCount = 4;
using SharedJobs = TimerJobs<SharedShow, sharedShowCount>;

class Lifecycle {
  public:
    explicit Lifecycle(RinkContext& ctx);

    // Claims the rink's shared timer `TimerAirHcky` (the pause frame's
    // animation, the one-shot hides of the teammates' bubble and of a zoomed
    // card, table hockey's steps) and publishes the public procedures on the
    // rink window, so that the console's `call NAME` reaches them.
    void wire();

    // " PARTIE FRAÎCHE" accepted. The first match of the run starts the warm-up
    // countdown (which loads the rink); a later one clears the match and calls
    // NewPeriod on the rink. Works with or without the rink loaded.
    static void StartFreshMatch(Platform& platform, MatchState& state);

    // Clears the rink for a new match, shows "La Période débutera bientôt" and
    // calls IceAdvantage.
    void NewPeriod();
    // The period reset: timers stopped, period state back to its start values,
    // home team, the computer's style, the stall limit, call-out, rim light and
    // clock colour drawn; then ResetMatch.
    void IceAdvantage();
    // Parity, cleared scores, names and scoreboard placed, the computer's
    // eighteen style parameters, the card back, the home side to play, and the
    // pre-play show started.
    void ResetMatch();
    // The period and with it the match ends; the next `TimerPeriod` tick opens
    // the intermission. `side` is the side that played the period card (for an
    // exhausted deck, the side of the last card); without it, the side to play.
    // `way` says whether the period card or the deck's end ended it (the
    // player's record keeps it).
    void EndPeriod();
    void EndPeriod(PlaySide side, PeriodEndWay way = PeriodEndWay::periodCard);
    // The rink's message came down: once the period is over, the intermission
    // window opens (true then).
    bool messageDownAfterPeriod();

    // The menu strip pauses the match and opens the menu.
    void Pause();
    // The menu (or a reference window opened from it) has closed over the
    // paused rink: show "JOUER Alors".
    void ShowResumeFrame();
    // "JOUER Alors": out of the pause.
    void ResumePlay();

    // Pieces other concerns reuse.
    void placeNamesAndScores();   // by parity
    void placeScoreboard();       // title and counts by home team and parity
    void applyRinkPicture();      // the ice chosen in the menu
    void applyCardBackPictures(); // the back chosen in the menu on the card back and the deck
    void refreshMirrorLabels();   // the hidden mirror labels from the state
    // The player's controls: hint picture, discard pile, played-card boxes,
    // deck, menu columns.
    void setPlayerControlsEnabled(bool on);
    void setHandEnabled(bool on); // hand frames and the player's eight cards
    void stopGameTimers();
    // The pause frame's animation stops (the shuffle starts).
    void stopPauseAnimation();
    // The teammates' speech bubble is hidden after a while.
    void startQuipHide();
    // A zoomed card hides after a while, or at once when clicked.
    void startZoomHide();
    void stopZoomHide();
    // A card is zoomed over the scoreboard, or no more: whoever shows or
    // hides the zoom says so, and the shared timer's hide job follows.
    void cardZoomShown();
    void cardZoomHidden();
    // The jobs of the shared timer (table hockey holds and lets go its own).
    SharedJobs& sharedJobs() { return sharedJobs_; }
    // Table hockey's game runs on the same timer, at its own step.
    void startTableHockeyTicks(int ms);
    void stopTableHockeyTicks();

  private:
    static constexpr int firstResumePicture = 23, lastResumePicture = 28;
    void openIntermission();
    void sharedTimerTick();
    AfterStep animateResumePictures();
    AfterStep hideQuip();
    AfterStep hideZoom();
    AfterStep tableHockeyStep();
    RinkContext& ctx;
    TimerHandle tableHockeyTimer_;
    SharedJobs sharedJobs_;
    int resumePicture_ = firstResumePicture; // the pause frame's button picture
    bool resumeUpwards_ = true;
    PeriodEndWay endWay_ = PeriodEndWay::periodCard; // how the period just over ended
};

// The draws of a period reset, as the game's tables. Exposed for the tests and
// the console.
namespace lifecycle_tables {
// Home team: a = 1..8 gives the order; with the first order a b in set A
// makes the player's team home, with the last order a b in set B (the other
// twenty of 1..40).
enum class HomeOrder : std::uint8_t { first, last };
inline constexpr std::array<HomeOrder, 8> homeOrder{HomeOrder::first, HomeOrder::last, HomeOrder::last,
                                                    HomeOrder::first, HomeOrder::last, HomeOrder::last,
                                                    HomeOrder::first, HomeOrder::first};
inline constexpr std::array<int, 20> homeSetA{1,  2,  4,  5,  8,  12, 13, 14, 17, 20,
                                              23, 24, 25, 26, 28, 30, 31, 34, 38, 39};
// 26 clock colours, &H00BBGGRR, each readable on the clock's black (the
// sixth, a green, is a light shade for that).
inline constexpr std::array<Colour, 26> clockColours{
    0x1B88FF, 0x0553F5, 0x6969FE, 0x57B7F5, 0xB5B5B5, 0x00A000, 0xE0910C, 0x5AC1F4, 0xF1D6BE,
    0xB6ABB0, 0xFBDDAC, 0x9E9EFE, 0xFCEDC0, 0xE9E9E9, 0x00FF00, 0x6CCDEA, 0xFFB800, 0xFBD27C,
    0xFFE7D0, 0xC0C0C0, 0xE0E0E0, 0xFCE6C0, 0x0000FF, 0xADADFE, 0xFEF2DE, 0xFDE9CA};

// The computer's eighteen style parameters: one draw per row, in row order;
// a row sets one, two or three parameters at once.
struct StyleParamRow {
    int outcomes;  // the draw is 1..outcomes
    int params[3]; // parameter numbers 1..18
    int paramCount;
    int values[8][3]; // by outcome, one value per parameter of the row
};
inline constexpr std::array<StyleParamRow, 12> styleParamRows{{
    {4, {1}, 1, {{8}, {9}, {10}, {11}}},
    {4, {2}, 1, {{6}, {7}, {8}, {9}}},
    {4, {3}, 1, {{6}, {7}, {8}, {5}}},
    {4, {4}, 1, {{4}, {7}, {6}, {5}}},
    {4, {5}, 1, {{4}, {3}, {6}, {5}}},
    {8,
     {10, 11, 17},
     3,
     {{2, 1, 2}, {1, 2, 1}, {1, 2, 1}, {2, 1, 1}, {2, 1, 2}, {2, 1, 1}, {1, 2, 2}, {1, 2, 2}}},
    {7, {6, 8}, 2, {{2, 3}, {3, 2}, {2, 3}, {3, 2}, {1, 3}, {2, 2}, {3, 1}}},
    {4, {7}, 1, {{4}, {3}, {2}, {5}}},
    {4, {9}, 1, {{4}, {3}, {2}, {5}}},
    {3, {18}, 1, {{4}, {3}, {2}}},
    {8,
     {12, 13, 15},
     3,
     {{1, 2, 2}, {2, 1, 2}, {2, 1, 1}, {1, 2, 1}, {2, 1, 2}, {1, 2, 2}, {1, 2, 1}, {2, 1, 1}}},
    {8, {14, 16}, 2, {{1, 1}, {1, 1}, {2, 2}, {2, 2}, {1, 2}, {2, 1}, {1, 2}, {2, 1}}},
}};
} // namespace lifecycle_tables

} // namespace rondor
