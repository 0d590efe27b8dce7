#include "core/lifecycle.h"

#include "art/picture_catalogue.h"
#include "core/dealing.h"
#include "core/durations.h"
#include "core/period_summary.h"
#include "core/rink_layout.h"
#include "core/rink_message.h"
#include "core/scoreboard.h"
#include "core/shuffle.h"
#include "core/window_names.h"
#include "platform/cue_names.h"

#include <algorithm>
#include <string>

namespace rondor {

using namespace lifecycle_tables;
using namespace rink_controls;
using namespace rink_layout;

namespace {

// The cue of a period's end and of a fresh match.
constexpr std::string_view periodCue = cues::VskPRD;
constexpr std::string_view menuCue = cues::VskMNU;

// The computer's discard style, by the draw 1..10.
constexpr ComputerStyle one = ComputerStyle::oneWay, two = ComputerStyle::twoWays,
                        alt = ComputerStyle::alternate;
constexpr std::array<ComputerStyle, 10> styleDraws{one, alt, two, one, alt, one, two, alt, alt, two};
// Teams that play the drawn style as drawn; the other two play the other one.
constexpr std::array<ComputerTeamId, 2> drawnStyleTeams{ComputerTeamId::Essoreurs,
                                                        ComputerTeamId::VasksJouteurs};

// The delay-of-game threshold, by the draw 1..12.
constexpr std::array<int, 12> stallLimits{10, 10, 11, 11, 12, 12, 13, 13, 9, 9, 8, 8};

// Which way the rim lights run, by the draw 1..6.
constexpr CometDirection rightward = CometDirection::rightFromTop;
constexpr CometDirection leftward = CometDirection::leftFromTop;
constexpr std::array<CometDirection, 6> rimDirections{rightward, leftward,  leftward,
                                                      rightward, rightward, leftward};

// The colour of the rim lights, by the draw 1..10.
constexpr std::array<RinkShowPhase, 10> rimColours{
    RinkShowPhase::grey, RinkShowPhase::yellow, RinkShowPhase::blue, RinkShowPhase::green,
    RinkShowPhase::red,  RinkShowPhase::yellow, RinkShowPhase::grey, RinkShowPhase::blue,
    RinkShowPhase::red,  RinkShowPhase::green};

// Period number and parity, by the draw 1..6.
struct ParityDraw {
    int number;
    PeriodParity parity;
};
constexpr std::array<ParityDraw, 6> parityDraws{{{1, PeriodParity::odd},
                                                 {1, PeriodParity::odd},
                                                 {2, PeriodParity::even},
                                                 {2, PeriodParity::even},
                                                 {1, PeriodParity::odd},
                                                 {2, PeriodParity::even}}};

// The six resolution tallies, the computer's discards and the period number:
// what every fresh match clears before the period starts.
void clearMatchTallies(ProgramState& p) {
    p.resolutionTallies.fill(0);
    p.computerDiscards = 0;
    p.periodNumber = 0;
}

bool contains(const auto& list, const auto& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}


} // namespace

Lifecycle::Lifecycle(RinkContext& context) : ctx(context) {}

void Lifecycle::wire() {
    Window& w = ctx.window;
    tableHockeyTimer_ = ctx.timers().claim(RinkTimer::TimerAirHcky, TimerOwner::lifecycle);
    tableHockeyTimer_.setHandler([this] { sharedTimerTick(); });
    sharedJobs_.define(SharedShow::resumePictures, [this] { return animateResumePictures(); });
    sharedJobs_.define(SharedShow::quipHide, [this] { return hideQuip(); });
    sharedJobs_.define(SharedShow::zoomHide, [this] { return hideZoom(); });
    sharedJobs_.define(SharedShow::tableHockey, [this] { return tableHockeyStep(); });

    w.addProcedure("StartFreshMatch", [this] { StartFreshMatch(ctx.platform, ctx.state); });
    w.addProcedure("NewPeriod", [this] { NewPeriod(); });
    w.addProcedure("IceAdvantage", [this] { IceAdvantage(); });
    w.addProcedure("ResetMatch", [this] { ResetMatch(); });
    w.addProcedure("EndPeriod", [this] { EndPeriod(); });
    w.addProcedure("Pause", [this] { Pause(); });
    w.addProcedure("ShowResumeFrame", [this] { ShowResumeFrame(); });
    w.addProcedure("ResumePlay", [this] { ResumePlay(); });

    // The menu strip's right-hand column opens the menu; "JOUER Alors" resumes.
    ctx.c(ImgMenuezX2, 1).onClick = [this](int) { Pause(); };
    ctx.c(FrameRsumes).onClick = [this](int) { ResumePlay(); };
    for (Control* p : w.array(ImgRsume))
        p->onClick = [this](int) { ResumePlay(); };
}

// ---- a fresh match -------------------------------------------------------------

void Lifecycle::StartFreshMatch(Platform& platform, MatchState& state) {
    ProgramState& p = state.program;
    platform.playCue(periodCue);
    if (!p.scoreboardResetPending) {
        // No match has ended in this run: the warm-up countdown loads the rink
        // and starts the period itself. The start window has already zeroed the
        // period number; a console that starts the first match over gets a new
        // home team all the same.
        p.periodNumber = 0;
        platform.load(window_names::countdown);
        return;
    }
    clearMatchTallies(p);
    Window* rink = platform.find(window_names::rink);
    if (!rink) {
        // After a match the rink is still loaded; should it not be, it comes
        // back hidden and the period reset shows it.
        rink = &platform.load(window_names::rink);
        p.showRinkPending = true;
    }
    if (const auto* newPeriod = rink->procedure("NewPeriod")) (*newPeriod)();
}

void Lifecycle::NewPeriod() {
    ProgramState& p = ctx.program;
    Window& w = ctx.window;

    // Nothing of the last match's screens stays in the way.
    ctx.intermission().stopReplayOffer();
    ctx.platform.unload(window_names::menu);
    if (ctx.platform.knowsWindow(window_names::spotPictures)) ctx.platform.load(window_names::spotPictures);

    // The end of the last match left every control of the rink disabled; the
    // new period starts from the controls' own state, as the first one does on
    // a freshly loaded rink. The steps below disable what must wait.
    for (const auto& c : w.controls())
        c->setEnabled(true);

    // After a match: a clean scoreboard and both names written again.
    if (p.scoreboardResetPending) {
        ctx.c(LblYou).setCaption(p.playerTeamName);
        ctx.c(LblCom).setCaption(p.computerTeamName);
        ctx.c(LblUScr).setCaption(std::string(tokens::zeroCount));
        ctx.c(LblCScr).setCaption(std::string(tokens::zeroCount));
        for (const auto* names : {&homeCountLabels, &visitorCountLabels})
            for (std::string_view n : *names)
                ctx.c(std::string(n)).setCaption(std::string(tokens::zeroCount));
        ctx.rink.faceOffSpot = FaceOffSpot::centreIce;
        p.homeTeamName.clear();
        ctx.c(Line1).setVisible(false);
        ctx.c(LblShuffle).move(shuffleLabel.left, shuffleLabel.top);
        ctx.c(ImgShuffle).move(shufflePicture.left, shufflePicture.top);
        p.scoreboardResetPending = false;
    }

    // The deck and the card back up; the rink, the scoreboard and the last
    // match's cards away.
    ctx.c(imgPack).setVisible(true).setEnabled(false);
    ctx.c(imgBack).setVisible(true);
    ctx.c(PicBxPUCK).setVisible(false);
    ctx.c(FrameScrBoard).setVisible(false);
    ctx.c(LblEndTurn).setVisible(false);
    ctx.c(ImgEndTurn).setVisible(false);
    for (const char* n : {ImgDscrd, PixDscrd, ImgScrPlyr, ImgScrCom, PixScrPlyr, PixScrCom})
        ctx.c(n).setPicture("");

    // Empty frames; the player's cards back on the deck.
    for (int k = 1; k <= 8; ++k) {
        ctx.c(ImgPCards, k).setPicture("").setVisible(true);
        ctx.c(imgIPyrCard, k).setVisible(false).setPicture("").move(deckLeft, deckTop, deckWidth, deckHeight);
        ctx.c(imgICmpCard, k).setVisible(false).setPicture("");
    }
    // Every played flag goes, the teammates' 9..16 with the hand's 1..8: a
    // teammate's card flagged in the last turn of a match must not be thrown
    // away by the first refill of the next.
    ctx.rink.playedFlags.fill(false);

    ctx.intermission().hide();

    // No puck, no carrier; the hidden mirror back to "no card yet".
    for (std::string_view mark : puckMarks)
        ctx.c(std::string(mark)).setVisible(false);
    ctx.c(ImgJoueur).setVisible(false);
    ctx.rink.mirror = RinkMirror{};
    refreshMirrorLabels();

    ctx.message().show(tokens::periodSoon);
    ctx.message().startTimer();
    IceAdvantage();
}

// ---- the period reset ------------------------------------------------------------

void Lifecycle::IceAdvantage() {
    ProgramState& p = ctx.program;
    RinkState& r = ctx.rink;
    Window& w = ctx.window;

    ctx.platform.unload(window_names::exitConfirmation);
    p.tableHockeyMode = TableHockeyMode::off;
    sharedJobs_.letGo(SharedShow::tableHockey);
    if (ctx.platform.knowsWindow(window_names::spotPictures)) ctx.platform.load(window_names::spotPictures);

    // The clock and the deck counter full; every show and game timer stops.
    ctx.c(LblTime).setCaption(std::string(tokens::clockStart));
    ctx.c(lblRemain).setCaption(std::to_string(deckSize));
    stopGameTimers();
    // The shared hide timer is among them: what it would have hidden goes now,
    // or the last period's card stays zoomed over the next match's shows.
    for (int k = 1; k <= 2; ++k)
        ctx.c(ImgScrZoom, k).setVisible(false);
    cardZoomHidden();

    // First, so that the draws below land in a clean period: the period's
    // state goes back to its start values: the clock at 120, no card dealt or
    // played, no penalty or stall, the puck at centre ice, the computer waiting,
    // and also the option list and the saved path, so that a later match opens
    // with its face-off offered and the home team announced like the first.
    r.reset();
    p.periodOver = false;
    ctx.penalties().endPenalty(); // a penalty of the last period leaves the rink

    // The home team, drawn at every match start. A period started without
    // the period number zeroed (the console may call NewPeriod after a match)
    // has lost its home team: it is drawn then too, or nobody would play.
    if (p.periodNumber == 0 || p.homeTeamName.empty()) {
        const HomeOrder order = homeOrder[ctx.Int(8) - 1];
        const bool inSetA = contains(homeSetA, ctx.Int(40));
        const bool playerHome = (order == HomeOrder::first) == inSetA;
        p.homeTeamName = playerHome ? p.playerTeamName : p.computerTeamName;
        p.scoreboardResetPending = false;
    }

    // The computer's discard style for the period.
    const ComputerStyle styleDraw = styleDraws[ctx.Int(10) - 1];
    r.computerStyleDraw = styleDraw;
    if (styleDraw != ComputerStyle::alternate) {
        const std::optional<ComputerTeamId> team = computerTeamOf(p.computerTeamName);
        const bool asDrawn = team && contains(drawnStyleTeams, *team);
        p.computerPlayStyle = asDrawn ? styleDraw : (styleDraw == one ? two : one);
    }

    // The default team always has home ice.
    if (p.playerTeamName == tokens::defaultPlayerTeamName) p.homeTeamName = p.playerTeamName;

    // How many discards over one card make a delay of game.
    r.stallLimit = stallLimits[ctx.Int(12) - 1];

    // What a teammate calls out, and which way the rim lights run.
    r.cardTipText = tokens::mateCallOuts[ctx.Int(6) - 1];
    r.cometDirection = rimDirections[ctx.Int(6) - 1];

    // The hidden mirror shows the empty period.
    refreshMirrorLabels();

    // Nothing to click before the deal but the shuffle. " CARTES NEUVES"
    // waits hidden: a command greyed out in the corner before any card is
    // dealt only puzzles the player; the deal shows it when cards are due.
    for (const char* n : {ImgDscrd, PixDscrd, ImgScrPlyr, ImgScrCom, PixScrPlyr, PixScrCom})
        ctx.c(n).setEnabled(false);
    showNewCardsOffer(ctx.window, ctx.rink, false).setEnabled(false);
    ctx.c(imgBack).setVisible(true);
    ctx.c(imgPack).setVisible(true);
    ctx.c(ShapeValide).setVisible(false);
    ctx.c(ImgREFLR).setVisible(false);

    applyRinkPicture();

    // The rim lights' colour opens the show.
    r.rinkShowPhase = rimColours[ctx.Int(10) - 1];

    ctx.c(LblTime).setForeColor(clockColours[ctx.Int(26) - 1]);

    // The countdown's rink comes up now. The menu that started the match
    // goes, as NewPeriod sends it away for later matches: a pause then opens a
    // fresh one.
    if (p.showRinkPending) {
        ctx.platform.unload(window_names::menu);
        w.show();
        p.showRinkPending = false;
    }

    ResetMatch();
}

void Lifecycle::ResetMatch() {
    ProgramState& p = ctx.program;
    RinkState& r = ctx.rink;

    const ParityDraw& parity = parityDraws[ctx.Int(6) - 1];
    p.periodNumber = parity.number;
    p.periodParity = parity.parity;

    p.clearMatchCounters();
    ctx.c(LblUScr).setCaption(std::string(tokens::zeroCount));
    ctx.c(LblCScr).setCaption(std::string(tokens::zeroCount));

    placeNamesAndScores();
    placeScoreboard();

    // One draw per row, in row order.
    for (const StyleParamRow& row : styleParamRows) {
        const int outcome = ctx.Int(row.outcomes);
        for (int i = 0; i < row.paramCount; ++i)
            p.computerStyleParams[row.params[i]] = row.values[outcome - 1][i];
    }

    // No mark of the last hand's playable cards stays over the new hand.
    for (int k = 1; k <= 8; ++k)
        ctx.c(ImgValide, k).setVisible(false);
    ctx.c(ShapeValide).setVisible(false);
    p.validMarksShown = false;

    // The back chosen in the menu on the card back, the deck and every
    // frame; frames 7 and 8 wait a little to the left until the deal.
    applyCardBackPictures();
    const std::string back = ctx.c(imgBack).picture();
    for (int k = 1; k <= 8; ++k)
        ctx.c(ImgPCards, k).setPicture(back);
    ctx.c(ImgPCards, 7).setLeft(resetFrameLeft);
    ctx.c(ImgPCards, 8).setLeft(resetFrameLeft);

    // The home team plays the first card.
    ctx.turn().openPeriodWith(homeSide(p));

    for (std::size_t i = 0; i < puckMarks.size(); ++i)
        ctx.c(std::string(puckMarks[i])).move(parkedPuckMarks[i].left, parkedPuckMarks[i].top);
    r.puckCarrierIcon = 100;

    setHandEnabled(false);
    setPlayerControlsEnabled(false);
    ctx.c(LblEndTurn).setVisible(false);
    ctx.c(ImgEndTurn).setVisible(false);

    // The pre-play show, on a full clock of a period under way: the shuffle
    // button's picture animates, the rim lights make their first run, then
    // the skaters come out.
    if (r.clockUnits == RinkState{}.clockUnits && !p.periodOver) {
        p.hoveredCommand = HoveredCommand::shuffle;
        p.buttonStyle = ButtonStyle::blueBackAndForth;
        ctx.shuffle().startShow(durations::lifecycle::showStartMs);
        ctx.rink.boardsLight = BoardsLight::openingRun;
        ctx.c(ShapeComet).setTag(std::string(tokenText(BoardsLight::openingRun)));
        ctx.window.setEnabled(true);
        // No card in play yet: the referee starts the period without a remark.
        ctx.turn().RefereeRemark();
    }
}

// ---- the end of the period -----------------------------------------------------------

void Lifecycle::EndPeriod() {
    EndPeriod(ctx.rink.turnSide);
}

void Lifecycle::EndPeriod(PlaySide side, PeriodEndWay way) {
    ProgramState& p = ctx.program;
    endWay_ = way;
    RinkState& r = ctx.rink;
    const std::string periodCard =
        art::cardKey(kindOfCardNumber(periodCardNumber), art::CardLanguage::English);

    // The computer's period card lies in its played-card box.
    if (side == PlaySide::computer) {
        ctx.c(ImgScrCom).setPicture(periodCard);
        ctx.c(PixScrCom).setPicture(periodCard).setVisible(true);
    }

    // Cards still on their way from the deck vanish with the deck.
    for (int k = 1; k <= 8; ++k) {
        Control& card = ctx.c(imgIPyrCard, k);
        if (card.top() <= 1500) card.setVisible(false);
    }
    ctx.c(imgBack).setVisible(false);
    ctx.c(imgPack).setVisible(false);

    r.playedCardNumber = periodCardNumber;
    p.periodOver = true;

    if (r.soundCueName != periodCue) {
        r.soundCueName = periodCue;
        ctx.play(periodCue);
    }

    // The period card, enlarged across the rink's top edge.
    ctx.c(FrameScrBoard).setVisible(false);
    for (int i : {2, 1})
        ctx.c(ImgScrZoom, i).setPicture(periodCard).setVisible(true).bringToFront();
    cardZoomShown();
    ctx.c(side == PlaySide::computer ? PixScrCom : PixScrPlyr).bringToFront();

    ctx.message().show(tokens::matchOver);
    ctx.message().keepUntilTheIntermission();
    p.scoreboardResetPending = true;

    ctx.c(LblTime).setCaption(std::string(tokens::clockEnd));
    ctx.c(lblRemain).setCaption(std::string(tokens::zeroCount));
    r.puckPathName = PathName::NoPuckMove;

    setHandEnabled(false);
    setPlayerControlsEnabled(false);
    ctx.c(LblEndTurn).setVisible(false);
    ctx.c(ImgEndTurn).setVisible(false);
    ctx.intermission().setButtonAnimation(false);

    ctx.message().banner().setVisible(true);
    ctx.message().startTimer();
}

void Lifecycle::openIntermission() {
    ProgramState& p = ctx.program;
    Window& w = ctx.window;
    for (const auto& c : w.controls())
        c->setEnabled(false);
    stopGameTimers();
    w.setEnabled(false);

    ctx.message().stopTimer();
    // The period in a sentence, chosen with one draw.
    RinkState& r = ctx.rink;
    r.summaryDraw = static_cast<std::uint8_t>(ctx.Int(6));
    PeriodFacts facts;
    facts.shots = r.periodShots;
    facts.penalties = r.periodPenalties;
    facts.goals = r.periodGoals;
    facts.playerScore = p.playerScore;
    facts.computerScore = p.computerScore;
    facts.periodNumber = p.periodNumber;
    facts.draw = r.summaryDraw;
    facts.playerTeamName = p.playerTeamName;
    facts.computerTeamName = p.computerTeamName;
    const std::string summary = periodSummary(facts);
    r.summaryDraw = 0;
    ctx.intermission().openAfterPeriod(p.playerTeamName, p.computerTeamName, summary);

    // The match goes into the player's record.
    MatchResult result;
    result.playerTeam = p.playerTeamName;
    result.computerTeam = p.computerTeamName;
    result.playerHome = isHomeSide(p, PlaySide::player);
    result.playerGoals = p.playerScore;
    result.computerGoals = p.computerScore;
    result.playerShots = result.playerHome ? p.homeShots : p.visitorShots;
    result.computerShots = result.playerHome ? p.visitorShots : p.homeShots;
    result.playerPenalties = result.playerHome ? p.homePenalties : p.visitorPenalties;
    result.computerPenalties = result.playerHome ? p.visitorPenalties : p.homePenalties;
    result.endedBy = endWay_;
    ctx.record().matchFinished(result);
}

// ---- pause and resume ------------------------------------------------------------------

void Lifecycle::Pause() {
    RinkState& r = ctx.rink;
    r.pauseReason = PauseReason::forMenu;
    resumePicture_ = firstResumePicture;
    resumeUpwards_ = true;
    ctx.c(Rondor).setTag(std::string(tokenText(PauseReason::forMenu)));
    ctx.window.setEnabled(false);
    ctx.platform.unload(window_names::spotPictures);
    setHandEnabled(false);
    setPlayerControlsEnabled(false);
    for (const char* n : {LblEndTurn, LblNewCards})
        if (ctx.c(n).visible()) ctx.c(n).setEnabled(false);
    ctx.play(menuCue);
    if (ctx.platform.knowsWindow(window_names::menu)) {
        ctx.platform.load(window_names::menu).show();
        return;
    }
    // A run without the menu (a rink on its own, in tests): the rink offers
    // "JOUER Alors" at once, as it does when the menu closes.
    ShowResumeFrame();
}

void Lifecycle::ShowResumeFrame() {
    const ProgramState& p = ctx.program;
    // Only over a paused match that is still running, with no other window
    // of the menu's still open over it (the record of matches hides the menu
    // and brings it back when it closes).
    if (p.periodOver || p.cardTableOpen || p.cardViewerOpen || p.cardDetailsOpen || p.instructionsOpen ||
        p.exitWindowOpen || p.bilanOpen)
        return;
    Control& frame = ctx.c(FrameRsumes);
    frame.move(resumeFrame.left, resumeFrame.top);
    frame.setVisible(true).setEnabled(true);
    sharedJobs_.hold(SharedShow::resumePictures);
    frame.bringToFront();
    for (Control* c : ctx.window.array(ImgRsume))
        c->setEnabled(true);
    // The table-hockey timer animates the frame's pictures while it shows;
    // the frame must be clickable from the start, so the rink takes input again.
    tableHockeyTimer_.start(durations::lifecycle::resumeAnimationMs);
    ctx.window.setEnabled(true);
}

void Lifecycle::startQuipHide() {
    // The bubble was just shown: its hide is due after a while.
    sharedJobs_.hold(SharedShow::quipHide);
    tableHockeyTimer_.start(durations::lifecycle::quipMs);
}

void Lifecycle::startZoomHide() {
    tableHockeyTimer_.start(durations::lifecycle::quipMs);
}

void Lifecycle::stopZoomHide() {
    cardZoomHidden();
    // A zoom closed by a click leaves nothing for the hide to do.
    if (!sharedJobs_.holds(SharedShow::quipHide)) tableHockeyTimer_.stop();
}

void Lifecycle::cardZoomShown() {
    sharedJobs_.hold(SharedShow::zoomHide);
}

void Lifecycle::cardZoomHidden() {
    sharedJobs_.letGo(SharedShow::zoomHide);
}

void Lifecycle::sharedTimerTick() {
    if (sharedJobs_.idle()) {
        tableHockeyTimer_.stop();
        return;
    }
    sharedJobs_.tick();
}

AfterStep Lifecycle::animateResumePictures() {
    ctx.window.setEnabled(true);
    if (resumePicture_ < firstResumePicture) {
        resumePicture_ = firstResumePicture;
        resumeUpwards_ = true;
    } else if (resumePicture_ > lastResumePicture) {
        resumePicture_ = lastResumePicture;
        resumeUpwards_ = false;
    }
    for (Control* c : ctx.window.array(ImgRsume))
        c->setPicture(art::buttonKey(resumePicture_));
    resumePicture_ += resumeUpwards_ ? 1 : -1;
    return AfterStep::stopHere;
}

AfterStep Lifecycle::hideQuip() {
    ctx.c(LblTMquoi).setVisible(false);
    sharedJobs_.finish(SharedShow::quipHide);
    tableHockeyTimer_.stop();
    return AfterStep::stopHere;
}

AfterStep Lifecycle::hideZoom() {
    // The zoom hid the scoreboard; the board comes back (not over the period
    // card that ends a match).
    for (int i : {1, 2})
        ctx.c(ImgScrZoom, i).setVisible(false);
    sharedJobs_.finish(SharedShow::zoomHide);
    if (!ctx.program.periodOver) ctx.c(FrameScrBoard).setVisible(true);
    tableHockeyTimer_.stop();
    return AfterStep::stopHere;
}

AfterStep Lifecycle::tableHockeyStep() {
    if (ctx.tableHockey().playing())
        ctx.tableHockey().physicsTick();
    else
        tableHockeyTimer_.stop();
    return AfterStep::stopHere;
}

void Lifecycle::startTableHockeyTicks(int ms) { tableHockeyTimer_.start(ms); }

void Lifecycle::stopTableHockeyTicks() { tableHockeyTimer_.stop(); }

void Lifecycle::ResumePlay() {
    ProgramState& p = ctx.program;
    RinkState& r = ctx.rink;

    r.pauseReason = PauseReason::none;
    ctx.c(Rondor).setTag("");
    ctx.platform.unload(window_names::cardViewer);
    ctx.platform.unload(window_names::cardTable);
    ctx.platform.unload(window_names::menu);
    if (ctx.platform.knowsWindow(window_names::spotPictures)) ctx.platform.load(window_names::spotPictures);
    ctx.c(FrameRsumes).setVisible(false);
    sharedJobs_.letGo(SharedShow::resumePictures);

    // Table hockey's own step, for its next game.
    tableHockeyTimer_.stop();
    tableHockeyTimer_.setInterval(durations::lifecycle::tableHockeyTickMs);

    applyRinkPicture();
    Control& banner = ctx.c("LblPeriodOver");
    if (banner.visible()) banner.setBackColor(p.iceColour);

    // A face-off whose ring was showing turns again: clockwise for the side
    // that attacks the right-hand goal.
    Control& ring = ctx.c(ShapeFOff);
    if (r.playedCardCode == codeOfCardNumber(faceOffNumber) && r.pieces.faceOffRing == FaceOffRingLook::shown) {
        if (p.iceStyle != IceStyle::coloured) ring.setVisible(true);
        r.faceOffRingDirection = attackingEnd(r.playedCardSide, p.periodParity) == rightEnd
                                     ? RingDirection::clockwise
                                     : RingDirection::counterClockwise;
    }

    applyCardBackPictures();

    // Waiting for new cards, only that command comes back; otherwise the
    // whole hand does, a played slot's frame showing the back.
    ctx.window.setEnabled(true);
    if (r.pieces.newCardsOffered) {
        ctx.c(LblNewCards).setEnabled(true);
        return;
    }
    const std::string back = ctx.c(imgBack).picture();
    for (int k = 1; k <= 8; ++k)
        if (r.handNumbers[k] == playedSlotMark) ctx.c(ImgPCards, k).setPicture(back);
    setHandEnabled(true);
    setPlayerControlsEnabled(true);
    if (ctx.c(LblEndTurn).visible()) ctx.c(LblEndTurn).setEnabled(true);
}

// ---- pieces --------------------------------------------------------------------------------

void Lifecycle::placeNamesAndScores() {
    const ProgramState& p = ctx.program;
    // An odd period: the player attacks the right-hand goal from the left side
    // of the board; an even one: the other way round.
    const bool playerOnLeft = p.periodParity != PeriodParity::even;
    const SidePlace& player = playerOnLeft ? leftSide : rightSidePlayer;
    const SidePlace& computer = playerOnLeft ? rightSideComputer : leftSide;
    ctx.c(LblYou).setCaption(p.playerTeamName).setLeft(player.nameLeft);
    ctx.c(LblUScr).setCaption(std::to_string(p.playerScore.value())).setLeft(player.scoreLeft);
    ctx.c(LblCom).setCaption(p.computerTeamName).setLeft(computer.nameLeft);
    ctx.c(LblCScr).setCaption(std::to_string(p.computerScore.value())).setLeft(computer.scoreLeft);
    ctx.c(LblYou).setAlignment(playerOnLeft ? Alignment::Left : Alignment::Right);
    ctx.c(LblCom).setAlignment(playerOnLeft ? Alignment::Right : Alignment::Left);
}

void Lifecycle::placeScoreboard() {
    showScoreboard(ctx.window, ctx.program);
}

void Lifecycle::applyRinkPicture() {
    const ProgramState& p = ctx.program;
    Control& rink = ctx.c(PicBxPUCK);
    switch (p.iceStyle) {
    case IceStyle::plain:
        rink.setPicture(art::rinkKey(art::RinkLook::Normal));
        break;
    case IceStyle::water:
        rink.setPicture(art::waterRinkKey(1));
        break;
    case IceStyle::coloured:
        rink.setPicture(art::rinkKey(art::RinkLook::Colour));
        rink.setBackColor(p.iceColour);
        break;
    case IceStyle::none: // the menu chooses the aged ice when nothing is chosen
    case IceStyle::aged:
        rink.setPicture(art::agedRinkKey(1));
        break;
    }
    // Only the pictures of the chosen ice stay in memory.
    const bool aged = p.iceStyle == IceStyle::aged || p.iceStyle == IceStyle::none;
    ctx.platform.unload(aged ? window_names::colouredIcePictures : window_names::agedIcePictures);
}

void Lifecycle::applyCardBackPictures() {
    const std::string back = art::backKey(cardBackPicture(ctx.program.cardBackToken));
    ctx.c(imgBack).setPicture(back);
    ctx.c(imgPack).setPicture(back);
}

void Lifecycle::refreshMirrorLabels() {
    const RinkMirror& m = ctx.rink.mirror;
    ctx.c(LblCardName).setCaption(m.LblCardName);
    ctx.c(LblCardB4).setCaption(m.LblCardB4);
    ctx.c(LblZonePuck).setCaption(m.LblZonePuck);
    ctx.c(LblPckB4).setCaption(m.LblPckB4);
    ctx.c(LblCrdVlu).setCaption(m.LblCrdVlu);
    ctx.c(LblWhosCard).setCaption(m.LblWhosCard);
    ctx.c(LblPuckNow).setCaption(m.LblPuckNow);
    for (int i = 1; i <= 10; ++i)
        ctx.c(LblNextOps, i).setCaption(m.LblNextOps[i]);
}

void Lifecycle::setPlayerControlsEnabled(bool on) {
    for (const char* n : {Rondor, ImgDscrd, PixDscrd, ImgScrCom, ImgScrPlyr, PixScrCom, PixScrPlyr, imgPack})
        ctx.c(n).setEnabled(on);
    for (Control* c : ctx.window.array(ImgMenuezX2))
        c->setEnabled(on);
}

void Lifecycle::setHandEnabled(bool on) {
    if (!on) ctx.dealing().releaseTurnOverHolds();
    for (int k = 1; k <= 8; ++k) {
        ctx.c(ImgPCards, k).setEnabled(on);
        ctx.c(imgIPyrCard, k).setEnabled(on);
    }
}

void Lifecycle::stopGameTimers() {
    ctx.timers().stopForReset();
}

void Lifecycle::stopPauseAnimation() {
    tableHockeyTimer_.stop();
}

bool Lifecycle::messageDownAfterPeriod() {
    if (!ctx.program.periodOver) return false;
    openIntermission();
    return true;
}

} // namespace rondor
