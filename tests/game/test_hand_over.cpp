// The turn around every played card: the opening face-off, the options that
// follow, the sound cue and the referee's remark of a card, the resolution
// case, and who plays next.

#include "core/rink_layout.h"
#include "rink_play_fixture.h"

#include "rink/puck_timing.h"
#include "rules/hand_over_cues.h"
#include "rules/referee_remarks.h"
#include "rules/resolution_case.h"
#include "typed_words.h"

#include <map>
#include <set>

using namespace rondor;
using rondor::testing::RinkPlay;

namespace {

class HandOverTest : public RinkPlay {};

constexpr std::array<std::string_view, 8> hand{"CHK", "FO", "PSS", "OZ", "WS", "ITCP", "PRD", "DOZ"};
const std::string playerPrompt = "JOUÉZ, JOUEUR VOX ";

// ---- the opening face-off ---------------------------------------------------------------

TEST_F(HandOverTest, TheOpeningPromptOffersOnlyTheFaceOff) {
    deal(hand);
    openingFaceOff();

    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(r().nextOptions[static_cast<std::size_t>(i)], faceOffNumber);
    EXPECT_EQ(r().optionsReady, 17);
    EXPECT_TRUE(banner().visible());
    EXPECT_EQ(banner().caption(), playerPrompt);
    EXPECT_TRUE(played("VskFrmz.wav"));
    // The face-off and the period card are marked valid, on the card's corner.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(r().validSlot[static_cast<std::size_t>(k)], k == 2 || k == 7);
    EXPECT_TRUE(rink->control("ImgValide", 2).visible());
    EXPECT_EQ(rink->control("ImgValide", 2).left(), card(2).left() + 1720);
    EXPECT_TRUE(rink->control("LblEndTurn").visible());
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(card(k).enabled());
}

TEST_F(HandOverTest, AfterTheFaceOffThePanelOffersItsFollowUps) {
    deal(hand);
    openingFaceOff();
    doubleClick(2);

    // The face-off at centre ice continues with a pass, a rush or a dump-in.
    EXPECT_EQ(r().nextOptions[1], 16);
    EXPECT_EQ(r().nextOptions[2], 24);
    EXPECT_EQ(r().nextOptions[3], 27);
    EXPECT_EQ(r().nextOptions[4], 16); // filled from entry 1
    EXPECT_EQ(r().optionsReady, 1);
    EXPECT_EQ(rink->control("ImgJoueur").tag(), "NZ");
    EXPECT_EQ(r().mirror.LblNextOps[3], "27");

    // A check is refused and the panel shows what was legal.
    doubleClick(1);
    ASSERT_TRUE(panel().visible());
    const std::vector<std::pair<std::string, std::string>> rows{
        {"  P A S S E  ", "icon/26"}, {"Zone-Offensive", "icon/24"}, {"Rejeter Zone-Offensive", "icon/9"}};
    for (int i = 1; i <= 5; ++i) {
        Control& label = rink->control("LblOpsNxt1", i);
        Control& icon = rink->control("ImgNxtOppz", i);
        if (i <= 3) {
            EXPECT_TRUE(label.shown()) << i;
            EXPECT_EQ(label.caption(), rows[static_cast<std::size_t>(i - 1)].first);
            EXPECT_EQ(icon.picture(), rows[static_cast<std::size_t>(i - 1)].second);
            EXPECT_TRUE(icon.shown()) << i;
        } else {
            EXPECT_FALSE(label.visible()) << i;
            EXPECT_FALSE(icon.visible()) << i;
        }
    }
    EXPECT_EQ(panel().height(), 1280);
    EXPECT_EQ(rink->control("LblTtlNxtOps").caption(), "Prochaines Options");
}

// ---- the turn passes ------------------------------------------------------------------------

TEST_F(HandOverTest, TheThirdCardHandsTheTurnToTheComputer) {
    deal(hand);
    openingFaceOff();
    doubleClick(2); // face-off
    EXPECT_EQ(r().turnSide, PlaySide::player);
    doubleClick(4); // into the offensive zone
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_EQ(r().cardsPlayedThisTurn, 2);
    doubleClick(5); // a wrist shot, the third card

    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_EQ(r().cardsPlayedThisTurn, 0);
    EXPECT_EQ(r().lastPlaySide, PlaySide::player);
    EXPECT_FALSE(rink->control("LblEndTurn").visible());
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(card(k).enabled());
    // The shot's path is shown first; its end gives the computer its turn.
    Timer& pacing = rink->timer("TimerCompSlow");
    for (int ms = 0; ms < 20000 && !pacing.enabled(); ms += 50)
        clock.advance(50);
    EXPECT_EQ(banner().caption(), "JOUÉZ, " + p().computerTeamName);
    EXPECT_TRUE(pacing.enabled());
    EXPECT_EQ(pacing.interval(), 1500); // a fast game, before the computer's first card
    // Each card cost its clock step.
    EXPECT_EQ(r().clockUnits, 117);
    EXPECT_EQ(rink->control("LblTime").caption(), "19 : 30");

    // The computer holds no card here: once it has thought (its step starts at
    // the first, second or third tick of its pacing) it has nothing to play and
    // gives the turn back, and the player, who played, must take new cards.
    clock.advance(1500 + 2 * 1000);
    EXPECT_EQ(r().turnSide, PlaySide::player);
    EXPECT_FALSE(pacing.enabled());
    EXPECT_TRUE(rink->control("LblNewCards").visible());
    EXPECT_EQ(banner().caption(), "prends de nouvelles cartes, " + p().playerTeamName);
}

TEST_F(HandOverTest, GivingThePlayAwayAfterOneCardPassesTheTurn) {
    deal(hand);
    openingFaceOff();
    play().EndPlayerTurn(); // nothing played yet: the turn stays
    EXPECT_EQ(r().turnSide, PlaySide::player);

    doubleClick(2);
    sounds.clear();
    play().EndPlayerTurn();

    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_EQ(r().optionsReady, 0);
    EXPECT_TRUE(played("VskEndT1.wav"));
    EXPECT_FALSE(card(1).enabled());
    EXPECT_FALSE(frame(1).enabled());
    // The face-off's puck drop is still under way: once it has dropped as
    // often as drawn, the computer's turn starts.
    Timer& pacing = rink->timer("TimerCompSlow");
    EXPECT_FALSE(pacing.enabled());
    EXPECT_TRUE(rink->timer("TimerPTY2").enabled());
    for (int i = 0; i < 100 && !pacing.enabled(); ++i)
        clock.advance(100);
    EXPECT_TRUE(pacing.enabled());
    EXPECT_EQ(rink->control("Lbl123comptz").tag(), "LoopEstOver");
    EXPECT_EQ(r().computerPathRuns, 0); // the hand-over starts the computer's own count
}

TEST_F(HandOverTest, TheComputerWaitsOnlyWhileThePointerRestsOnTheShuffleButton) {
    // The period start leaves "Shuffle" as the hovered command; once the
    // button is off the rink it no longer holds the computer back.
    for (const bool buttonShown : {false, true}) {
        SCOPED_TRACE(buttonShown ? "button shown" : "button gone");
        restart();
        p().hoveredCommand = HoveredCommand::shuffle;
        rink->control("LblShuffle").setVisible(buttonShown);
        setTurnForSituation(r().turnSide, PlaySide::computer);
        r().cardsPlayedThisTurn = 0;

        turn().HandOverTurn();

        EXPECT_EQ(r().computerTurnArmed, !buttonShown);
        // Its pacing timer runs either way: to think, or to look again for the pointer.
        EXPECT_TRUE(rink->timer("TimerCompSlow").enabled());
    }
}

TEST_F(HandOverTest, AGoalOnTheThirdCardGoesToTheGoalInsteadOfHandingOver) {
    deal({"SCRS", "FO", "PSS", "OZ", "WS", "ITCP", "PRD", "DOZ"});
    struct CountingGoals final : GoalPort {
        int goals = 0;
        void ScoreGoal() override { ++goals; }
        void startGoalShow() override {}
        bool goalShowPass() override { return false; }
        void pauseTickAfterGoal() override {}
    } fake;
    ctx().wiring.goals = &fake;
    const int& goals = fake.goals;
    r().lastPlaySide = PlaySide::player;
    r().playedCardSide = PlaySide::player;
    r().playedCardCode = "WS";
    r().previousCardCode = "OZ";
    r().puckZone = PuckZone::right;
    r().puckPlace = PuckPlace::right;
    r().faceOffRight = true;
    r().cardsPlayedThisTurn = 2;
    offer({14, 39});

    doubleClick(1);

    EXPECT_EQ(r().mirror.LblPuckNow, "Scores");
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(r().turnSide, PlaySide::playerScored);
    EXPECT_FALSE(rink->timer("TimerCompSlow").enabled());
}

// A path runner whose path is still on its way.
class RunningPath final : public PuckPathRunner {
  public:
    void DispatchPuckPath() override {}
    bool pathRunning() const override { return true; }
    void flashPenaltyShot() override {}
};

TEST_F(HandOverTest, GivingThePlayAwayWaitsOnlyForAPuckThatIsStillMoving) {
    // The name of the last path stays after its animation ended; a zoom's
    // flash left running by an earlier face-off is no path on its way.
    RunningPath running;
    for (const bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "animation running" : "animation over");
        restart();
        deal(hand);
        r().cardsPlayedThisTurn = 1;
        r().lastPlaySide = PlaySide::player;
        r().puckPathName = PathName::PASSRght;
        rink->timer("TimerSLPandWS2").setInterval(50);
        rink->timer("TimerSLPandWS2").start();
        if (moving) rink->puck().setPathRunner(running);

        play().EndPlayerTurn();

        EXPECT_EQ(r().turnSide, PlaySide::computer);
        EXPECT_EQ(rink->timer("TimerCompSlow").enabled(), !moving);
    }
}

TEST_F(HandOverTest, GivingThePlayAwayDuringAFaceOffAtAnEndCircleWaitsForItsDropOnly) {
    // The player faced off at an end-zone circle with no zoom to show, then
    // gave the play away: the drop, which nothing else would start, runs, and
    // its end gives the computer its turn.
    deal(hand);
    r().cardsPlayedThisTurn = 1;
    r().lastPlaySide = PlaySide::player;
    r().playedCardSide = PlaySide::player;
    r().playedCardCode = "FO";
    r().playedCardNumber = cards::FO;
    r().puckPathName = PathName::NoPuckMove;
    r().faceOffSpot = FaceOffSpot::leftBottom;
    r().faceOffZoomPending = false;
    setFaceOffUnderWay(*rink, r(), true);
    play().EndPlayerTurn();
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_TRUE(rink->timer("TimerPTY2").enabled());
    for (int ms = 0; ms < 20000 && !rink->timer("TimerCompSlow").enabled(); ms += 100)
        clock.advance(100);
    EXPECT_TRUE(rink->timer("TimerCompSlow").enabled()) << "the computer is prompted once the face-off is over";
}

TEST_F(HandOverTest, NothingIsHandedOverWhileADiscardIsOnItsWay) {
    // The computer threw a card from its teammates' row; the face-off's drop
    // ends before the card is shown. The discard hands the turn over itself.
    deal(hand);
    setTurnForSituation(r().turnSide, PlaySide::computer);
    r().computerUsesMates = true;
    r().cardsPlayedThisTurn = 0;
    r().discardPending = true;
    turn().HandOverTurn();
    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_FALSE(rink->control("LblNewCards").visible());
    // Once it is accounted for, the turn passes.
    r().discardPending = false;
    turn().HandOverTurn();
    EXPECT_EQ(r().turnSide, PlaySide::player);
}

TEST_F(HandOverTest, AfterAGoalTheSideThatConcededFacesOffAtCentreIce) {
    setTurnForSituation(r().turnSide, PlaySide::playerScored);
    r().playedCardSide = PlaySide::player;
    r().playedCardCode = "SCRS";
    setPuckOutcome(r(), PuckOutcome::afterGoal);
    r().faceOffSpot = FaceOffSpot::rightTop;
    r().cardsPlayedThisTurn = 2;
    r().optionsReady = 1;

    turn().HandOverTurn();

    EXPECT_EQ(r().turnSide, PlaySide::computer);
    EXPECT_EQ(tokenText(r().faceOffSpot), tokens::NZCtrIce);
    EXPECT_EQ(r().cardsPlayedThisTurn, 0);
    EXPECT_EQ(r().optionsReady, 0);
    EXPECT_EQ(banner().caption(), "JOUÉZ, " + p().computerTeamName);
}

TEST_F(HandOverTest, ThePuckMarkTakesTheColourOfTheSideThatPlayed) {
    deal(hand);
    openingFaceOff();
    doubleClick(2);
    Control& mid = rink->control("ShpePuckMid");
    EXPECT_TRUE(mid.visible());
    EXPECT_EQ(mid.borderColor(), colours::yellow);
    EXPECT_FALSE(rink->control("ShpePuckLeft").visible());
}

// ---- the referee and the sound of a card ------------------------------------------------------

struct RemarkCase {
    const char* what;
    int variant;
    PlaySide side;
    int count;
    int card;
    RemarkChange expected;
};

TEST_F(HandOverTest, TheRefereeSpeaksOnlyOnTheComputersFirstCardInTheSecondVariant) {
    const std::vector<RemarkCase> cases{
        {"computer's first check, variant 2", 2, PlaySide::computer, 1, 13, RemarkChange::Speak},
        {"computer's first pass, variant 2", 2, PlaySide::computer, 1, 27, RemarkChange::Speak},
        {"computer's first check, variant 1", 1, PlaySide::computer, 1, 13, RemarkChange::Clear},
        {"computer's second card", 2, PlaySide::computer, 2, 13, RemarkChange::Keep},
        {"the player's card", 2, PlaySide::player, 1, 13, RemarkChange::Keep},
        {"a face-off", 2, PlaySide::computer, 1, 17, RemarkChange::Clear},
        {"icing", 2, PlaySide::computer, 1, 19, RemarkChange::Clear},
        {"a penalty", 2, PlaySide::player, 2, 33, RemarkChange::Clear},
        {"a goal", 2, PlaySide::computer, 1, 39, RemarkChange::Clear},
        {"a two-line pass", 2, PlaySide::computer, 1, 41, RemarkChange::Clear},
    };
    for (const RemarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        Control& referee = rink->control("ImgREFLR");
        referee.setToolTip("On se calme");
        r().playVariant = c.variant;
        r().playedCardSide = c.side;
        setTurnForSituation(r().turnSide, c.side);
        r().lastPlaySide = c.side;
        r().cardsPlayedThisTurn = c.count;
        r().playedCardNumber = static_cast<std::int16_t>(c.card);
        r().playedCardCode = std::string(codeOfCardNumber(c.card));
        Random probe = random; // the remark is the first draw of the resolution
        const int draw = probe.Int(10);

        turn().ResolvePlayedCard();

        switch (c.expected) {
        case RemarkChange::Speak:
            EXPECT_EQ(referee.toolTip(), referee_remarks::remarks[static_cast<std::size_t>(draw - 1)]);
            break;
        case RemarkChange::Clear:
            EXPECT_EQ(referee.toolTip(), "");
            break;
        case RemarkChange::Keep:
            EXPECT_EQ(referee.toolTip(), "On se calme");
            break;
        }
    }
}

// The cue of each card as the rink describes it: the draw, and which outcomes
// give which take.
struct Takes {
    std::set<int> draws;
    std::string cue;
};
struct CueCase {
    int card;
    int n; // 0: no draw
    std::vector<Takes> takes;
    bool playNow;
};

TEST(CardCues, EveryCardHasItsCueForEveryDraw) {
    // clang-format off
    const std::vector<CueCase> cases{
        {11, 0, {{{}, "VskBS.wav"}}, false},
        {12, 0, {{{}, "VskBRK.wav"}}, false},
        {13, 8, {{{7, 8}, "VskCHKCrowdX.wav"}}, false},
        {14, 8, {{{2, 5, 6, 7}, "VskDS.wav"}, {{1, 3, 4, 8}, "VskSCRS.wav"}}, true},
        {15, 0, {{{}, "VskDNZ.wav"}}, false},
        {16, 0, {{{}, "VskDOZ.wav"}}, false},
        {17, 12, {{{4, 5, 12}, "VskFO2Crwd.wav"}, {{6, 8, 9}, "VskFO3Crwd.wav"}, {{7, 10, 11}, "VskFO4Crwd.wav"}}, true},
        {18, 0, {{{}, "VskHP.wav"}}, false},
        {19, 0, {{{}, "VskICG.wav"}}, false},
        {20, 0, {{{}, "VskITCP.wav"}}, false},
        {21, 0, {{{}, "VskMN.wav"}}, false},
        {22, 0, {{{}, "VskMP.wav"}}, false},
        {23, 8, {{{1, 3, 5, 8}, "VskNZ1.wav"}, {{2, 4, 6, 7}, "VskNZOZ.wav"}}, false},
        {24, 9, {{{5, 6, 9}, "VskNZOZ.wav"}, {{2, 3, 8}, "VskOZ1.wav"}, {{1, 4, 7}, "VskOZ2.wav"}}, false},
        {25, 0, {{{}, "VskOS.wav"}}, false},
        {26, 9, {{{1, 3, 8}, "VskOOR1.wav"}, {{2, 5, 7}, "VskOOR2.wav"}, {{4, 6, 9}, "VskOOR3.wav"}}, false},
        {27, 6, {{{3, 5, 6}, "VskSPass1.wav"}, {{1, 2, 4}, "VskSPass2.wav"}}, false},
        {28, 0, {{{}, "VskPSTxxx.wav"}}, true},
        {36, 0, {{{}, "VskRBD.wav"}}, false},
        {37, 0, {{{}, "VskRCVR.wav"}}, false},
        {39, 6, {{{1, 4, 6}, "VskDS.wav"}, {{2, 3, 5}, "VskSCRS.wav"}}, true},
        {40, 8, {{{2, 3, 6, 8}, "VskSLP1.wav"}, {{1, 4, 5, 7}, "VskSLP2.wav"}}, false},
        {41, 0, {{{}, "VskTLP.wav"}}, false},
        {42, 0, {{{}, "VskWA.wav"}}, true},
        {43, 8, {{{1, 3, 4, 8}, "VskWS1.wav"}, {{2, 5, 6, 7}, "VskWS2.wav"}}, false},
    };
    // clang-format on
    const CueCrowd visitorsPlay{true, false, true};
    for (const CueCase& c : cases) {
        // Enough seeds to see every outcome of the draw.
        std::set<int> seen;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            Random random{seed};
            Random probe = random;
            const int draw = c.n ? probe.Int(c.n) : 0;
            const std::optional<CardCue> cue = chooseCardCue(c.card, visitorsPlay, random);
            ASSERT_TRUE(cue.has_value()) << c.card;
            EXPECT_EQ(cue->playNow, c.playNow) << c.card;
            seen.insert(draw);
            const Takes* take = nullptr;
            for (const Takes& t : c.takes)
                if (t.draws.empty() || t.draws.count(draw)) take = &t;
            if (!take) continue; // the crowd's takes, below
            EXPECT_EQ(cue->cue, take->cue) << "card " << c.card << " draw " << draw;
        }
        if (c.n) {
            EXPECT_EQ(static_cast<int>(seen.size()), c.n) << c.card;
        }
    }
    // Penalties, the period card and a save keep the cue already chosen.
    Random random{1};
    for (int card : {29, 30, 31, 32, 33, 34, 35, 38})
        EXPECT_FALSE(chooseCardCue(card, visitorsPlay, random)) << card;
}

struct CrowdCase {
    int card;
    bool playerPlayed, playerHome;
    std::string cue;
};

TEST(CardCues, TheCrowdCheersItsHomeTeamAndBoosTheVisitors) {
    const std::vector<CrowdCase> cases{
        {13, true, true, "VskCHKCrowdRoar.wav"}, {13, false, false, "VskCHKCrowdRoar.wav"},
        {13, true, false, "VskCHKCrowdBoo.wav"}, {13, false, true, "VskCHKCrowdBoo.wav"},
        {17, true, true, "VskFO2Crwd.wav"},      {17, false, false, "VskFO3Crwd.wav"},
        {17, true, false, "VskFO1ohh.wav"},      {17, false, true, "VskFO1ohh.wav"},
    };
    const std::set<int> crowdDraws13{1, 2, 3, 4, 5, 6}, crowdDraws17{1, 2, 3};
    for (const CrowdCase& c : cases) {
        const CueCrowd crowd{c.playerPlayed, c.playerHome, !c.playerHome};
        int checked = 0;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            Random random{seed};
            Random probe = random;
            const int draw = probe.Int(c.card == 13 ? 8 : 12);
            if (!(c.card == 13 ? crowdDraws13 : crowdDraws17).count(draw)) continue;
            EXPECT_EQ(chooseCardCue(c.card, crowd, random)->cue, c.cue) << c.card << " draw " << draw;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

TEST_F(HandOverTest, ThePlayedCardsCueIsChosenAndAFaceOffsIsPlayedAtOnce) {
    deal(hand);
    openingFaceOff();
    sounds.clear();
    doubleClick(2);
    const std::set<std::string> faceOffCues{"VskFO1ohh.wav", "VskFO2Crwd.wav", "VskFO3Crwd.wav",
                                            "VskFO4Crwd.wav"};
    EXPECT_TRUE(faceOffCues.count(r().soundCueName)) << r().soundCueName;
    EXPECT_TRUE(played(r().soundCueName));

    // A rush waits for the puck to move: chosen, not played.
    sounds.clear();
    doubleClick(4);
    EXPECT_TRUE(r().soundCueName == "VskNZOZ.wav" || r().soundCueName == "VskOZ1.wav" ||
                r().soundCueName == "VskOZ2.wav")
        << r().soundCueName;
    EXPECT_FALSE(played(r().soundCueName));
    // It goes with the puck's first move.
    clock.advance(200);
    EXPECT_TRUE(played(r().soundCueName));
}

// ---- the resolution case ------------------------------------------------------------------------

struct CaseRow {
    FaceOffFlags flags;
    PlaySide turnSide, lastPlaySide;
    std::string_view parity;
    ResolutionCase expected;
};

TEST(ResolutionCase, TheFlagsSideAndParityNameTheZoneOfTheSideToPlay) {
    using namespace resolution_cases;
    constexpr PlaySide P = PlaySide::player, C = PlaySide::computer;
    constexpr std::string_view O = tokens::ODD, E = tokens::EVEN;
    const std::vector<CaseRow> rows{
        {{true, false, false}, P, P, O, DefZoneC},
        {{true, false, false}, P, C, O, DefZoneB},
        {{true, false, false}, P, P, E, OffZoneC},
        {{true, false, false}, C, P, O, OffZoneB},
        {{true, false, false}, C, C, E, DefZoneC},
        {{false, false, true}, P, C, O, OffZoneB},
        {{false, false, true}, P, P, E, DefZoneC},
        {{false, false, true}, C, C, O, DefZoneC},
        {{false, false, true}, C, P, E, OffZoneB},
        {{false, true, false}, P, P, O, NtrZoneC},
        {{false, true, false}, C, P, E, NtrZoneB},
        // Left, centre, right in that order: the last one set wins.
        {{true, true, false}, P, P, O, NtrZoneC},
        {{true, false, true}, P, C, O, OffZoneB},
        // No flag: the previous case stands, its letter too.
        {{false, false, false}, C, P, O, typed<ResolutionCase>("DefZoneC")},
    };
    for (const CaseRow& row : rows)
        EXPECT_EQ(resolutionCaseFor(row.flags, row.turnSide, row.lastPlaySide, typed<PeriodParity>(row.parity), DefZoneC),
                  row.expected)
            << row.turnSide << " after " << row.lastPlaySide << " in " << row.parity << " -> "
            << tokenText(row.expected);
}

TEST(ResolutionCase, APuckOutOfTheRinkComesBackAtTheLastFlagsPlace) {
    EXPECT_EQ(tokenText(outOfRinkReturnPlace({true, false, false}, PuckPlace::outOfRink)), tokens::LeftPck);
    EXPECT_EQ(tokenText(outOfRinkReturnPlace({true, true, false}, PuckPlace::outOfRink)), tokens::PckNZ);
    EXPECT_EQ(tokenText(outOfRinkReturnPlace({true, true, true}, PuckPlace::outOfRink)), tokens::RghtPck);
    EXPECT_EQ(tokenText(outOfRinkReturnPlace({}, PuckPlace::outOfRink)), tokens::OutRink);
}

TEST_F(HandOverTest, TheOpeningFaceOffIsResolvedInTheNeutralZone) {
    // A resolver that only notes which procedure was asked for, with the case.
    struct NotingResolver final : CaseResolver {
        explicit NotingResolver(RinkState& r) : r(r) {}
        RinkState& r;
        std::string resolved;
        void note(const char* procedure) { resolved = std::string(procedure) + " " + std::string(tokenText(r.resolutionCase)); }
        void ResolveOffZoneAnswer() override { note("OffZoneAnswer"); }
        void ResolveOffZoneFollowUp() override { note("OffZoneFollowUp"); }
        void ResolveDefZoneAnswer() override { note("DefZoneAnswer"); }
        void ResolveDefZoneFollowUp() override { note("DefZoneFollowUp"); }
        void ResolveNeutZoneAnswer() override { note("NeutZoneAnswer"); }
        void ResolveNeutZoneFollowUp() override { note("NeutZoneFollowUp"); }
        void resolveWithoutCase() override { note("none"); }
    } fake(r());
    rink->resolution().setResolver(fake);
    const std::string& resolved = fake.resolved;
    deal(hand);
    openingFaceOff();
    doubleClick(2);
    EXPECT_EQ(resolved, "NeutZoneFollowUp NtrZoneC");
    EXPECT_EQ(tokenText(r().faceOffPhase), "NtrZoneC");
    EXPECT_TRUE(r().faceOffCentre);
    EXPECT_EQ(r().lastPlaySide, PlaySide::player);
    EXPECT_EQ(r().mirror.LblPuckNow, "FOdone");
    EXPECT_EQ(rink->control("ShpePuckMid").tag(), "FOison");
}

} // namespace
