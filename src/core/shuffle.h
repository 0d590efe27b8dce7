#pragma once
// The shuffle before the period and the show around it: "Brasser", the deck's
// order and whether the players are ready with it, the line-up rating and the
// assistant coach, the skater parade with its prompts, and the phases of the
// rink show (`TimerToutUsage`).
//
// A refused deck is never dealt: the next pass of the parade shuffles again by
// itself until a deck comes up with a face-off among the first 32 cards and
// the period card past the 47th.

#include "core/lineup.h"
#include "core/lineup_display.h"
#include "core/rink_context.h"
#include "core/timer_jobs.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rondor {

// ---- the deck -------------------------------------------------------------------------------

using DeckOrder = std::array<int, deckSize + 1>; // kind index at positions 1..144

// Draws a new order: for each position 1..144 a deck slot Int(144), drawn again
// while it is taken; the position holds the slot's kind.
DeckOrder drawDeckOrder(Random& random);

// The readiness rule: a face-off among positions 1..32 (the cards of the deal)
// and the period card not among positions 1..47.
inline constexpr int faceOffWithin = 32;
inline constexpr int periodCardNotWithin = 47;
bool deckIsReady(const DeckOrder& deck);

// ---- texts and tokens -------------------------------------------------------------------------

namespace shuffle_text {
inline constexpr std::string_view shuffleCaption = "Brasser";
inline constexpr std::string_view newCardsWaiting = "......";
inline constexpr std::string_view Scores = "Scores"; // the last outcome right after a goal
} // namespace shuffle_text

// ---- the shows of `TimerRechaud` --------------------------------------------------------------

// The three shows the warm-up timer carries, in the order its tick runs them:
// the penalised side's turn in the box (held by the penalties from the call to
// the penalty's end; a turn that passes on ends the tick there), the blink of
// the card proposed for discard (held while the discard question shows), the
// line-up display (always held; it runs while its flag is on).
enum class WarmUpJob : std::uint8_t { boxTurn, discardBlink, lineupDisplay };
inline constexpr std::size_t warmUpJobCount = 3;
using WarmUpJobs = TimerJobs<WarmUpJob, warmUpJobCount>;

// ---- the concern --------------------------------------------------------------------------

class ShuffleShow {
  public:
    explicit ShuffleShow(RinkContext& ctx);

    // Lays out the controls only the shuffle and the parade use, gives the show
    // timers their ticks and publishes the public procedures.
    void build();

    // "Brasser": prepares the opening face-off and shuffles.
    void ShuffleClick();
    // A new deck order, the readiness rule, the line-up rating and the coach.
    void ShuffleDeck();
    // The coach's remark and where he stands.
    void AsstCOACH();
    // One pass of the parade (also the post-goal show's passes).
    void StartPass();
    // `TimerToutUsage`: moves the rink show from phase to phase.
    void ShowTick();
    // `TimerBoardz2`: one step of the skater in the current pass.
    void PassTick();
    // The end of the opening run of light around the boards: the shuffle button
    // appears and the parade is announced.
    void EndOpeningRun();
    // The deal ends the parade: its counters start again at the next one.
    void clearParade();

    // The line-up display's warm-up (`TimerRechaud`): its pace drawn between
    // plays, started, re-timed, stopped; the display switched off for play.
    void drawWarmUpPace();
    void startWarmUp();
    void startWarmUp(int ms);
    void setWarmUpInterval(int ms);
    void stopWarmUp();
    // The line-up display on or off for play (entry 33 of `lineupPresent`).
    void switchLineupDisplayOn();
    void switchLineupDisplayOff();
    // `TimerRechaud`'s tick: the held jobs' steps, in their order.
    void WarmUpTick();
    // The jobs of `TimerRechaud`: the penalties and the discard question hold
    // and let go theirs; the line-up display's is the shuffle's own.
    WarmUpJobs& warmUpJobs() { return warmUpJobs_; }
    const LineupDisplay& lineupDisplay() const { return lineup_; }
    LineupDisplay& lineupDisplay() { return lineup_; }
    // The pre-play show's steps (`TimerToutUsage`).
    void startShow(int ms);
    void stopShow();
    // The boards' animation (`TimerBoardz`), the parade's passes (`TimerBoardz2`)
    // and the opening run of light (`TimerRnkShowRim`).
    void stopBoards();
    void stopPass();
    void stopOpeningRun();

    // The current pass, for the console and the tests.
    int passTicks() const { return passTicks_; }
    int spotPatternNumber() const { return spotPatternNumber_; }

    // The rim light sweeps once along the boards (the puck's rim-light timer asks).
    void startRimRun();

  private:
    // The comet of the opening run moves; the rim light's sweep moves.
    void cometTick();
    void rimLightTick();
    int cometLap_ = 0;
    int cometIndex_ = 0;
    bool rimSweeping_ = false; // a sweep of the rim light runs along the boards
    bool afterGoal() const;
    bool deckAccepted() const;
    bool deckRefused() const;
    bool dealLabelShowing() const;
    void showLineup(bool show);
    void setButtonAnimation(bool run);
    void startPrompt(std::string_view text, double size);
    void showIceAdvantageBanner();
    // The spotlight over the darkened rink, at the current frame.
    void showSpotlight();
    // The card proposed for discard blinks (the discard question's job).
    void blinkDiscardCard();

    RinkContext& ctx_;
    WarmUpJobs warmUpJobs_;
    TimerHandle rechaud_, show_, boards_, pass_, openingRun_, banner_;
    LineupDisplay lineup_{ctx_};
    int passTicks_ = 0;    // ticks of the current pass
    int laneStart_ = 0;    // left edge the skater started from
    int pictureIndex_ = 0; // next play picture of the parade
    int spotPatternNumber_ = 66;
    int spotFrame_ = 5;
};

} // namespace rondor
