#include "core/shuffle.h"

#include "art/picture_catalogue.h"
#include "core/coach.h"
#include "core/dealing.h"
#include "core/durations.h"
#include "core/rim_lights.h"
#include "core/lifecycle.h"
#include "core/parade.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/window_names.h"
#include "platform/cue_names.h"

#include <cstddef>
#include <string>

namespace rondor {

using namespace rink_controls;

// ---- the deck -------------------------------------------------------------------------------

DeckOrder drawDeckOrder(Random& random) {
    // Every position draws a slot of its own; a slot already dealt out is simply
    // drawn again, so each of the 144 cards lands exactly once.
    std::array<bool, deckSize + 1> taken{};
    DeckOrder deck{};
    for (int n = 1; n <= deckSize; ++n) {
        int slot = random.Int(deckSize);
        while (taken[static_cast<std::size_t>(slot)])
            slot = random.Int(deckSize);
        taken[static_cast<std::size_t>(slot)] = true;
        deck[static_cast<std::size_t>(n)] = kindOfDeckSlot(slot);
    }
    return deck;
}

bool deckIsReady(const DeckOrder& deck) {
    constexpr int faceOff = faceOffNumber - 10;
    constexpr int periodCard = periodCardNumber - 10;
    bool faceOffDealt = false;
    for (int n = 1; n <= faceOffWithin; ++n)
        if (deck[static_cast<std::size_t>(n)] == faceOff) faceOffDealt = true;
    for (int n = 1; n <= periodCardNotWithin; ++n)
        if (deck[static_cast<std::size_t>(n)] == periodCard) return false;
    return faceOffDealt;
}

namespace {

namespace st = shuffle_text;

std::string iconPicture(int n) {
    return art::iconKey(n);
}
std::string spotPicture(int n) {
    return art::spotlightKey(n);
}

// The shuffle button, its picture and the controls that only the shuffle and
// the parade use.
using rink_layout::rinkHeight;
using rink_layout::rinkLeft;
using rink_layout::rinkWidth;
constexpr int skaterSize = 855;
// The prompt runs along the foot of the window, under the line-up labels.
constexpr int promptTop = 8460;
constexpr int promptHeight = 540;
// The home team's banner over the rink, cleared after a while.
constexpr int bannerTop = 4740;

// The line-up display of the period (entry 33 of `lineupPresent`): the deal and
// the end of a show switch it on.

// The name of the skater picture of the parade and of its play name under the rink.
constexpr const char* skaterName = ImgPatineur;
constexpr const char* skaterCaptionName = LblPatineur;

// The comet of the opening run (its mode, `boardsLight`, is also written in its tag).
Control& comet(const RinkContext& ctx) {
    return ctx.c(ShapeComet);
}

} // namespace

ShuffleShow::ShuffleShow(RinkContext& ctx) : ctx_(ctx) {}

void ShuffleShow::build() {
    Window& w = ctx_.window;

    // "Brasser" stands with the rink's base controls; the click is the shuffle's.
    ctx_.c(LblShuffle).onClick = [this](int) { ShuffleClick(); };

    // The spotlight over the darkened rink, and the parade's skater with its play name.
    w.add(ControlKind::Picture, ImgSpotzRink)
        .move(parade::spotLeft, parade::spotTop, rinkWidth, rinkHeight)
        .setVisible(false);
    w.add(ControlKind::Picture, skaterName)
        .move(parade::firstSkaterLeft, 2040, skaterSize, skaterSize)
        .setVisible(false);
    w.add(ControlKind::Label, skaterCaptionName)
        .move(parade::nameLeft - 1000, parade::nameTop, 2000 + skaterSize, 285)
        .setAlignment(Alignment::Center)
        .setBackTransparent(true)
        .setForeColor(colours::white)
        .setFont({"MS Sans Serif", parade::nameFontSize, true, false})
        .setVisible(false);

    // The prompt that tells the player what to shuffle for.
    w.add(ControlKind::Label, LblOverCardz)
        .move(rinkLeft, promptTop, rinkWidth, promptHeight)
        .setCaption(std::string(parade::firstPrompt) + " # ")
        .setAlignment(Alignment::Center)
        .setBackTransparent(true)
        .setForeColor(colours::yellow)
        .setFont({"Arial", parade::promptFontSize, true, false})
        .setVisible(false);

    // The six line-up labels and the coach.
    for (int i = 1; i <= 6; ++i) {
        const LineupLabelPlace& p = lineupLabelPlaces[static_cast<std::size_t>(i - 1)];
        w.add(ControlKind::Label, Lbl5ChoixLineup, i)
            .move(p.left, p.top, p.width, p.height)
            .setFont({std::string(p.font), p.size, p.bold, false})
            .setAlignment(Alignment::Center)
            .setWordWrap(true)
            .setBackTransparent(true)
            .setVisible(false);
    }
    w.add(ControlKind::Label, LblAsstCoach)
        .move(coach::noteLeft, coach::top, coach::width, coach::height)
        .setFont({std::string(coach::font), coach::fontSize, true, true})
        .setForeColor(colours::white)
        .setWordWrap(true)
        .setBackTransparent(true)
        .setVisible(false);

    RinkTimers& timers = ctx_.timers();
    rechaud_ = timers.claim(RinkTimer::TimerRechaud, TimerOwner::shuffle);
    show_ = timers.claim(RinkTimer::TimerToutUsage, TimerOwner::shuffle);
    boards_ = timers.claim(RinkTimer::TimerBoardz, TimerOwner::shuffle);
    pass_ = timers.claim(RinkTimer::TimerBoardz2, TimerOwner::shuffle);
    openingRun_ = timers.claim(RinkTimer::TimerRnkShowRim, TimerOwner::shuffle);
    banner_ = timers.claim(RinkTimer::TimerIceAdvBanner, TimerOwner::shuffle);
    show_.setHandler([this] { ShowTick(); });
    rechaud_.setHandler([this] { WarmUpTick(); });
    lineup_.setTimer(rechaud_);
    warmUpJobs_.define(WarmUpJob::boxTurn, [this] {
        return ctx_.penalties().passPenalisedTurn() ? AfterStep::stopHere : AfterStep::goOn;
    });
    warmUpJobs_.define(WarmUpJob::discardBlink, [this] {
        blinkDiscardCard();
        return AfterStep::goOn;
    });
    // The line-up display's job stays held: its own flag (entry 33 of
    // `lineupPresent`, which the console reads too) says whether it is on.
    warmUpJobs_.define(WarmUpJob::lineupDisplay, [this] {
        if (lineupDisplayOn(ctx_.rink)) lineup_.RunLineUpDisplay();
        return AfterStep::goOn;
    });
    warmUpJobs_.hold(WarmUpJob::lineupDisplay);
    pass_.setHandler([this] { PassTick(); });
    // The light round the boards: the comet of the opening run, then the rim
    // light's sweeps during play.
    openingRun_.setHandler([this] {
        switch (ctx_.rink.boardsLight) {
        case BoardsLight::openingRun:
            cometTick();
            break;
        case BoardsLight::rimSweeps:
            rimLightTick();
            break;
        case BoardsLight::none:
            openingRun_.stop();
            break;
        }
    });
    banner_.setHandler([this] {
        banner_.stop();
        ctx_.c(LblIceAdv).setVisible(false);
    });

    w.addProcedure("ShuffleDeck", [this] { ShuffleDeck(); });
    w.addProcedure("AsstCOACH", [this] { AsstCOACH(); });
    w.addProcedure("StartPass", [this] { StartPass(); });
}

// ---- small views of the window ----------------------------------------------------------

// Whether the players are ready is read from the deck itself, so a deck put in
// place from the console is judged like a shuffled one.
bool ShuffleShow::deckAccepted() const {
    return ctx_.rink.shuffleState == ShuffleState::done && deckIsReady(ctx_.rink.deckOrder);
}
bool ShuffleShow::deckRefused() const {
    return ctx_.rink.shuffleState == ShuffleState::done && !deckIsReady(ctx_.rink.deckOrder);
}

bool ShuffleShow::afterGoal() const {
    return ctx_.rink.puckOutcome == PuckOutcome::scores;
}

bool ShuffleShow::dealLabelShowing() const {
    return ctx_.c(lblPlayerDeal).visible();
}

void ShuffleShow::setButtonAnimation(bool run) {
    // The hovered command's animation belongs to the intermission window; it
    // only runs while that window is loaded.
    ctx_.intermission().setButtonAnimation(run);
}

void ShuffleShow::clearParade() {
    passTicks_ = 0;
    pictureIndex_ = 0;
    spotFrame_ = 0;
}

void ShuffleShow::startPrompt(std::string_view text, double size) {
    ctx_.c(LblOverCardz).setCaption(std::string(text)).setFontSize(size);
}

void ShuffleShow::showIceAdvantageBanner() {
    const ProgramState& p = ctx_.program;
    const bool playerHome = isHomeSide(p, PlaySide::player);
    const std::string text = playerHome ? std::string(tokens::playerHomePrefix) + p.homeTeamName +
                                              std::string(tokens::playerHomeSuffix)
                                        : std::string(tokens::computerHomePrefix) + p.homeTeamName +
                                              std::string(tokens::computerHomeSuffix);
    ctx_.rink.pieces.iceBanner = IceBanner::homeTeam;
    ctx_.c(LblIceAdv)
        .setCaption(text)
        .setForeColor(colours::yellow)
        .setBackTransparent(true)
        .setAlignment(Alignment::Center)
        .move(rinkLeft, bannerTop, rinkWidth, ctx_.c(LblIceAdv).height())
        .setVisible(true)
        .bringToFront();
}

void ShuffleShow::showLineup(bool show) {
    LineupCategory asked{};
    const bool askedFor = lineupCategoryOf(ctx_.rink.starCategory, asked);
    if (!show || !askedFor) {
        for (int i = 1; i <= 6; ++i)
            ctx_.c(Lbl5ChoixLineup, i).setVisible(false);
        return;
    }
    const RinkState& r = ctx_.rink;
    const LineupRatings ratings{r.defenceRating, r.offenceRating, r.roughRating, r.wingRating,
                                r.centreRating};
    const auto labels = lineupLabels(asked, ratings);
    for (int i = 1; i <= 6; ++i) {
        const LineupLabelPlace& p = lineupLabelPlaces[static_cast<std::size_t>(i - 1)];
        ctx_.c(Lbl5ChoixLineup, i)
            .setCaption(labels[static_cast<std::size_t>(i - 1)].caption)
            .setForeColor(labels[static_cast<std::size_t>(i - 1)].colour)
            .move(p.left, p.top)
            .setVisible(true);
    }
}

// ---- "Brasser" ------------------------------------------------------------------------------

void ShuffleShow::ShuffleClick() {
    RinkState& r = ctx_.rink;
    // Once the period's cards are dealt (or on their way) the deck under the
    // hands is not shuffled again: the shows that bring "Brasser" back later
    // in a period (the goal's) leave it without effect.
    if (r.dealtCount > 0 || ctx_.dealing().busy()) return;
    r.shuffleState = ShuffleState::done;
    ctx_.c(LblShuffle).setEnabled(false);
    ctx_.c(ImgShuffle).setEnabled(false);
    ctx_.lifecycle().stopPauseAnimation();
    // The shuffle's own sound must not be cut by the next skater's.
    r.shuffleInProgress = true;
    // Until the deck is accepted and its message has run, the deal waits; the
    // message's end clears the pending discard that the shuffle sets.
    r.discardPending = true;
    ctx_.c(lblPlayerDeal).setVisible(false);
    ctx_.play(cues::VskSshuffle);

    // The first shuffle of the period announces the home team (the period reset
    // empties the option list, so an empty list means no shuffle yet).
    bool firstShuffle = true;
    for (int i = 1; i <= 16; ++i)
        if (r.nextOptions[static_cast<std::size_t>(i)] != 0) firstShuffle = false;
    if (firstShuffle) {
        showIceAdvantageBanner();
        banner_.start(durations::shuffle::homeTeamBannerMs);
    } else {
        banner_.stop();
    }

    // The period opens with a face-off at centre ice, and nothing else may be played.
    // The panel shows "Mise au Jeu" alone; the options are not built yet, so
    // their readiness stays as the period reset left it.
    ctx_.options().setFaceOffOnly(r.optionsReady);
    ctx_.program.faceOffMarker = FaceOffMark::opening;
    r.faceOffSpot = FaceOffSpot::centreIce;

    ctx_.c(LblNewCards).setCaption(std::string(st::newCardsWaiting)).setFontSize(10);
    r.dealSlot = 1;
    r.dealFrame = 1;
    r.puckPlace = PuckPlace::none;
    r.faceOffLeft = r.faceOffCentre = r.faceOffRight = false;
    r.refillDue = false;
    r.computerRefillDue = false;
    r.lastDiscardCode = std::string(tokens::none);
    r.faceOffPhase = ResolutionCase::newFaceOff;

    ShuffleDeck();
}

// ---- the shuffle itself ---------------------------------------------------------------------

void ShuffleShow::ShuffleDeck() {
    RinkState& r = ctx_.rink;
    r.deckOrder = drawDeckOrder(ctx_.platform.random());
    ctx_.c(imgPack).setEnabled(false);

    const bool ready = deckIsReady(r.deckOrder);

    RinkMessage& message = ctx_.message();
    message.setTimerInterval(durations::message::playersReadyMs);
    if (!ready) {
        // Nobody sees it: the next pass of the parade shuffles again.
        message.write(tokens::playersNotReady);
        ctx_.c(lblPlayerDeal).setVisible(false);
    } else {
        message.show(tokens::playersOnRink, AfterMessage::dealMayStart);
        message.startTimer();
    }

    // The line-up of the coming hand.
    const LineupPresence present = lineupPresence(r.deckOrder);
    for (int k = 1; k <= kindCount; ++k)
        r.lineupPresent[static_cast<std::size_t>(k)] = present[static_cast<std::size_t>(k)];
    // Entry 33 is also the display's flag: the new line-up sets it or clears it.
    const LineupRatings ratings = rateLineup(present);
    r.defenceRating = ratings.defence;
    r.offenceRating = ratings.offence;
    r.roughRating = ratings.rough;
    r.wingRating = ratings.wingers;
    r.centreRating = ratings.centres;
    showLineup(ready);

    startPrompt(parade::dealPrompt, parade::promptFontSize);
    r.passCount = 21; // the prompt blinks from now on

    if (r.starCategory == StarCategory::none || !ready)
        ctx_.c(LblAsstCoach).setVisible(false);
    else
        AsstCOACH();
}

void ShuffleShow::AsstCOACH() {
    const RinkState& r = ctx_.rink;
    const LineupRatings ratings{r.defenceRating, r.offenceRating, r.roughRating, r.wingRating,
                                r.centreRating};
    const CoachPlacement place = drawCoachPlacement(ctx_.platform.random());
    ctx_.c(LblAsstCoach)
        .setCaption(coachRemark(ratings))
        .move(place.coachLeft, place.coachTop)
        .setVisible(true);
    ctx_.c(Lbl5ChoixLineup, 6).move(place.noteLeft, place.noteTop);
}

// ---- the show's phases ----------------------------------------------------------------------

void ShuffleShow::cometTick() {
    RinkState& r = ctx_.rink;
    Control& c = comet(ctx_);
    // Scripts about the rules skip the show: the run is over at once.
    if (ctx_.program.lightRunShownAtOnce) {
        EndOpeningRun();
        return;
    }
    const bool growing = r.cometDirection == CometDirection::leftFromTop;
    if (cometIndex_ == 0) cometIndex_ = 1;
    const rim::CometMove m = rim::moveComet(cometIndex_, cometLap_, growing);
    cometIndex_ = m.index;
    if (m.countsLap) ++cometLap_;
    if (cometLap_ > rim::lastCometLap) {
        c.setVisible(false);
        cometLap_ = cometIndex_ = 0;
        EndOpeningRun();
        return;
    }
    if (cometIndex_ <= rim::cometPlaces) {
        const rim::Place at = rim::cometPlace(cometIndex_);
        c.move(at.left - c.width() / 2, at.top - c.height() / 2);
    }
    const Colour colour = rim::cometColour(r.rinkShowPhase, cometLap_);
    c.setFillColor(colour).setBorderColor(colour).setVisible(true);
    c.bringToFront();
    openingRun_.setInterval(rim::cometTickMs(cometLap_));
}

void ShuffleShow::startRimRun() {
    RinkState& r = ctx_.rink;
    Control& light = ctx_.c(ShapeRnkRim);
    const bool right = r.rimDirection != SweepDirection::rightToLeft;
    const rim::Place at = right ? rim::rimStartRight : rim::rimStartLeft;
    light.move(at.left, at.top).setFillColor(rim::rimColour).setBorderColor(rim::rimColour).setVisible(true);
    light.bringToFront();
    rimSweeping_ = true;
    openingRun_.start(durations::shuffle::openingRunRestMs);
}

// One step of the rim light's sweep; at the far end it goes out, turns round,
// and waits for the next sweep.
void ShuffleShow::rimLightTick() {
    RinkState& r = ctx_.rink;
    Control& light = ctx_.c(ShapeRnkRim);
    if (!rimSweeping_) {
        openingRun_.stop();
        return;
    }
    const bool right = r.rimDirection != SweepDirection::rightToLeft;
    const double left = light.left() + (right ? rim::rimStep : -rim::rimStep);
    light.setLeft(left);
    const bool pastRight = right && left > rim::rimStartLeft.left;
    const bool pastLeft = !right && left < rim::rimStartRight.left;
    if (!pastRight && !pastLeft) return;
    light.setVisible(false);
    rimSweeping_ = false;
    r.rimDirection = pastRight ? SweepDirection::rightToLeft : SweepDirection::leftToRight;
    openingRun_.stop();
    ctx_.puck().rimSweepDone();
}

void ShuffleShow::EndOpeningRun() {
    openingRun_.stop();
    openingRun_.setInterval(durations::shuffle::openingRunRestMs);
    ctx_.c(ImgShuffle).setVisible(true).setEnabled(true);
    ctx_.c(LblShuffle).setVisible(true).setEnabled(true).bringToFront();
    setButtonAnimation(true);
    ctx_.rink.rinkShowPhase = RinkShowPhase::starsOut;
    ctx_.c(ImgHiYlw).move(parade::spotLeft, parade::spotTop);
    ctx_.rink.boardsLight = BoardsLight::rimSweeps;
    comet(ctx_).setTag(std::string(tokenText(BoardsLight::rimSweeps)));
    show_.start(durations::shuffle::afterOpeningRunMs);
}

void ShuffleShow::ShowTick() {
    RinkState& r = ctx_.rink;
    Window& w = ctx_.window;
    auto hideHands = [&] {
        for (int i = 1; i <= 8; ++i) {
            ctx_.c(ImgPCards, i).setVisible(false);
            ctx_.c(imgIPyrCard, i).setVisible(false);
        }
    };

    if (r.playedCardCode == "DS" || r.playedCardCode == "SCRS") ctx_.puck().stopCarrierBlink();

    if (r.rinkShowPhase == RinkShowPhase::goalShow) {
        for (const char* name : {PixScrCom, PixScrPlyr, imgPack, ImgDscrd, PixDscrd})
            ctx_.c(name).setEnabled(false);
        for (int i = 0; i <= 1; ++i)
            ctx_.c(ImgMenuezX2, i).setEnabled(false);
        hideHands();
        showNewCardsOffer(ctx_.window, r, false);
        r.passCount = 0;
    }

    if (r.rinkShowPhase == RinkShowPhase::showOver) {
        // A show has ended: the hands come back and play goes on.
        pass_.stop();
        r.puckPathName = PathName::NoPuckMove;
        for (int i = 1; i <= 8; ++i) {
            ctx_.c(ImgPCards, i).setVisible(true);
            if (!r.playedFlags[static_cast<std::size_t>(i)]) ctx_.c(imgIPyrCard, i).setVisible(true);
        }
        ctx_.c(PicBxPUCK).setVisible(true);
        switchLineupDisplayOn();
        ctx_.c(skaterName).setVisible(false);
        ctx_.c(skaterCaptionName).setVisible(false);
        ctx_.c(ImgSpotzRink).setVisible(false);
        r.passCount = 0;
        if (!rechaud_.enabled()) rechaud_.start();
        show_.stop();
        return;
    }

    if (r.rinkShowPhase == RinkShowPhase::parade) {
        hideHands();
        r.passCount = 0;
    }

    if (r.boardsLight == BoardsLight::openingRun) {
        // The run of light around the boards opens the show; this timer waits for it.
        openingRun_.start(durations::shuffle::openingRunMs);
        show_.stop();
    }

    if (r.rinkShowPhase == RinkShowPhase::starsOut) {
        r.rinkShowPhase = RinkShowPhase::parade;
        return;
    }

    const bool parade = r.rinkShowPhase == RinkShowPhase::parade;
    const bool goalShow = r.rinkShowPhase == RinkShowPhase::goalShow;
    if (parade || goalShow) {
        passTicks_ = 0;
        spotFrame_ = 5;
        pictureIndex_ = 0;
        r.passCount = 0;
        boards_.stop();
        pass_.stop();
        ctx_.c(skaterName).setLeft(parade::firstSkaterLeft);
        if (goalShow) ctx_.c(skaterName).setPicture(iconPicture(parade::scorerPictureA));
        // The skaters come out on the darkened rink: the spotlight pictures take
        // the live rink's place until the show ends (a later match's period
        // start has hidden it already; the first match's rink is still up).
        ctx_.c(PicBxPUCK).setVisible(false);
        seatRinkMessage(w);
        StartPass();
    }
}

// ---- the parade -----------------------------------------------------------------------------

void ShuffleShow::StartPass() {
    RinkState& r = ctx_.rink;
    const bool parade = r.rinkShowPhase == RinkShowPhase::parade;
    const bool goalShow = r.rinkShowPhase == RinkShowPhase::goalShow;
    const bool goal = afterGoal();

    show_.stop();
    // While a show runs the spotlight stands in for the live rink, which is
    // hidden: it holds its last frame between two passes and the new pass
    // opens on its pattern's first frame, so the rink never drops out from
    // under the skater. Outside a show it has no business on the rink.
    const bool showRuns = parade || goalShow;
    if (!showRuns) ctx_.c(ImgSpotzRink).setVisible(false);

    // The lane.
    const int lane = ctx_.Int(static_cast<int>(parade::laneStarts.size()));
    r.passLane = lane;
    laneStart_ = parade::laneStarts[static_cast<std::size_t>(lane - 1)];

    // The pass count.
    if (r.passCount > 30) r.passCount = 20;
    if (parade || goalShow) ++r.passCount;

    // A new look for the shuffle button's animation.
    if (lane <= parade::lastStyleLane && !goal)
        ctx_.program.buttonStyle = parade::buttonStyles[static_cast<std::size_t>(ctx_.Int(3) - 1)];

    // The shuffle button only in the lanes that keep clear of it.
    Control& button = ctx_.c(LblShuffle);
    Control& buttonPic = ctx_.c(ImgShuffle);
    if (lane >= parade::firstShuffleLane) {
        if (!goal && (r.shuffleState == ShuffleState::notYet || dealLabelShowing())) {
            buttonPic.setVisible(true).setEnabled(true);
            button.setVisible(true).setEnabled(true).bringToFront();
            setButtonAnimation(true);
        }
    } else {
        button.setVisible(false);
        buttonPic.setVisible(false);
        setButtonAnimation(false);
    }

    // The prompt blinks.
    Control& prompt = ctx_.c(LblOverCardz);
    if (parade) prompt.setVisible(parade::promptVisibleAfterPass(r.passCount, prompt.visible()));

    // The prompt: what to shuffle for.
    int t = 0;
    if (!goal) {
        t = ctx_.Int(9);
        if (r.promptRepeat >= maxPromptRepeats) t = parade::forcedPromptDraw;
        const FaceOffMark marker = ctx_.program.faceOffMarker;
        if (marker == FaceOffMark::opening) {
            if (t <= parade::lastDealDraw && deckAccepted()) {
                r.starCategory = StarCategory::none;
                r.promptRepeat = 0;
                startPrompt(parade::dealPrompt, parade::promptFontSize);
            } else if (t == parade::opponentDraw) {
                startPrompt(parade::opponentPrompt, parade::opponentPromptFontSize);
            } else {
                for (const parade::CategoryPrompt& p : parade::categoryPrompts)
                    if (p.t == t) {
                        r.starCategory = p.starCategory;
                        startPrompt(p.text, parade::promptFontSize);
                    }
            }
        } else if (marker == FaceOffMark::beforeFirstShuffle) {
            // Before the first shuffle of the run there is only one thing to do.
            r.starCategory = StarCategory::none;
            startPrompt(parade::firstPrompt, parade::promptFontSize);
        }
    }

    // A refused deck is shuffled again, pass after pass, until the players are
    // ready. The skater stays at the end of his lane, so the pass timer's next
    // tick comes straight back here.
    pass_.setInterval(goalShow ? durations::shuffle::goalPassTickMs : durations::shuffle::passTickMs);
    if (deckRefused()) {
        if (showRuns) showSpotlight();
        ShuffleDeck();
        passTicks_ = parade::passSteps;
        pass_.start();
        return;
    }

    // The repeat count of the prompt draw.
    if (!goal) {
        r.promptRepeat = parade::nextPromptRepeat(r.promptRepeat, t == r.promptType);
        if (parade) r.promptType = t;
    }

    // The skater's lane and height.
    ctx_.message().banner().setVisible(false);
    const int top = parade::skaterTops[static_cast<std::size_t>(
        ctx_.Int(static_cast<int>(parade::skaterTops.size())) - 1)];

    // The skating sound, unless the shuffle's own is playing.
    if (parade && !r.shuffleInProgress) ctx_.play(cues::VskPSTxxx);
    r.shuffleInProgress = false;

    // The deal label blinks against the prompt.
    Control& deal = ctx_.c(lblPlayerDeal);
    if (prompt.visible())
        deal.setBackColor(colours::black).setForeColor(colours::yellow);
    else
        deal.setBackColor(colours::yellow).setForeColor(colours::black);

    // The spotlight's pattern for this pass.
    spotPatternNumber_ =
        parade::firstSpotPattern - 1 + ctx_.Int(static_cast<int>(parade::spotPatterns.size()));
    spotFrame_ = parade::spotPattern(spotPatternNumber_).start;
    if (showRuns) showSpotlight();

    // The skater of this pass.
    Control& skater = ctx_.c(skaterName);
    skater.move(laneStart_, top).setVisible(true).bringToFront();
    Control& name = ctx_.c(skaterCaptionName);
    if (goalShow) {
        skater.setPicture(iconPicture(parade::scorerPictureA));
    } else {
        const int picture = parade::skaterPictures[static_cast<std::size_t>(pictureIndex_)];
        pictureIndex_ = (pictureIndex_ + 1) % static_cast<int>(parade::skaterPictures.size());
        skater.setPicture(iconPicture(picture));
        skater.setTag(std::string(art::iconName(picture)));
        name.setCaption(std::string(parade::skaterPlayName(picture))).setVisible(true);
    }
    passTicks_ = 0;
    pass_.start();

    if (goalShow) ctx_.goals().goalShowPass();
}

void ShuffleShow::PassTick() {
    Control& skater = ctx_.c(skaterName);
    if (passTicks_ >= parade::passSteps) {
        StartPass();
        return;
    }
    ++passTicks_;
    skater.setLeft(laneStart_ + parade::stepTwips * passTicks_);
    if (ctx_.rink.rinkShowPhase == RinkShowPhase::goalShow)
        skater.setPicture(iconPicture(passTicks_ % 2 ? parade::scorerPictureB : parade::scorerPictureA));
    spotFrame_ = parade::spotFrame(parade::spotPattern(spotPatternNumber_), passTicks_);
    showSpotlight();
}

void ShuffleShow::showSpotlight() {
    ctx_.c(ImgSpotzRink).setPicture(spotPicture(spotFrame_)).setVisible(true);
}

// ---- the timers the shuffle owns, for the other concerns ------------------------------

void ShuffleShow::drawWarmUpPace() {
    rechaud_.setInterval(durations::pick(durations::shuffle::warmUpPaces, ctx_.Int(5)));
}
void ShuffleShow::startWarmUp() {
    rechaud_.start();
}
void ShuffleShow::startWarmUp(int ms) {
    rechaud_.start(ms);
}
void ShuffleShow::setWarmUpInterval(int ms) {
    rechaud_.setInterval(ms);
}
void ShuffleShow::stopWarmUp() {
    rechaud_.stop();
}

void ShuffleShow::WarmUpTick() {
    // The pre-play show's timer rests while this one runs.
    show_.stop();
    warmUpJobs_.tick();
}

void ShuffleShow::blinkDiscardCard() {
    const RinkState& r = ctx_.rink;
    if (r.turnSide == PlaySide::player && r.discardSlot > 0 && r.discardSlot <= 8 && !r.discardPending &&
        r.puckOutcome != PuckOutcome::scores)
        ctx_.c(imgIPyrCard, r.discardSlot).setVisible(ctx_.Int(6) >= 5);
}

void ShuffleShow::switchLineupDisplayOn() {
    ctx_.rink.lineupPresent[lineupDisplayFlag] = true;
}

void ShuffleShow::switchLineupDisplayOff() {
    rechaud_.stop();
    lineup_.forget();
    lineup_.removeSkaters();
    ctx_.rink.lineupPresent[lineupDisplayFlag] = false;
}

void ShuffleShow::startShow(int ms) {
    show_.start(ms);
}
void ShuffleShow::stopShow() {
    show_.stop();
}
void ShuffleShow::stopBoards() {
    boards_.stop();
}
void ShuffleShow::stopPass() {
    pass_.stop();
}
void ShuffleShow::stopOpeningRun() {
    openingRun_.stop();
}

} // namespace rondor
