// Penalties: who a penalty card penalises, what the rink shows, the turns the
// penalised side loses, and how every penalty ends (a card penalty, a bench
// penalty of the stall rule, a penalty shot, a goal). Then the two face-off
// animations on the penalties' timers: the puck drop and the line-up display.

#include "core/rink_layout.h"
#include "rink_play_fixture.h"

#include "core/lifecycle.h"
#include "core/shuffle.h"
#include "rules/penalties.h"
#include "typed_words.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace rondor;
using rondor::testing::RinkPlay;

namespace {

// ---- who is penalised -------------------------------------------------------------------------

TEST(PenaltyCall, TheCardAnsweredNamesThePenalisedTeam) {
    struct Case {
        int card;
        std::string_view previous;
        bool computerPlays;
        std::string_view marker, state;
    };
    const std::vector<Case> cases{
        // After a check or a recovery the other team is called.
        {cards::PTYRGH, "CHK", true, "Ptygive", "pyrPunis"},
        {cards::PTYCC, "CHK", false, "Ptygive", "comPunis"},
        {cards::PTYELB, "RCVR", true, "Ptygive", "pyrPunis"},
        {cards::PTYELB, "RCVR", false, "Ptygive", "comPunis"},
        // Against a rush the acting team takes it.
        {cards::PTYINT, "NZ", true, "Ptytake", "comPunis"},
        {cards::PTYTRP, "OZ", false, "Ptytake", "pyrPunis"},
        {cards::PTYHK, "BRK", false, "Ptytake", "pyrPunis"},
        {cards::PTYTRP, "BRK", true, "Ptytake", "comPunis"},
        // Only hooking, interference and tripping stop a break-away.
        {cards::PTYRGH, "BRK", false, "", ""},
        {cards::PTYCC, "BRK", true, "", ""},
        // Any other card names no team.
        {cards::PTYHK, "FO", false, "", ""},
        {cards::PTYHK, "na", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.previous) + " answered by card " + std::to_string(c.card));
        const PenaltyCall call = penaltyCallFor(c.card, c.previous, c.computerPlays);
        // A card that names no team ("" in the table) leaves both at none.
        EXPECT_EQ(call.namesTeam(), !c.state.empty());
        if (!call.namesTeam()) {
            EXPECT_EQ(call.marker, PenaltyTimeMarker::none);
            continue;
        }
        EXPECT_EQ(tokenText(call.marker), c.marker);
        EXPECT_EQ(tokenText(call.state), c.state);
    }
}

// ---- the rink ---------------------------------------------------------------------------------------

constexpr std::string_view punishmentBanner = " une PUNITION  est attribuée à ";
constexpr std::string_view boxBanner = " la BOÎTE à PÉNALITÉS retiens un joueur de ";

class PenaltyTest : public RinkPlay {
  protected:
    Control& c(const char* name) { return rink->control(name); }
    Timer& display() { return rink->timer("TimerPTY"); }

    // Advances the virtual clock in small steps until the condition holds (or
    // the limit is reached); true when it holds.
    bool runUntil(const std::function<bool()>& done, int limitMs = 60000) {
        for (int t = 0; t < limitMs && !done(); t += 100)
            clock.advance(100);
        return done();
    }

    // The side to play while no penalty stops it: the computer, which holds no
    // card here, gives the turn back by itself once it has thought (one to
    // three seconds a step); the player here gives the turn straight back.
    void playerPasses() {
        setTurnForSituation(r().turnSide, PlaySide::computer);
        r().cardsPlayedThisTurn = 0;
        turn().HandOverTurn();
    }

    // The penalised side's turn comes round: the side that serves it is
    // recorded for each turn in the box, until the penalty is over.
    std::vector<PlaySide> serveToTheEnd() {
        std::vector<PlaySide> box;
        int lastStep = r().penaltyStep;
        for (int guard = 0; guard < 80 && tokenText(r().penaltyState) != tokens::finiPuni; ++guard) {
            clock.advance(500);
            if (r().penaltyStep != lastStep && r().penaltyStep > 0) box.push_back(r().turnSide);
            lastStep = r().penaltyStep;
            // Once the display has handed over, the player's turns are free
            // while the computer serves.
            const bool playerWaits = r().turnSide == PlaySide::player && c("ImgNmePty").tag().empty() &&
                                     !rink->timer("TimerRechaud").enabled() &&
                                     tokenText(r().penaltyState) == tokens::comPunis;
            if (playerWaits) playerPasses();
        }
        return box;
    }

    // Nothing of the penalty is left once it is over.
    void expectNoPenaltyLeft() {
        EXPECT_EQ(tokenText(r().penaltyState), tokens::finiPuni);
        EXPECT_EQ(tokenText(r().penaltyTimeMarker), tokens::na);
        EXPECT_EQ(r().penaltyStep, 0);
        EXPECT_FALSE(display().enabled());
        for (const char* n : {"LblPenalized", "ImgPtyNoGo", "ImgJoueurREF", "ShapePty", "ImgNmePty",
                              "LblPtyNmeWho", "LblPtyWhat"})
            EXPECT_FALSE(c(n).visible()) << n;
        EXPECT_EQ(c("ImgNmePty").tag(), "");
    }

    // The player answers the computer's card with a card of the hand.
    void playerAnswers(std::string_view previous, std::string_view card) {
        deal({card, "FO", "CHK", "PSS", "BS", "WS", "DOZ", "OZ"});
        r().playedCardCode = std::string(previous);
        r().playedCardNumber = cardNumberOfCode(previous);
        r().playedCardSide = PlaySide::computer;
        r().lastPlaySide = PlaySide::computer;
        r().puckZone = PuckZone::neutral;
        r().puckPlace = PuckPlace::neutral;
        r().resolutionCase = typed<ResolutionCase>("NtrZoneB");
        setTurnForSituation(r().turnSide, PlaySide::player);
        offer({cardNumberOfCode(card)});
        doubleClick(1);
    }

    // The computer plays a penalty card against the player's card.
    void computerCalls(std::string_view previous, int card) {
        r().previousCardCode = std::string(previous);
        r().playedCardNumber = card;
        r().playedCardCode = std::string(codeOfCardNumber(card));
        r().playedCardSide = PlaySide::computer;
        setTurnForSituation(r().turnSide, PlaySide::computer);
        r().cardsPlayedThisTurn = 1;
        r().computerTurnArmed = true; // in the middle of its turn
        r().puckZone = PuckZone::neutral;
        ASSERT_TRUE(ctx().penalties().CallPenalty());
    }
};

TEST_F(PenaltyTest, APlayersHookOnABreakawayShowsThePenaltyOnThePlayersSideAndMovesNoClock) {
    const int clockBefore = r().clockUnits;
    playerAnswers("BRK", "PTYHK");

    EXPECT_EQ(tokenText(r().penaltyState), tokens::pyrPunis);
    EXPECT_EQ(tokenText(r().penaltyTimeMarker), tokens::Ptytake);
    // The player's team under the rink, "PÉNALITÉ" on its side: the left in an odd period.
    EXPECT_TRUE(c("LblPtyNmeWho").visible());
    EXPECT_EQ(c("LblPtyNmeWho").caption(), p().playerTeamName);
    EXPECT_TRUE(c("LblPenalized").visible());
    EXPECT_EQ(c("LblPenalized").caption(), "PÉNALITÉ");
    EXPECT_EQ(c("LblPenalized").left(), 0);
    EXPECT_EQ(c("LblPenalized").tag(), "ACCROCHAGE");
    EXPECT_TRUE(c("ImgPtyNoGo").visible());
    EXPECT_TRUE(c("ImgJoueurREF").visible());
    EXPECT_TRUE(c("ImgNmePty").visible());
    EXPECT_TRUE(display().enabled());
    // Counted once, for the home team (the player); no clock step, no card cue.
    EXPECT_EQ(r().kindCounts[kindCountEntry(cards::PTYHK)], 1);
    EXPECT_EQ(p().homePenalties, 1);
    EXPECT_EQ(c("LblHomePen").caption(), "1");
    EXPECT_EQ(r().periodPenalties, 1.0);
    EXPECT_EQ(r().clockUnits, clockBefore);
    EXPECT_TRUE(played("VskPTYr1.wav") || played("VskPTYr2.wav") || played("VskPTYr3.wav"));
    // The player who took the penalty loses the hand at once.
    EXPECT_FALSE(card(2).enabled());
}

TEST_F(PenaltyTest, InAnEvenPeriodThePlayersPenaltyStandsOnTheRight) {
    p().periodParity = PeriodParity::even;
    playerAnswers("OZ", "PTYTRP");
    EXPECT_EQ(tokenText(r().penaltyState), tokens::pyrPunis);
    EXPECT_EQ(c("LblPenalized").left(), 9960);
    EXPECT_EQ(c("LblPenalized").alignment(), Alignment::Right);
}

TEST_F(PenaltyTest, ThePenalisedPlayerLosesTwoTurnsAndPlaysTheThird) {
    playerAnswers("BRK", "PTYHK");
    // The display hands over after its sixth step: the computer plays.
    ASSERT_TRUE(runUntil([&] { return r().penaltyStep == 1; }));
    // The computer, with no card to play, gave the turn back; the player's first turn goes to the box.
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_EQ(banner().caption(), std::string(punishmentBanner) + p().playerTeamName);
    EXPECT_TRUE(played("VskPTYBox1.wav"));
    EXPECT_TRUE(rink->timer("TimerRechaud").enabled());
    ASSERT_TRUE(runUntil([&] { return r().penaltyStep == 2; }));
    EXPECT_EQ(banner().caption(), std::string(boxBanner) + p().playerTeamName);
    // The third turn ends the penalty, and the player plays it.
    ASSERT_TRUE(runUntil([&] { return tokenText(r().penaltyState) == tokens::finiPuni; }));
    EXPECT_EQ(r().turnSide, PlaySide::player);
    expectNoPenaltyLeft();
    EXPECT_EQ(r().cardsPlayedThisTurn, 0);
}

TEST_F(PenaltyTest, ThePlayerWhoCallsAPenaltyPlaysOnWithAFaceOffOnly) {
    // The player's roughing card answers the computer's check: the computer is penalised.
    playerAnswers("CHK", "PTYRGH");
    EXPECT_EQ(tokenText(r().penaltyState), tokens::comPunis);
    EXPECT_EQ(tokenText(r().penaltyTimeMarker), tokens::Ptygive);
    EXPECT_EQ(c("LblPtyNmeWho").caption(), p().computerTeamName);
    EXPECT_EQ(c("LblPenalized").left(), 9960); // the computer's side in an odd period
    ASSERT_TRUE(runUntil([&] { return display().enabled() && c("ImgNmePty").tag().empty(); }));
    EXPECT_EQ(r().turnSide, PlaySide::player);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(r().nextOptions[static_cast<std::size_t>(i)], faceOffNumber);
    EXPECT_TRUE(card(2).enabled());
    // Then the computer loses two turns, and the penalty ends on its third.
    const std::vector<PlaySide> box = serveToTheEnd();
    EXPECT_EQ(box, (std::vector<PlaySide>{PlaySide::computer, PlaySide::computer}));
    expectNoPenaltyLeft();
    EXPECT_EQ(r().turnSide, PlaySide::computer);
}

TEST_F(PenaltyTest, EveryStartOfAPenaltyComesToItsEnd) {
    struct Start {
        std::string what;
        std::function<void()> begin;
        std::function<void()> finish;
    };
    const auto serve = [this] { serveToTheEnd(); };
    // As the stall rule leaves a bench penalty after the discard of the other side.
    const auto bench = [this](std::string_view penalised, PlaySide turnSide) {
        r().penaltyState = tokenValue<PenaltyState>(penalised).value();
        r().penaltyTimeMarker = PenaltyTimeMarker::given;
        r().stallPenaltyCalled = true;
        r().playedCardNumber = cards::PTYCC;
        setTurnForSituation(r().turnSide, turnSide);
        ctx().penalties().startBenchPenalty(BenchPenalty{"RETENIR", 14});
    };
    const std::vector<Start> starts{
        {"the player's card penalises the player", [this] { playerAnswers("NZ", "PTYINT"); }, serve},
        {"the player's card penalises the computer", [this] { playerAnswers("RCVR", "PTYELB"); }, serve},
        {"the computer's card penalises the player", [this] { computerCalls("CHK", cards::PTYCC); }, serve},
        {"the computer's card penalises the computer", [this] { computerCalls("OZ", cards::PTYTRP); }, serve},
        {"the stall rule's bench penalty on the player", [&] { bench(tokens::pyrPunis, PlaySide::computer); },
         serve},
        {"the stall rule's bench penalty on the computer", [&] { bench(tokens::comPunis, PlaySide::player); },
         serve},
        {"a goal in the middle of the penalty", [this] { playerAnswers("BRK", "PTYTRP"); },
         [this] {
             runUntil([&] { return r().penaltyStep == 1; });
             ctx().penalties().endPenalty();
         }},
        {"a new period while the penalty runs", [this] { playerAnswers("CHK", "PTYCC"); },
         [this] { ctx().lifecycle().IceAdvantage(); }},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        restart();
        s.begin();
        EXPECT_NE(tokenText(r().penaltyState), tokens::finiPuni);
        EXPECT_TRUE(display().enabled());
        EXPECT_TRUE(c("LblPenalized").visible());
        s.finish();
        expectNoPenaltyLeft();
        // Nothing of the penalty comes back later in the match.
        clock.advance(20000);
        EXPECT_EQ(tokenText(r().penaltyState), tokens::finiPuni);
        EXPECT_FALSE(display().enabled());
    }
}

TEST_F(PenaltyTest, TheComputerThatPenalisesItselfStillStartsItsTurnWhenThePenaltyEnds) {
    // Its tripping card stops the player's rush: the computer takes the
    // penalty in the middle of its own step.
    computerCalls("OZ", cards::PTYTRP);
    r().computerStepStarted = true;
    ASSERT_EQ(tokenText(r().penaltyState), tokens::comPunis);
    ASSERT_TRUE(runUntil([&] { return r().turnSide == PlaySide::player && c("ImgNmePty").tag().empty(); }));
    // Its turn passed to the player: its step is over.
    EXPECT_FALSE(r().computerStepStarted);
    EXPECT_FALSE(r().computerTurnArmed);
    serveToTheEnd();
    expectNoPenaltyLeft();
    // The penalty ends on the computer's third turn, which it plays.
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_TRUE(rink->timer("TimerCompSlow").enabled());
}

TEST_F(PenaltyTest, AHandThrownAwayInThePenaltyBoxTakesTheBoxMarkWithIt) {
    // The computer's roughing card answers the player's check: the player is penalised.
    deal({"WS", "FO", "CHK", "PSS", "BS", "WS", "DOZ", "OZ"});
    computerCalls("CHK", cards::PTYRGH);
    ASSERT_EQ(tokenText(r().penaltyState), tokens::pyrPunis);
    // The player's first turn in the box.
    ASSERT_TRUE(runUntil([&] { return r().penaltyStep == 1; }));
    ASSERT_EQ(r().turnSide, PlaySide::player);
    ASSERT_EQ(c("ImgPlayedPlyr").tag(), "PyrTeamPTY");
    ASSERT_EQ(r().boxTurnMark, BoxTurnMark::player);
    // Before the box passes the turn on, the player throws a card away.
    ASSERT_TRUE(runUntil([&] { return platform.reachable(card(4)) == InputResult::Delivered; }));
    ASSERT_EQ(r().penaltyStep, 1);
    platform.click(card(4), 2);
    ASSERT_TRUE(c("FrameDiscard").visible());
    clock.advance(3000);
    ASSERT_STREQ(describe(platform.click(c("LblDiscardYs"))), describe(InputResult::Delivered));
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    // The mark that the computer's face-off drop would wait on is gone.
    EXPECT_EQ(c("ImgPlayedPlyr").tag(), "");
    EXPECT_EQ(r().boxTurnMark, BoxTurnMark::none);
}

TEST_F(PenaltyTest, ABenchPenaltyShowsItsNameAndHandsTheTurnOnOnce) {
    r().penaltyState = PenaltyState::player;
    r().penaltyTimeMarker = PenaltyTimeMarker::given;
    r().stallPenaltyCalled = true;
    r().playedCardNumber = cards::PTYCC;
    setTurnForSituation(r().turnSide, PlaySide::computer);
    ctx().penalties().startBenchPenalty(BenchPenalty{"RETENIR", 14});
    EXPECT_EQ(c("LblPtyNmeWho").caption(), p().playerTeamName);
    EXPECT_EQ(c("LblPenalized").caption(), "PÉNALITÉ");
    // The display hands over once: the computer is prompted and passes, and
    // the player's first turn goes to the box with the penalty's name shown.
    ASSERT_TRUE(runUntil([&] { return r().penaltyStep == 1; }));
    EXPECT_TRUE(c("LblPtyWhat").visible());
    EXPECT_EQ(r().turnSide, PlaySide::player);
}

// On its lit steps the display writes the penalty called: four names centred
// whatever the side, the others on the penalised team's side (in an odd
// period the player's is the left, the computer's the right).
TEST_F(PenaltyTest, TheLitDisplayWritesThePenaltyCalledCentredOrOnThePenalisedSide) {
    const auto bench = [&](PenaltyState penalised, std::string_view name) {
        r().penaltyState = penalised;
        r().penaltyTimeMarker = PenaltyTimeMarker::given;
        r().stallPenaltyCalled = true;
        r().playedCardNumber = cards::PTYCC;
        ctx().penalties().startBenchPenalty(BenchPenalty{name, 12});
    };
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string_view name;
        Alignment alignment;
    };
    const std::vector<Case> cases{
        {"the computer hooks", [&] { computerCalls("BRK", cards::PTYHK); }, "ACCROCHAGE", Alignment::Right},
        {"the computer trips", [&] { computerCalls("BRK", cards::PTYTRP); }, "TRÉBUCHER", Alignment::Center},
        {"the player is called for elbowing", [&] { computerCalls("CHK", cards::PTYELB); }, "Coup de Coude",
         Alignment::Left},
        {"the player holds, on the bench", [&] { bench(PenaltyState::player, "RETENIR"); }, "RETENIR",
         Alignment::Center},
        {"the computer's high stick, on the bench", [&] { bench(PenaltyState::computer, "BÂTON ÉLEVÉ"); },
         "BÂTON ÉLEVÉ", Alignment::Right},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.call();
        ASSERT_TRUE(runUntil([&] { return c("LblPenalized").caption() != "PÉNALITÉ"; }, 3000));
        EXPECT_EQ(c("LblPenalized").caption(), k.name);
        EXPECT_EQ(c("LblPenalized").alignment(), k.alignment);
        ctx().penalties().endPenalty();
    }
}

TEST_F(PenaltyTest, APenaltyShotEndsThePenaltyAndItsTimeBeforeTheShotsClockStep) {
    // The computer hooks the player's break-away: the computer is penalised,
    // and the player answers with the penalty shot.
    computerCalls("BRK", cards::PTYHK);
    ASSERT_EQ(tokenText(r().penaltyState), tokens::comPunis);
    ASSERT_TRUE(runUntil([&] { return r().turnSide == PlaySide::player && c("ImgNmePty").tag().empty(); }));
    const int clockBefore = r().clockUnits;
    const int shotsBefore = p().homeShots;
    deal({"PST", "FO", "CHK", "PSS", "BS", "WS", "DOZ", "OZ"});
    r().playedCardCode = std::string(codeOfCardNumber(cards::PTYHK));
    offer({cards::PST});
    doubleClick(1);

    expectNoPenaltyLeft();
    EXPECT_EQ(r().clockUnits, clockBefore - 1); // one step: the penalty time is over
    EXPECT_EQ(p().homeShots, shotsBefore + 1);
    EXPECT_EQ(r().kindCounts[kindCountEntry(cards::PST)], 1);
    EXPECT_TRUE(c("LblIceAdv").visible());
    EXPECT_EQ(c("LblIceAdv").caption(), "LANCER DE PÉNALITÉ");
    EXPECT_EQ(c("LblIceAdv").tag(), "PSHOT");
    EXPECT_EQ(tokenText(r().puckZone), tokens::NEUTzone);
    EXPECT_EQ(r().puckCarrierIcon, 31);
}

TEST_F(PenaltyTest, APenaltyCardThatNamesNoTeamIsPlayedLikeACardWithoutAPath) {
    const int clockBefore = r().clockUnits;
    playerAnswers("FO", "PTYHK");
    EXPECT_EQ(tokenText(r().penaltyState), tokens::finiPuni);
    EXPECT_FALSE(display().enabled());
    EXPECT_EQ(r().kindCounts[kindCountEntry(cards::PTYHK)], 1);
    EXPECT_EQ(r().clockUnits, clockBefore - 1);
    // The player plays on.
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_TRUE(card(2).enabled());
}

// ---- the puck drop ---------------------------------------------------------------------------------

class PuckDropTest : public PenaltyTest {
  protected:
    // A face-off in progress at a spot, the puck up, the drop running.
    void faceOffAt(std::string_view spot, PlaySide side, int target) {
        r().playedCardNumber = faceOffNumber;
        r().playedCardCode = "FO";
        r().playedCardSide = side;
        setTurnForSituation(r().turnSide, side);
        r().cardsPlayedThisTurn = 1;
        r().computerStepStarted = true;
        r().computerTurnArmed = true;
        r().faceOffSpot = typed<FaceOffSpot>(spot);
        r().faceOffDropTarget = target;
        setFaceOffUnderWay(*rink, r(), true);
        c("ShpePuckMid").setTop(840);
        ctx().puck().startFaceOffRing();
    }
    // The drops shown until the face-off is over: the puck goes back up
    // after each drop but the last.
    int dropsWithin(int ms) {
        int drops = 0;
        double top = c("ShpePuckMid").top();
        for (int t = 0; t < ms && c("Lbl123comptz").tag() != "LoopEstOver"; t += 200) {
            clock.advance(200);
            if (c("ShpePuckMid").top() < top) ++drops;
            top = c("ShpePuckMid").top();
        }
        return c("Lbl123comptz").tag() == "LoopEstOver" ? drops + 1 : drops;
    }
};

TEST_F(PuckDropTest, TheComputersFaceOffDropsAsOftenAsDrawnThenItsStepEnds) {
    for (const int target : {1, 2}) {
        SCOPED_TRACE(target);
        restart();
        faceOffAt(tokens::NZTL, PlaySide::computer, target);
        EXPECT_EQ(dropsWithin(10000), target);
        EXPECT_EQ(c("Lbl123comptz").tag(), "LoopEstOver");
        EXPECT_FALSE(rink->timer("TimerPTY2").enabled());
        EXPECT_FALSE(c("ShapeFOff").visible());
        EXPECT_FALSE(r().computerStepStarted);
        EXPECT_TRUE(rink->timer("TimerCompSlow").enabled()); // the computer's turn goes on
    }
}

TEST_F(PuckDropTest, OnThePlayersFaceOffTheDropRepeatsUntilThePlayerPlays) {
    faceOffAt(tokens::NZBR, PlaySide::player, 1);
    c("ShpePuckMid").setTop(2880);
    clock.advance(10000);
    EXPECT_TRUE(rink->timer("TimerPTY2").enabled());
    EXPECT_EQ(c("Lbl123comptz").tag(), "");
    EXPECT_EQ(r().turnSide, PlaySide::player);
    // Another card ends the drop at the next tick.
    r().playedCardNumber = cards::PSS;
    clock.advance(200);
    EXPECT_FALSE(rink->timer("TimerPTY2").enabled());
    EXPECT_EQ(c("ShapeFOff").tag(), "invisible");
}

TEST_F(PuckDropTest, EveryFaceOffSpotEndsTheComputersStep) {
    for (const std::string_view spot : {tokens::NZCtrIce, tokens::NZTL, tokens::NZBL, tokens::NZTR,
                                        tokens::NZBR, tokens::FORightTop, tokens::FOLeftBtm}) {
        SCOPED_TRACE(spot);
        restart();
        faceOffAt(spot, PlaySide::computer, 2);
        if (spot.substr(0, 2) == "FO") {
            r().faceOffZoomPending = true;
            ctx().puck().PlaceFaceOffZoom();
        }
        EXPECT_TRUE(runUntil([&] { return c("Lbl123comptz").tag() == "LoopEstOver"; }, 20000));
        EXPECT_FALSE(rink->timer("TimerPTY2").enabled());
    }
}

// ---- the line-up display ----------------------------------------------------------------------------

TEST_F(PenaltyTest, TheLineUpDisplayNeverRepeatsACodeAndKeepsItsTwoSkatersApart) {
    rink->shuffle().lineupDisplay().placeSkaters();
    rink->shuffle().switchLineupDisplayOn();
    rink->shuffle().startWarmUp(300);
    const LineupDisplay& display = rink->shuffle().lineupDisplay();
    int previous = display.previousCode();
    int ticks = 0;
    std::set<int> seen;
    for (int t = 0; t < 300000 && ticks < 400; t += 100) {
        clock.advance(100);
        const int code = display.previousCode();
        if (code == previous && code != 13) continue; // no tick yet
        ++ticks;
        seen.insert(code);
        EXPECT_TRUE(code != previous || code == 13) << code;
        if (code >= 2 && code <= 9 && code != 4) {
            EXPECT_NE(display.skaterA(), display.skaterB()) << code;
        }
        previous = code;
    }
    EXPECT_GE(ticks, 100);
    EXPECT_GE(seen.size(), 12u);
    EXPECT_TRUE(rink->timer("TimerRechaud").enabled());
    // A card played switches it off: the skaters leave and the timer stops.
    rink->shuffle().switchLineupDisplayOff();
    EXPECT_FALSE(rink->timer("TimerRechaud").enabled());
    EXPECT_FALSE(c("ImgSBRghtT").visible());
    EXPECT_EQ(display.previousCode(), 0);
}

} // namespace
