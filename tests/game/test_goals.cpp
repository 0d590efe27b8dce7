// Goals: the crediting rule, the board and the ring by home team and parity,
// what a goal does to the penalty and the goal counts, the post-goal show and
// the pause after it that gives the face-off to the side that conceded.

#include "art/picture_catalogue.h"
#include "core/goals.h"
#include "core/lifecycle.h"
#include "core/scoreboard.h"
#include "rink_play_fixture.h"
#include "typed_words.h"

#include <set>
#include <string>
#include <vector>

namespace rondor::testing {
namespace {

// ---- the crediting rule ---------------------------------------------------------------------

struct CreditCase {
    // The case sets homeTeamName to that side's team name, or to an empty name that matches
    // neither team.
    const char* homeTeam; // "player", "computer" or "" (none drawn yet)
    PlaySide side;
    BoardColumn column;
};

// The column follows whether the acting side's team is home, and the Scored variants count for
// their own team. With no home team drawn, every side falls to the visitor column.
TEST(CreditingRule, AnEventCountsInTheColumnOfItsTeamAsHomeOrVisitor) {
    const CreditCase cases[] = {
        {"player", PlaySide::player, BoardColumn::home},
        {"player", PlaySide::computer, BoardColumn::visitor},
        {"player", PlaySide::playerScored, BoardColumn::home},
        {"player", PlaySide::computerScored, BoardColumn::visitor},
        {"computer", PlaySide::player, BoardColumn::visitor},
        {"computer", PlaySide::computer, BoardColumn::home},
        {"computer", PlaySide::playerScored, BoardColumn::visitor},
        {"computer", PlaySide::computerScored, BoardColumn::home},
        {"", PlaySide::player, BoardColumn::visitor},
        {"", PlaySide::computer, BoardColumn::visitor},
    };
    for (const CreditCase& c : cases) {
        SCOPED_TRACE(std::string(c.homeTeam) + " home, " + std::string(playSideText(c.side)));
        MatchState s;
        s.program.playerTeamName = "LES BLEUS  ";
        s.program.computerTeamName = std::string(tokens::Essoreurs);
        s.program.homeTeamName = std::string(c.homeTeam) == "player"     ? s.program.playerTeamName
                                 : std::string(c.homeTeam) == "computer" ? s.program.computerTeamName
                                                                         : std::string();
        // Both flags come from the table, not from creditedColumn, so the shot, penalty and goal
        // checks below are judged against the expectation.
        const bool home = c.column == BoardColumn::home;
        const bool player = c.side == PlaySide::player || c.side == PlaySide::playerScored;
        EXPECT_EQ(creditedColumn(s.program, c.side), c.column);

        // Each MatchState is fresh, so one shot, one penalty and one goal each leave a count of
        // exactly 1 in one place.
        CreditShot(s, c.side);
        EXPECT_EQ(s.program.homeShots, home ? 1 : 0);
        EXPECT_EQ(s.program.visitorShots, home ? 0 : 1);
        EXPECT_EQ(s.rink.periodShots, 1.0);

        CreditPenalty(s, c.side);
        EXPECT_EQ(s.program.homePenalties, home ? 1 : 0);
        EXPECT_EQ(s.program.visitorPenalties, home ? 0 : 1);
        EXPECT_EQ(s.rink.periodPenalties, 0.0); // the caller counts it with the penalty's tallies

        // Goals count by side, not by column: the player's goal raises playerScore whether the
        // player is home or the visitor.
        CreditGoal(s, c.side);
        EXPECT_EQ(s.program.playerScore, player ? 1 : 0);
        EXPECT_EQ(s.program.computerScore, player ? 0 : 1);
    }
}

TEST(CreditingRule, TheNameOfNoSideCreditsNoGoal) {
    MatchState s;
    s.program.homeTeamName = s.program.playerTeamName;
    // With the player at home, PlaySide::none must still change neither score.
    CreditGoal(s, PlaySide::none);
    EXPECT_EQ(s.program.playerScore, 0);
    EXPECT_EQ(s.program.computerScore, 0);
}

TEST(PostGoalShow, TheScorersNameBlinksFromTheSecondPass) {
    struct Row {
        int pass;
        bool changes;
        Colour colour;
    };
    // Pass 1 leaves the colour alone. From pass 2 on it alternates, blinkColour on even passes and
    // red on odd ones, so pass 9 gives red and pass 10 blinkColour.
    const Row rows[] = {{1, false, 0},           {2, true, goal_show::blinkColour},
                        {3, true, colours::red}, {4, true, goal_show::blinkColour},
                        {9, true, colours::red}, {10, true, goal_show::blinkColour}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pass);
        // The starting colour is one neither expectation uses, so a call that changed nothing
        // cannot pass the colour check.
        Colour colour = 0x123456;
        EXPECT_EQ(goalShowBlinkColour(row.pass, colour), row.changes);
        if (row.changes) {
            EXPECT_EQ(colour, row.colour);
        }
    }
}

// ---- a goal on the rink ---------------------------------------------------------------------

class GoalTest : public RinkPlay {
  protected:
    // Shorthand for the rink's controls, with the index passed through for control arrays.
    Control& c(const std::string& name, int index = -1) { return rink->control(name, index); }

    // The player's goal card in his attack end, as his second card of the turn.
    void playerScores() {
        // The attacking end depends on the period parity, so the puck and face-off flags are put
        // in that end for the goal card to count.
        const bool right = attackingEnd(PlaySide::player, p().periodParity) == rightEnd;
        // The hand holds the goal card in front of seven FO cards.
        deal({"SCRS", "FO", "FO", "FO", "FO", "FO", "FO", "FO"});
        setTurnForSituation(r().turnSide, PlaySide::player);
        r().lastPlaySide = PlaySide::player;
        r().playedCardSide = PlaySide::player;
        r().playedCardCode = "WS";
        r().previousCardCode = "OZ";
        r().puckZone = right ? PuckZone::right : PuckZone::left;
        r().puckPlace = right ? PuckPlace::right : PuckPlace::left;
        r().faceOffRight = right;
        r().faceOffLeft = !right;
        // One card already played this turn makes the goal card the second; after the goal the
        // board test expects a count of three.
        r().cardsPlayedThisTurn = 1;
        offer({14, 39});
        doubleClick(1);
    }

    // The goal's own path plays first (the puck into the net); the post-goal
    // show starts when it ends. Returns how long the path took.
    int untilTheShowStarts() {
        // Steps the clock 10 ms at a time for at most 15 s. The EXPECT reports a goal path that
        // never handed over to the show.
        int ms = 0;
        for (; ms < 15000 && r().rinkShowPhase != RinkShowPhase::goalShow; ms += 10)
            clock.advance(10);
        EXPECT_EQ(r().rinkShowPhase, RinkShowPhase::goalShow);
        return ms;
    }

    // The computer's goal card in its attack end, as its turn driver plays it.
    void computerScores() {
        // The same end choice as for the player, made for the computer's side, so for one parity
        // the two sides attack opposite ends.
        const bool right = attackingEnd(PlaySide::computer, p().periodParity) == rightEnd;
        RinkState& st = r();
        setTurnForSituation(st.turnSide, PlaySide::computer);
        st.lastPlaySide = PlaySide::computer;
        // The turn driver's flags are set as if its step had begun, and the WS before SCRS 39
        // makes the goal the second of its plays. ResolvePlayedCard then acts on it directly,
        // without the computer's timers.
        st.computerTurnArmed = true;
        st.computerStepStarted = true;
        st.cardsPlayedThisTurn = 2;
        st.previousCardCode = "WS";
        st.playedCardCode = "SCRS";
        st.playedCardNumber = 39;
        st.playedCardSide = PlaySide::computer;
        st.puckZone = right ? PuckZone::right : PuckZone::left;
        st.puckPlace = right ? PuckPlace::right : PuckPlace::left;
        st.faceOffRight = right;
        st.faceOffLeft = !right;
        st.faceOffCentre = false;
        turn().ResolvePlayedCard();
    }

    void setUpMatch(bool playerHome, std::string_view parity) {
        // restart clears the previous case. Names, home team and parity are set before the two
        // lifecycle calls, so the names, scores and board are placed from them.
        restart();
        p().playerTeamName = "LES BLEUS  ";
        p().homeTeamName = playerHome ? p().playerTeamName : p().computerTeamName;
        p().periodParity = typed<PeriodParity>(parity);
        ctx().lifecycle().placeNamesAndScores();
        ctx().lifecycle().placeScoreboard();
    }

    // Runs the rink's timers until the side that conceded is to play.
    bool waitForFaceOff() {
        // At most 60 half-second steps, 30 s. The Scored turn sides the goal sets don't count;
        // only a plain player or computer turn ends the wait.
        for (int s = 0; s < 60; ++s) {
            if (r().turnSide == PlaySide::player || r().turnSide == PlaySide::computer) return true;
            clock.advance(500);
        }
        return false;
    }
};

struct BoardCase {
    bool playerHome;
    std::string_view parity;
    bool playerScores;
    const char* raisedLabel; // the goal count that goes up
    double raisedLeft;       // in the board's own twips
    double ringLeft;         // the green ring round the scorer's score
    double lampLeft;         // the lamp at the attacked goal
    int lampFrame;           // the hand frame the lamp stands over
};

TEST_F(GoalTest, AGoalCountsInTheScorersColumnAndRingsTheScorersScore) {
    // The home or visitor column picks which count goes up. Where it stands, and where the ring
    // and lamp go, follow the scorer and the parity: in ODD the player's goal gives 720, ring 0
    // and the lamp at 10000 over frame 8. The computer's goal gives 1920, 10200 and 1680 over
    // frame 1, and EVEN swaps the two.
    const BoardCase cases[] = {
        // The player attacks the right-hand goal in "ODD" from the left of the board.
        {true, tokens::ODD, true, "LblHomeGoals", 720, 0, 10000, 8},
        {true, tokens::ODD, false, "LblVisitGoals", 1920, 10200, 1680, 1},
        {false, tokens::ODD, true, "LblVisitGoals", 720, 0, 10000, 8},
        {false, tokens::ODD, false, "LblHomeGoals", 1920, 10200, 1680, 1},
        {true, tokens::EVEN, true, "LblHomeGoals", 1920, 10200, 1680, 1},
        {true, tokens::EVEN, false, "LblVisitGoals", 720, 0, 10000, 8},
        {false, tokens::EVEN, true, "LblVisitGoals", 1920, 10200, 1680, 1},
        {false, tokens::EVEN, false, "LblHomeGoals", 720, 0, 10000, 8},
    };
    for (const BoardCase& bc : cases) {
        SCOPED_TRACE(std::string(bc.playerHome ? "player" : "computer") + " home, " + std::string(bc.parity) +
                     (bc.playerScores ? ", the player scores" : ", the computer scores"));
        // Each case restarts the match, so the counts start at 0 and only this goal's changes are
        // seen.
        setUpMatch(bc.playerHome, bc.parity);
        if (bc.playerScores)
            playerScores();
        else
            computerScores();

        ASSERT_EQ(r().mirror.LblPuckNow, "Scores");
        // The turn passes to the Scored form of the scorer's side until the show and the pause
        // after it are over.
        EXPECT_EQ(r().turnSide, bc.playerScores ? PlaySide::playerScored : PlaySide::computerScored);
        EXPECT_EQ(p().playerScore, bc.playerScores ? 1 : 0);
        EXPECT_EQ(p().computerScore, bc.playerScores ? 0 : 1);
        EXPECT_EQ(c("LblUScr").caption(), bc.playerScores ? "1" : "0");
        EXPECT_EQ(c("LblCScr").caption(), bc.playerScores ? "0" : "1");
        const std::string other =
            std::string(bc.raisedLabel) == "LblHomeGoals" ? "LblVisitGoals" : "LblHomeGoals";
        EXPECT_EQ(c(bc.raisedLabel).caption(), "1");
        EXPECT_EQ(c(bc.raisedLabel).left(), bc.raisedLeft);
        EXPECT_EQ(c(other).caption(), "0");
        EXPECT_TRUE(c("ShapeCompte").visible());
        EXPECT_EQ(c("ShapeCompte").left(), bc.ringLeft);
        EXPECT_EQ(c("ShapeCompte").top(), -160);
        // The scorer's score stands inside the ring.
        const Control& score = c(bc.playerScores ? "LblUScr" : "LblCScr");
        EXPECT_GE(score.left(), bc.ringLeft);
        // The score's whole width must lie inside the ring: its left edge at or right of the
        // ring's left, its right edge at or left of the ring's right.
        EXPECT_LE(score.left() + score.width(), bc.ringLeft + c("ShapeCompte").width());
        EXPECT_TRUE(c("ImgGoalLight", 0).visible());
        EXPECT_EQ(c("ImgGoalLight", 0).left(), bc.lampLeft);
        // The lamp hides the hand frame it stands over.
        EXPECT_FALSE(c("ImgPCards", bc.lampFrame).visible());
        EXPECT_EQ(r().periodGoals, 1.0);
        EXPECT_EQ(r().cardsPlayedThisTurn, 3);
    }
}

struct PenaltyCase {
    std::string_view penaltyState;
    bool playerScores;
    int playerPowerPlay, computerPowerPlay;
};

TEST_F(GoalTest, AGoalEndsAnyPenaltyAndAgainstThePenalisedSideIsAPowerPlayGoal) {
    // A power-play goal counts only for a side that scores while the other side is penalised. A
    // short-handed goal, or one after the penalty has ended, counts for neither side.
    const PenaltyCase cases[] = {
        {tokens::comPunis, true, 1, 0},  // the player on the power play
        {tokens::pyrPunis, false, 0, 1}, // the computer on the power play
        {tokens::pyrPunis, true, 0, 0},  // short-handed: the penalty ends all the same
        {tokens::comPunis, false, 0, 0}, {tokens::finiPuni, true, 0, 0},
    };
    for (const PenaltyCase& pc : cases) {
        SCOPED_TRACE(std::string(pc.penaltyState) +
                     (pc.playerScores ? ", the player scores" : ", the computer scores"));
        setUpMatch(true, tokens::ODD);
        r().penaltyState = tokenValue<PenaltyState>(pc.penaltyState).value();
        // finiPuni cases start with no marker and step 0, the others with a taken marker and step
        // 2. This gives every field checked below something to clear.
        r().penaltyTimeMarker =
            pc.penaltyState == tokens::finiPuni ? PenaltyTimeMarker::none : PenaltyTimeMarker::taken;
        r().penaltyStep = pc.penaltyState == tokens::finiPuni ? 0 : 2;
        r().stallPenaltyCalled = true;
        // The labels are set to match the starting penalty, so seeing them hidden afterwards shows
        // the goal hid them.
        c("LblPenalized").setVisible(pc.penaltyState != tokens::finiPuni);
        c("ImgPtyNoGo").setVisible(pc.penaltyState != tokens::finiPuni);
        if (pc.playerScores)
            playerScores();
        else
            computerScores();

        ASSERT_EQ(r().mirror.LblPuckNow, "Scores");
        EXPECT_EQ(p().playerPowerPlayGoals, pc.playerPowerPlay);
        EXPECT_EQ(p().computerPowerPlayGoals, pc.computerPowerPlay);
        // Whatever the starting state, every case ends with the penalty over, its marker na, its
        // step 0, the stall call cleared, both labels hidden and TimerPTY stopped.
        EXPECT_EQ(tokenText(r().penaltyState), tokens::finiPuni);
        EXPECT_EQ(tokenText(r().penaltyTimeMarker), tokens::na);
        EXPECT_EQ(r().penaltyStep, 0);
        EXPECT_FALSE(r().stallPenaltyCalled);
        EXPECT_FALSE(c("LblPenalized").visible());
        EXPECT_FALSE(c("ImgPtyNoGo").visible());
        EXPECT_FALSE(rink->timer("TimerPTY").enabled());
    }
}

TEST_F(GoalTest, ThePlayersGoalsAreCountedWithAndWithoutTheTeammates) {
    struct Row {
        PlaySide scorer;
        bool teammates;
        int withTeammates, own;
    };
    // Only the player's goals are split: teammateUsed sends one to the with-teammate count and its
    // absence to the own count, while the computer's goals touch neither.
    const Row rows[] = {{PlaySide::player, false, 0, 1},
                        {PlaySide::player, true, 1, 0},
                        {PlaySide::computer, false, 0, 0},
                        {PlaySide::computer, true, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(playSideText(row.scorer)) + (row.teammates ? ", teammates called" : ""));
        setUpMatch(true, tokens::ODD);
        r().playedCardSide = row.scorer;
        r().playedCardNumber = 39;
        r().playedCardCode = "SCRS";
        r().teammateUsed = row.teammates;
        // ScoreGoal is called directly from the played card's fields, with no path or show, and
        // still counts one goal in the period.
        ctx().goals().ScoreGoal();
        EXPECT_EQ(r().playerGoalsWithTeammate, row.withTeammates);
        EXPECT_EQ(r().playerGoalsOwn, row.own);
        EXPECT_EQ(r().periodGoals, 1.0);
    }
}

TEST_F(GoalTest, TheShowRunsNinePassesAndTheTenthStartEndsIt) {
    setUpMatch(true, tokens::ODD);
    playerScores();
    // The goal's path plays first, the net shown; the show follows it.
    EXPECT_EQ(r().puckPathName, PathName::ScresRght);
    EXPECT_TRUE(c("ImgNETvrai").visible());
    EXPECT_NE(r().rinkShowPhase, RinkShowPhase::goalShow);
    // More than half a second of the goal's path passes before the show takes over.
    EXPECT_GT(untilTheShowStarts(), 500);
    sounds.clear();
    // The show's passes start a second later.
    EXPECT_EQ(r().puckPathName, PathName::NoPuckMove);
    EXPECT_FALSE(c("imgIPyrCard", 2).enabled());
    clock.advance(1000);
    EXPECT_EQ(r().passCount, 1);
    EXPECT_FALSE(c("PicBxPUCK").visible());
    EXPECT_FALSE(c("ImgPCards", 2).visible());

    // lastPass is read before each advance. So when the tenth pass start resets passCount to 0 and
    // ends the show, lastPass still holds 9.
    int lastPass = 1;
    std::vector<int> cuePasses;
    std::size_t heard = 0;
    // Each new cue is recorded with the pass it came in. The loop stops when the show's phase
    // ends, or after 3000 steps of 10 ms, 30 s.
    for (int step = 0; step < 3000 && r().rinkShowPhase == RinkShowPhase::goalShow; ++step) {
        if (cues().size() > heard) {
            cuePasses.push_back(r().passCount);
            heard = cues().size();
        }
        lastPass = r().passCount;
        clock.advance(10);
    }
    EXPECT_EQ(lastPass, 9);
    EXPECT_EQ(cuePasses, (std::vector<int>{1, 6})); // the goal card's cue again
    EXPECT_EQ(r().rinkShowPhase, RinkShowPhase::showOver);
    EXPECT_EQ(r().passCount, 0);
    EXPECT_FALSE(c("ShapeCompte").visible());
    EXPECT_FALSE(c("ImgGoalLight", 0).visible());
    EXPECT_FALSE(c("ImgPatineur").visible());
    EXPECT_TRUE(c("PicBxPUCK").visible());
    EXPECT_EQ(c("LblYou").foreColor(), colours::white);
    EXPECT_EQ(c("LblUScr").foreColor(), colours::white);
    // After the show ImgSBLftB stands back at 1200, 2280, the show's three timers are off, and
    // TimerToutUsage is left running every 500 ms.
    EXPECT_EQ(c("ImgSBLftB").left(), 1200);
    EXPECT_EQ(c("ImgSBLftB").top(), 2280);
    EXPECT_FALSE(rink->timer("TimerBoardz2").enabled());
    EXPECT_FALSE(rink->timer("TimerGdPck").enabled());
    EXPECT_FALSE(rink->timer("TimerSLPandWS2").enabled());
    EXPECT_TRUE(rink->timer("TimerToutUsage").enabled());
    EXPECT_EQ(rink->timer("TimerToutUsage").interval(), 500);
}

struct PauseCase {
    bool playerHome;
    bool playerScores;
    std::vector<std::string> crowd; // what the crowd does over the pause
};

TEST_F(GoalTest, AfterTheShowTheSideThatConcededFacesOffAtCentreIce) {
    // The crowd cheers once when the home team scores and boos twice when the visitor scores,
    // whichever side the player is.
    const PauseCase cases[] = {
        {true, true, {"VskSCheer2.wav"}},
        {true, false, {"Vskboo2mn.wav", "Vskboo2mn.wav"}},
        {false, true, {"Vskboo2mn.wav", "Vskboo2mn.wav"}},
        {false, false, {"VskSCheer2.wav"}},
    };
    for (const PauseCase& pc : cases) {
        SCOPED_TRACE(std::string(pc.playerHome ? "player" : "computer") + " home, " +
                     (pc.playerScores ? "the player scores" : "the computer scores"));
        setUpMatch(pc.playerHome, tokens::ODD);
        if (pc.playerScores)
            playerScores();
        else
            computerScores();
        ASSERT_EQ(r().mirror.LblPuckNow, "Scores");
        // Waits up to 400 steps of 50 ms, 20 s, for the show to end. Clearing the sounds after
        // that leaves only what the crowd does over the pause for the comparison.
        for (int s = 0; s < 400 && r().rinkShowPhase != RinkShowPhase::showOver; ++s)
            clock.advance(50);
        sounds.clear();
        ASSERT_TRUE(waitForFaceOff());

        EXPECT_EQ(r().mirror.LblPuckNow, "AfterGoal");
        EXPECT_EQ(r().turnSide, pc.playerScores ? PlaySide::computer : PlaySide::player);
        // The face-off goes to the side that conceded, at centre ice, with the turn's play and
        // path counts back at 0.
        EXPECT_EQ(tokenText(r().faceOffSpot), tokens::NZCtrIce);
        EXPECT_EQ(r().cardsPlayedThisTurn, 0);
        EXPECT_EQ(r().computerPathRuns, 0);
        std::vector<std::string> crowd;
        for (const std::string& cue : cues())
            if (cue == "VskSCheer2.wav" || cue == "Vskboo2mn.wav") crowd.push_back(cue);
        EXPECT_EQ(crowd, pc.crowd);
        // Frames 8 and 1, one of which the lamp hid, are both shown again once the face-off comes.
        EXPECT_TRUE(c("ImgPCards", 8).visible());
        EXPECT_TRUE(c("ImgPCards", 1).visible());
    }
}

TEST_F(GoalTest, TheWaterIceChangesShadeAtTheEndOfTheShow) {
    // Int(6) at the tenth pass start picks one of the three shades; before it
    // the first shade stays.
    std::set<std::string> shades;
    // Seeds 1 to 24 are tried until all three shades have been seen, each one replaying the whole
    // goal from a fresh match.
    for (std::uint64_t s = 1; s <= 24 && shades.size() < 3; ++s) {
        setUpMatch(true, tokens::ODD);
        // The seed is set after setUpMatch and before the goal, so the draw at the tenth pass
        // start comes from it.
        random.seed(s);
        p().iceStyle = IceStyle::water;
        // applyRinkPicture puts the water ice on PicBxPUCK before the goal, and the loop below
        // expects its first shade there.
        ctx().lifecycle().applyRinkPicture();
        playerScores();
        untilTheShowStarts();
        for (int t = 0; t < 400 && r().rinkShowPhase != RinkShowPhase::showOver; ++t) {
            // Every step before waterShadeFromPass must still show the first shade.
            if (r().passCount < goal_show::waterShadeFromPass) {
                ASSERT_EQ(c("PicBxPUCK").picture(), art::waterRinkKey(1));
            }
            clock.advance(50);
        }
        shades.insert(c("PicBxPUCK").picture());
    }
    EXPECT_EQ(shades,
              (std::set<std::string>{art::waterRinkKey(1), art::waterRinkKey(2), art::waterRinkKey(3)}));
}

} // namespace
} // namespace rondor::testing
