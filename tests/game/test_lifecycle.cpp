// The course of a match: the first match through the warm-up countdown, the
// period reset and its draws, the end of the period and the intermission, the
// next match straight from NewPeriod, and the pause.

#include "art/picture_catalogue.h"
#include "console/state_fields.h"
#include "core/lifecycle.h"
#include "core/rink_message.h"
#include "core/rink_layout.h"
#include "core/team_name.h"
#include "game_rig.h"
#include "screens/game.h"
#include "screens/rink_window.h"
#include "typed_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace rondor;

namespace {

// The countdown counts one step a second from 9: the period reset comes with
// the step that reaches 1, and the window closes a second later.
constexpr Millis rinkComesUpMs = 8000;
constexpr Millis countdownClosesMs = 9000;

struct Rig : rondor::testing::GameRig {
    explicit Rig(std::uint64_t seed = 1) : GameRig(seed) {}

    ProgramState& program() { return game.state().program; }
    RinkState& rinkState() { return game.state().rink; }
    Window& intermission() { return *platform.find("FrmPeriod"); }
    Lifecycle& life() { return game.rink()->lifecycle(); }
    RinkMessage& message() { return game.rink()->context().message(); }
    std::string field(const char* name) { return readStateField(game.state(), name).value_or("<no field>"); }

    // The program starts and the first match comes up through the countdown.
    void startMatch() {
        EXPECT_EQ(enter(), "");
        clock.advance(rinkComesUpMs);
    }
    // The period ends and the status-message timer opens the intermission.
    void endMatch() {
        ASSERT_TRUE(game.callProcedure("EndPeriod"));
        clock.advance(rink().timer("TimerPeriod").interval());
    }
    bool played(const std::string& cue) const {
        const auto& all = sound.played();
        return std::any_of(all.begin(), all.end(), [&](const auto& p) { return p.first == cue; });
    }
};

bool playerHome(const ProgramState& p) {
    return p.homeTeamName == p.playerTeamName;
}

} // namespace

TEST(Lifecycle, TheFirstMatchComesUpThroughTheCountdown) {
    Rig rig;
    EXPECT_EQ(rig.enter(), "");
    EXPECT_TRUE(rig.played("VskPRD.wav"));
    ASSERT_NE(rig.platform.find("FormCountDown"), nullptr);
    EXPECT_FALSE(rig.platform.find("FormCountDown")->visible());
    EXPECT_TRUE(rig.program().countdownOpen);
    EXPECT_EQ(rig.platform.find("HockeyRDForm"), nullptr);

    // Two seconds in, the rink is loaded behind the countdown's back.
    rig.clock.advance(2000);
    ASSERT_NE(rig.platform.find("HockeyRDForm"), nullptr);
    EXPECT_FALSE(rig.rink().visible());
    EXPECT_TRUE(rig.program().showRinkPending);
    EXPECT_TRUE(rig.platform.find("FormCountDown")->visible());
    EXPECT_TRUE(rig.program().rinkOpen);

    // 6 … 1, the period reset one second before the countdown closes.
    rig.clock.advance(1000);
    EXPECT_EQ(rig.platform.find("FormCountDown")->control("LblDigit").caption(), "6");
    rig.clock.advance(rinkComesUpMs - 3000 - 1);
    EXPECT_FALSE(rig.rink().visible());
    rig.clock.advance(1);
    EXPECT_TRUE(rig.rink().visible());
    EXPECT_FALSE(rig.program().showRinkPending);
    EXPECT_NE(rig.program().periodNumber, 0);

    rig.clock.advance(countdownClosesMs - rinkComesUpMs);
    EXPECT_EQ(rig.platform.find("FormCountDown"), nullptr);
    EXPECT_FALSE(rig.program().countdownOpen);
    EXPECT_TRUE(rig.rink().visible());
}

// The board's rows keep their colours in both columns: shots white, penalties
// red (caption and count alike), goals with green captions and yellow counts.
TEST(Lifecycle, TheScoreboardWritesShotsWhitePenaltiesRedAndGoalsGreenAndYellow) {
    Rig rig(7);
    rig.startMatch();
    struct Row {
        const char* caption;
        Colour captionColour;
        const char* homeCount;
        const char* visitorCount;
        Colour countColour;
    };
    const Row rows[] = {{"Tirs au Filet", colours::white, "LblHomeSOG", "LblVisSOG", colours::white},
                        {"Punitions", colours::red, "LblHomePen", "LblVisitPen", colours::red},
                        {"Buts", colours::green, "LblHomeGoals", "LblVisitGoals", colours::yellow}};
    for (int row = 0; row < 3; ++row) {
        const Row& r = rows[row];
        SCOPED_TRACE(r.caption);
        for (int column : {1, 2}) {
            const Control& caption = rig.c("LblBoardCap", row * 2 + column);
            EXPECT_EQ(caption.caption(), r.caption);
            EXPECT_EQ(formatColour(caption.foreColor()), formatColour(r.captionColour)) << "column " << column;
        }
        EXPECT_EQ(formatColour(rig.c(r.homeCount).foreColor()), formatColour(r.countColour));
        EXPECT_EQ(formatColour(rig.c(r.visitorCount).foreColor()), formatColour(r.countColour));
    }
}

TEST(Lifecycle, AStartedMatchShowsAFullClockAFullDeckAndNoScore) {
    Rig rig(7);
    rig.startMatch();
    EXPECT_EQ(rig.c("LblTime").caption(), "20 : 00");
    EXPECT_EQ(rig.c("lblRemain").caption(), "144");
    EXPECT_EQ(rig.c("LblUScr").caption(), "0");
    EXPECT_EQ(rig.c("LblCScr").caption(), "0");
    EXPECT_EQ(rig.c("LblYou").caption(), "JOUEUR VOX ");
    EXPECT_EQ(rig.c("LblCom").caption(), "Essoreurs");
    for (const char* count :
         {"LblHomeSOG", "LblVisSOG", "LblHomePen", "LblVisitPen", "LblHomeGoals", "LblVisitGoals"})
        EXPECT_EQ(rig.c(count).caption(), "0") << count;
    // The default team plays at home and so opens the period.
    EXPECT_EQ(rig.program().homeTeamName, "JOUEUR VOX ");
    EXPECT_EQ(rig.rinkState().turnSide, PlaySide::player);
    EXPECT_TRUE(rig.rink().enabled());
    // The deck and the card back show; the player can do nothing before the deal.
    EXPECT_TRUE(rig.c("imgPack").visible());
    EXPECT_FALSE(rig.c("imgPack").enabled());
    // " CARTES NEUVES" does not stand greyed out in the corner before any deal.
    EXPECT_FALSE(rig.c("LblNewCards").visible());
    EXPECT_FALSE(rig.c("LblNewCards").enabled());
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(rig.c("ImgPCards", k).picture(), "back/0");
    EXPECT_EQ(rig.c("ImgPCards", 7).left(), 9990);
    // The pre-play show starts: the first step in three seconds, the shuffle
    // button's picture animating, the rim lights' opening run marked.
    EXPECT_TRUE(rig.rink().timer("TimerToutUsage").running());
    EXPECT_EQ(tokenText(rig.program().hoveredCommand), "Shuffle");
    EXPECT_EQ(tokenText(rig.program().buttonStyle), "BluDwnUpFA");
}

TEST(Lifecycle, NamesScoresAndTheScoreboardStandWhereHomeAndParityPutThem) {
    // Every home team and parity in turn: the player's name and score on the
    // left in "ODD", on the right in "EVEN"; the home column on the left when
    // the home team attacks the right-hand goal.
    Rig rig(3);
    rig.startMatch();
    rig.program().playerTeamName = normaliseTeamName("LES BLEUS");
    std::set<std::pair<bool, std::string>> seen;
    for (int match = 0; match < 200 && seen.size() < 4; ++match) {
        rig.program().periodNumber = 0;
        rig.life().IceAdvantage();
        const ProgramState& p = rig.program();
        const bool odd = tokenText(p.periodParity) == "ODD";
        const bool home = playerHome(p);
        seen.insert({home, std::string(tokenText(p.periodParity))});
        SCOPED_TRACE(std::string(home ? "player" : "computer") + " home, " + std::string(tokenText(p.periodParity)));

        EXPECT_EQ(rig.c("LblYou").left(), odd ? 40 : 10060);
        EXPECT_EQ(rig.c("LblUScr").left(), odd ? 480 : 10560);
        EXPECT_EQ(rig.c("LblCom").left(), odd ? 10220 : 40);
        EXPECT_EQ(rig.c("LblCScr").left(), odd ? 10560 : 480);

        const bool homeAttacksRight = home == odd;
        EXPECT_EQ(rig.c("LblBoardTtl").caption(),
                  homeAttacksRight ? "  DOMICILE     VISITEUR" : "  VISITEUR     DOMICILE");
        EXPECT_EQ(rig.c("LblHomeSOG").left(), homeAttacksRight ? 480 : 1640);
        EXPECT_EQ(rig.c("LblVisitGoals").left(), homeAttacksRight ? 1920 : 720);
        EXPECT_EQ(rig.rinkState().turnSide, home ? PlaySide::player : PlaySide::computer);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST(Lifecycle, EndPeriodCallsTheMatchAndTheNextTickOpensTheIntermission) {
    Rig rig(11);
    rig.startMatch();
    // A card still on its way from the deck goes; one already in its frame stays.
    rig.c("imgIPyrCard", 1).setVisible(true).move(3360, 0);
    rig.c("imgIPyrCard", 2).setVisible(true).move(20, 5490);
    rig.sound.clear();

    ASSERT_TRUE(rig.game.callProcedure("EndPeriod"));
    EXPECT_TRUE(rig.c("LblPeriodOver").shown());
    EXPECT_EQ(rig.c("LblPeriodOver").caption(), "PARTIE TERMINÉE");
    EXPECT_EQ(rig.c("LblTime").caption(), "00 : 00");
    EXPECT_EQ(rig.c("lblRemain").caption(), "0");
    EXPECT_EQ(rig.field("periodOver"), "True");
    EXPECT_EQ(rig.field("scoreboardResetPending"), "True");
    EXPECT_EQ(rig.field("playedCardNumber"), "35");
    EXPECT_EQ(rig.sound.take(), std::vector<std::string>{"VskPRD.wav"});
    EXPECT_FALSE(rig.c("imgIPyrCard", 1).visible());
    EXPECT_TRUE(rig.c("imgIPyrCard", 2).visible());
    EXPECT_FALSE(rig.c("imgPack").visible());
    EXPECT_FALSE(rig.c("FrameScrBoard").visible());
    EXPECT_EQ(rig.c("ImgScrZoom", 1).picture(), "card/en/25");
    EXPECT_FALSE(rig.intermission().visible());

    Timer& message = rig.rink().timer("TimerPeriod");
    ASSERT_TRUE(message.running());
    rig.clock.advance(message.interval() - 1);
    EXPECT_FALSE(rig.intermission().visible());
    rig.clock.advance(1);
    EXPECT_TRUE(rig.intermission().visible());
    EXPECT_EQ(rig.intermission().control("LblPlyrWins").caption(), "JOUEUR VOX ");
    EXPECT_EQ(rig.intermission().control("LblCompWins").caption(), "Essoreurs");
    EXPECT_EQ(rig.intermission().control("LblGPCombien").caption(), "0");
    EXPECT_TRUE(rig.intermission().control("LblPlayEncore").enabled());
    EXPECT_TRUE(rig.intermission().timer("TimerButonAnim").running());
    EXPECT_FALSE(message.running());
    EXPECT_FALSE(rig.rink().enabled());
    EXPECT_FALSE(rig.c("LblShuffle").enabled());
    for (const auto& t : rig.rink().timers())
        EXPECT_FALSE(t->running()) << t->name();
}

// The period's end is shown and its timer carries the way to the
// intermission: what the ended match still does (a computer's step, a click)
// stops the banner's timer as usual, but not this one.
TEST(Lifecycle, NothingOfTheEndedMatchKeepsTheIntermissionAway) {
    Rig rig(11);
    rig.startMatch();
    ASSERT_TRUE(rig.game.callProcedure("EndPeriod"));
    rig.message().stopTimer();
    EXPECT_TRUE(rig.rink().timer("TimerPeriod").running());
    rig.clock.advance(rig.rink().timer("TimerPeriod").interval());
    EXPECT_TRUE(rig.intermission().visible());
    // Once the intermission is up the banner's timer is an ordinary one again.
    rig.message().startTimer(1000);
    rig.message().stopTimer();
    EXPECT_FALSE(rig.rink().timer("TimerPeriod").running());
}

TEST(Lifecycle, AComputerPeriodCardLiesInFrontInTheComputersBox) {
    Rig rig(12);
    rig.startMatch();
    rig.life().EndPeriod(PlaySide::computer);
    EXPECT_EQ(rig.c("PixScrCom").picture(), "card/en/25");
    EXPECT_GT(rig.c("PixScrCom").zOrder(), rig.c("PixScrPlyr").zOrder());

    Rig other(12);
    other.startMatch();
    other.life().EndPeriod(PlaySide::player);
    EXPECT_EQ(other.c("PixScrCom").picture(), "");
    EXPECT_GT(other.c("PixScrPlyr").zOrder(), other.c("PixScrCom").zOrder());
}

TEST(Lifecycle, TheSecondMatchOfARunGoesStraightToNewPeriod) {
    Rig rig(5);
    rig.startMatch();
    rig.clock.advance(countdownClosesMs - rinkComesUpMs);
    rig.endMatch();
    ASSERT_TRUE(rig.intermission().visible());
    rig.sound.clear();
    // The period card ends a period with its picture zoomed over the rink.
    rig.c("ImgScrZoom", 1).setVisible(true);
    rig.c("ImgScrZoom", 2).setVisible(true);

    // " PARTIE FRAÎCHE" from the menu, once a match has ended.
    Lifecycle::StartFreshMatch(rig.platform, rig.game.state());
    EXPECT_FALSE(rig.c("ImgScrZoom", 1).visible());
    EXPECT_FALSE(rig.c("ImgScrZoom", 2).visible());
    EXPECT_EQ(rig.platform.find("FormCountDown"), nullptr);
    EXPECT_EQ(rig.sound.take(), std::vector<std::string>{"VskPRD.wav"});
    EXPECT_FALSE(rig.intermission().visible());
    EXPECT_TRUE(rig.rink().visible());
    EXPECT_TRUE(rig.rink().enabled());
    EXPECT_TRUE(rig.c("LblPeriodOver").shown());
    EXPECT_EQ(rig.c("LblPeriodOver").caption(), "La Période débutera bientôt");
    EXPECT_TRUE(rig.rink().timer("TimerPeriod").running());
    EXPECT_EQ(rig.c("LblTime").caption(), "20 : 00");
    EXPECT_EQ(rig.c("lblRemain").caption(), "144");
    EXPECT_FALSE(rig.c("PicBxPUCK").visible()); // the show runs on the bare rink first
    EXPECT_EQ(rig.field("periodOver"), "False");
    EXPECT_EQ(rig.field("scoreboardResetPending"), "False");
    EXPECT_EQ(rig.program().homeTeamName, "JOUEUR VOX ");
    EXPECT_NE(rig.program().periodNumber, 0);
    // The last match left every control disabled; the deal and the shuffle
    // can be used again when the show offers them.
    EXPECT_TRUE(rig.c("lblPlayerDeal").enabled());
    EXPECT_TRUE(rig.c("LblShuffle").enabled());

    // The message goes with the next tick and the intermission stays away.
    rig.clock.advance(rig.rink().timer("TimerPeriod").interval());
    EXPECT_FALSE(rig.c("LblPeriodOver").visible());
    EXPECT_FALSE(rig.intermission().visible());
}

TEST(Lifecycle, ANewPeriodPutsThePeriodBackToItsStart) {
    // What a finished match leaves behind, and what the next period starts from.
    struct Case {
        const char* field;
        const char* leftOver;
        const char* fresh;
    };
    const Case cases[] = {
        {"periodOver", "True", "False"},
        {"dealtCount", "131", "0"},
        {"cardsPlayedThisTurn", "2", "0"},
        {"penaltyStep", "2", "0"},
        {"stallCount", "4", "0"},
        {"stallPenaltyCalled", "True", "False"},
        {"periodGoals", "3", "0"},
        {"periodShots", "9", "0"},
        {"periodPenalties", "2", "0"},
        {"playedCardSide", "CompTurn", "na"},
        {"lastPlaySide", "PlyrTurn", "na"},
        {"playedCardCode", "SLP", "NZCI"},
        {"computerPlayState", "Cplay", "waiting"},
        {"lastDiscardCode", "CHK", "none"},
        {"puckPathName", "SlpLftZone", "NoPuckMove"},
        {"penaltyState", "comPunis", "finiPuni"},
        {"penaltyTimeMarker", "Ptytake", "na"},
        {"LblPuckNow", "Scores", ""},
        {"LblCardB4", "SLP", "Card B4"},
        {"LblWhosCard", "CompTurn", "WhozCard"},
        {"puckZone", "LEFTzone", "NEUTzone"},
        {"previousPuckZone", "RIGHTzone", "NEUTzone"},
        {"faceOffSpot", "FOLeftTop", "NZCtrIce"},
        {"defenceRating", "5", "0"},
        {"kindCounts(27)", "3", "0"},
        {"clockUnits", "12", "120"},
        {"playerGoalsOwn", "2", "0"},
        // The options of the last match would keep the opening face-off from
        // being offered, and the home team from being announced.
        {"optionsReady", "1", "0"},
        {"nextOptions(1)", "37", "0"},
        {"savedPathName", "PASSLft", ""},
        // A teammate's card flagged in the last turn must not be replaced by the
        // first refill of the next match.
        {"playedFlags(12)", "True", "False"},
        {"playedFlags(3)", "True", "False"},
        {"refillDue", "True", "False"},
        // The match's own counts.
        {"playerScore", "4", "0"},
        {"computerScore", "2", "0"},
        {"homeShots", "12", "0"},
        {"visitorShots", "8", "0"},
        {"homePenalties", "1", "0"},
        {"visitorPenalties", "3", "0"},
        {"computerDiscards", "6", "0"},
        {"resolutionTallies(2)", "9", "0"},
        {"playerPowerPlayGoals", "1", "0"},
        {"tableHockeyMode", "AirHockey", ""},
        {"puckCarrierIcon", "31", "100"},
        {"turnSide", "GoalComp", "PlyrTurn"},
        // The last hand's playable marks go with it.
        {"validMarksShown", "True", "False"},
    };
    Rig rig(21);
    rig.startMatch();
    rig.endMatch();
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(writeStateField(rig.game.state(), c.field, c.leftOver, &error))
            << c.field << ": " << error;
    }
    rig.c("ImgValide", 2).setVisible(true);
    rig.c("ShapeValide").setVisible(true);
    Lifecycle::StartFreshMatch(rig.platform, rig.game.state());
    for (const Case& c : cases)
        EXPECT_EQ(rig.field(c.field), c.fresh) << c.field;
    EXPECT_FALSE(rig.c("ImgValide", 2).visible());
    EXPECT_FALSE(rig.c("ShapeValide").visible());
    for (const char* score : {"LblUScr", "LblCScr", "LblHomeGoals", "LblVisitPen"})
        EXPECT_EQ(rig.c(score).caption(), "0") << score;
}

// The referee's remark is about the card in play: the next match starts with
// none, so what he said in the last one goes with it.
TEST(Lifecycle, TheRefereeStartsTheNextMatchWithoutTheLastMatchsRemark) {
    Rig rig(21);
    rig.startMatch();
    rig.endMatch();
    rig.c("ImgREFLR").setToolTip("Prudence");
    rig.c("ImgJoueurREF").setToolTip("Bâton plus bas");
    Lifecycle::StartFreshMatch(rig.platform, rig.game.state());
    EXPECT_EQ(rig.c("ImgREFLR").toolTip(), "");
    EXPECT_EQ(rig.c("ImgJoueurREF").toolTip(), "");
    EXPECT_EQ(rig.field("playedCardNumber"), "0") << "no card in play";
}

TEST(Lifecycle, ANewPeriodWithoutAHomeTeamDrawsOne) {
    // The console may call NewPeriod after a match without the menu's zeroing
    // of the period number; the home team it clears is drawn again.
    Rig rig(8);
    rig.startMatch();
    rig.program().playerTeamName = normaliseTeamName("LES BLEUS");
    rig.endMatch();
    ASSERT_NE(rig.program().periodNumber, 0);
    ASSERT_TRUE(rig.game.callProcedure("NewPeriod"));
    EXPECT_FALSE(rig.program().homeTeamName.empty());
    EXPECT_TRUE(rig.rinkState().turnSide == PlaySide::player || rig.rinkState().turnSide == PlaySide::computer)
        << rig.rinkState().turnSide;
}

TEST(Lifecycle, TheCardBackChosenInTheMenuIsOnTheDeckAndEveryFrame) {
    Rig rig(2);
    rig.startMatch();
    rig.endMatch();
    rig.program().cardBackToken = CardBack::referee;
    Lifecycle::StartFreshMatch(rig.platform, rig.game.state());
    EXPECT_EQ(rig.c("imgPack").picture(), "back/5");
    EXPECT_EQ(rig.c("imgBack").picture(), "back/5");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(rig.c("ImgPCards", k).picture(), "back/5") << k;
}

TEST(Lifecycle, HomeAndParityComeUpHalfTheTime) {
    Rig rig(2024);
    rig.startMatch();
    rig.program().playerTeamName = normaliseTeamName("LES BLEUS");
    constexpr int matches = 4000;
    int home = 0, odd = 0;
    for (int i = 0; i < matches; ++i) {
        rig.program().periodNumber = 0;
        rig.life().IceAdvantage();
        home += playerHome(rig.program());
        odd += tokenText(rig.program().periodParity) == "ODD";
        EXPECT_EQ(rig.program().periodNumber, tokenText(rig.program().periodParity) == "ODD" ? 1 : 2);
    }
    // Twenty outcomes of forty either way, and three of six: a half each. The
    // bounds are five standard deviations wide.
    EXPECT_NEAR(home / double(matches), 0.5, 0.04);
    EXPECT_NEAR(odd / double(matches), 0.5, 0.04);
}

TEST(Lifecycle, TheDefaultTeamIsHomeEveryTime) {
    Rig rig(99);
    rig.startMatch();
    for (int i = 0; i < 1000; ++i) {
        rig.program().periodNumber = 0;
        rig.life().IceAdvantage();
        ASSERT_EQ(rig.program().homeTeamName, "JOUEUR VOX ") << "match " << i;
        ASSERT_EQ(rig.rinkState().turnSide, PlaySide::player);
    }
}

TEST(Lifecycle, EveryPeriodDrawStaysWithinItsOutcomes) {
    // The allowed values of each parameter p1..p18 of the computer's style.
    const std::map<int, std::set<int>> paramValues{
        {1, {8, 9, 10, 11}}, {2, {6, 7, 8, 9}}, {3, {5, 6, 7, 8}}, {4, {4, 5, 6, 7}}, {5, {3, 4, 5, 6}},
        {6, {1, 2, 3}},      {7, {2, 3, 4, 5}}, {8, {1, 2, 3}},    {9, {2, 3, 4, 5}}, {10, {1, 2}},
        {11, {1, 2}},        {12, {1, 2}},      {13, {1, 2}},      {14, {1, 2}},      {15, {1, 2}},
        {16, {1, 2}},        {17, {1, 2}},      {18, {2, 3, 4}}};
    const std::set<std::string> rimColours{"GREY", "YELLOW", "BLUE", "GREEN", "RED"};
    const std::set<std::string> callOuts{"   PAR   ICI", "Laisse moi faire", "Je suis à découvert",
                                         "donne-la MOI", "C'est le moment",  "ici mon vieux"};
    const std::set<Colour> clockColours(lifecycle_tables::clockColours.begin(),
                                        lifecycle_tables::clockColours.end());

    Rig rig(31);
    rig.startMatch();
    std::map<int, std::set<int>> paramsSeen;
    std::set<int> stallLimits;
    std::set<std::string> coloursSeen, directionsSeen, callOutsSeen, stylesSeen;
    for (int i = 0; i < 3000; ++i) {
        // The computer team changes with the menu; so does the meaning of a style draw.
        rig.program().computerTeamName = std::string(tokens::computerTeams[i % 4]);
        const ComputerStyle styleBefore = rig.program().computerPlayStyle;
        rig.program().periodNumber = 0;
        rig.life().IceAdvantage();
        const ProgramState& p = rig.program();
        const RinkState& r = rig.rinkState();

        for (int n = 1; n <= 18; ++n) {
            ASSERT_TRUE(paramValues.at(n).count(p.computerStyleParams[n]))
                << "p" << n << "=" << int(p.computerStyleParams[n]);
            paramsSeen[n].insert(p.computerStyleParams[n]);
        }
        // One draw sets the parameters of a row together.
        ASSERT_NE(p.computerStyleParams[10], p.computerStyleParams[11]);
        ASSERT_NE(p.computerStyleParams[12], p.computerStyleParams[13]);
        ASSERT_TRUE(p.computerStyleParams[6] + p.computerStyleParams[8] == 4 ||
                    p.computerStyleParams[6] + p.computerStyleParams[8] == 5);

        ASSERT_GE(r.stallLimit, 8);
        ASSERT_LE(r.stallLimit, 13);
        stallLimits.insert(r.stallLimit);
        ASSERT_TRUE(rimColours.count(std::string(tokenText(r.rinkShowPhase))))
            << std::string(tokenText(r.rinkShowPhase));
        coloursSeen.insert(std::string(tokenText(r.rinkShowPhase)));
        const std::string_view direction = tokenText(r.cometDirection);
        ASSERT_TRUE(direction == "Top--->" || direction == "<---Top") << direction;
        directionsSeen.insert(std::string(direction));
        ASSERT_TRUE(callOuts.count(r.cardTipText)) << r.cardTipText;
        callOutsSeen.insert(r.cardTipText);
        ASSERT_TRUE(clockColours.count(rig.c("LblTime").foreColor()));

        // The style: "AlterWays" keeps the last one; the other two draws give the
        // drawn style to the first two teams and the other style to the last two.
        stylesSeen.insert(std::string(tokenText(r.computerStyleDraw)));
        const bool firstPair = i % 4 < 2;
        if (r.computerStyleDraw == ComputerStyle::alternate) {
            ASSERT_EQ(p.computerPlayStyle, styleBefore);
        } else {
            const bool drawnOne = r.computerStyleDraw == ComputerStyle::oneWay;
            ASSERT_EQ(p.computerPlayStyle,
                      (drawnOne == firstPair) ? ComputerStyle::oneWay : ComputerStyle::twoWays)
                << tokenText(r.computerStyleDraw);
        }
    }
    for (const auto& [n, values] : paramValues)
        EXPECT_EQ(paramsSeen[n], values) << "p" << n;
    EXPECT_EQ(stallLimits, (std::set<int>{8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(coloursSeen, rimColours);
    EXPECT_EQ(directionsSeen.size(), 2u);
    EXPECT_EQ(callOutsSeen, callOuts);
    EXPECT_EQ(stylesSeen, (std::set<std::string>{"ONEway", "TWOways", "AlterWays"}));
}

TEST(Lifecycle, ThePauseOffersJouerAlorsAndResumesWhereItStopped) {
    struct Case {
        const char* what;
        bool waitingForNewCards;
    };
    for (const Case& c : {Case{"waiting for new cards", true}, Case{"in play", false}}) {
        SCOPED_TRACE(c.what);
        Rig rig(4);
        rig.startMatch();
        // After the deal: the player's controls are live; slot 3's card was
        // played, slot 4 holds a card.
        rig.life().setPlayerControlsEnabled(true);
        rig.life().setHandEnabled(true);
        showNewCardsOffer(rig.rink(), rig.rinkState(), c.waitingForNewCards);
        rig.rinkState().handNumbers[3] = playedSlotMark;
        rig.rinkState().handNumbers[4] = 13;
        rig.c("ImgPCards", 3).setPicture("card/en/3");
        rig.c("ImgPCards", 4).setPicture("card/en/3");
        rig.sound.clear();

        ASSERT_TRUE(rig.platform.click(rig.c("ImgMenuezX2", 1)) == InputResult::Delivered);
        EXPECT_EQ(rig.field("pauseReason"), "PauseRDH CMenu");
        EXPECT_EQ(rig.c("Rondor").tag(), "PauseRDH CMenu");
        EXPECT_EQ(rig.sound.take(), std::vector<std::string>{"VskMNU.wav"});
        EXPECT_FALSE(rig.c("imgPack").enabled());
        EXPECT_FALSE(rig.c("ImgPCards", 1).enabled());
        // The menu opens over the paused match; " Sortie Menue" closes it and
        // "JOUER Alors" is offered.
        Control& frame = rig.c("FrameRsumes");
        EXPECT_FALSE(frame.shown());
        Window* menu = rig.platform.find("MenuPage2");
        ASSERT_TRUE(menu && menu->visible());
        EXPECT_FALSE(menu->control("LblNewGame").visible()) << "no fresh match over a match under way";
        ASSERT_TRUE(rig.platform.click(menu->control("LblMenuExit")) == InputResult::Delivered);
        rig.platform.afterDispatch();
        EXPECT_EQ(rig.platform.find("MenuPage2"), nullptr);
        EXPECT_TRUE(frame.shown());
        EXPECT_EQ(frame.left(), 5180);
        EXPECT_EQ(frame.top(), 2980);
        EXPECT_EQ(rig.rink().timer("TimerAirHcky").interval(), 70);
        EXPECT_TRUE(rig.rink().timer("TimerAirHcky").running());

        ASSERT_TRUE(rig.platform.click(frame) == InputResult::Delivered);
        EXPECT_EQ(rig.field("pauseReason"), "");
        EXPECT_EQ(rig.c("Rondor").tag(), "");
        EXPECT_FALSE(frame.visible());
        EXPECT_FALSE(rig.rink().timer("TimerAirHcky").running());
        EXPECT_EQ(rig.rink().timer("TimerAirHcky").interval(), 16) << "table hockey's own step, for its next game";
        EXPECT_TRUE(rig.rink().enabled());
        if (c.waitingForNewCards) {
            // Only the command that takes the new cards comes back.
            EXPECT_TRUE(rig.c("LblNewCards").enabled());
            EXPECT_FALSE(rig.c("ImgPCards", 1).enabled());
            EXPECT_FALSE(rig.c("imgPack").enabled());
        } else {
            for (int k = 1; k <= 8; ++k)
                EXPECT_TRUE(rig.c("imgIPyrCard", k).enabled()) << k;
            EXPECT_TRUE(rig.c("imgPack").enabled());
            EXPECT_TRUE(rig.c("ImgMenuezX2", 0).enabled());
            EXPECT_EQ(rig.c("ImgPCards", 3).picture(), "back/0"); // the played slot shows the back
            EXPECT_EQ(rig.c("ImgPCards", 4).picture(), "card/en/3");
        }
    }
}

TEST(Lifecycle, TheStatusTimerTakesItsMessageDown) {
    Rig rig(6);
    rig.startMatch();
    Timer& message = rig.rink().timer("TimerPeriod");

    // An accepted deck: "RÉPARTIR CARTES" replaces " CARTES NEUVES".
    rig.rinkState().discardPending = true;
    rig.message().show("Les Joueurs sont sur la Patinoire", AfterMessage::dealMayStart);
    rig.message().startTimer(3000);
    rig.clock.advance(3000);
    EXPECT_FALSE(rig.c("LblPeriodOver").visible());
    EXPECT_TRUE(rig.c("lblPlayerDeal").visible());
    EXPECT_FALSE(rig.c("LblNewCards").visible());
    EXPECT_FALSE(rig.rinkState().discardPending);
    EXPECT_FALSE(message.running());

    // Any other message only goes.
    rig.c("lblPlayerDeal").setVisible(false);
    rig.c("LblIceAdv").setVisible(true);
    rig.message().show("pas de nouvelles cartes... Servez-vous d'une Autre carte ou de l'ÉQUIPIER...");
    rig.message().startTimer();
    rig.clock.advance(3000);
    EXPECT_FALSE(rig.c("LblPeriodOver").visible());
    EXPECT_FALSE(rig.c("LblIceAdv").visible()); // the penalty-shot banner goes with it
    EXPECT_FALSE(rig.c("lblPlayerDeal").visible());
    EXPECT_FALSE(message.running());

    // During table hockey the tick only takes the score banner down, even after
    // the period: the intermission does not come back over the game.
    rig.life().EndPeriod();
    rig.program().tableHockeyMode = TableHockeyMode::open;
    rig.clock.advance(message.interval());
    EXPECT_FALSE(rig.c("LblPeriodOver").visible());
    EXPECT_FALSE(rig.intermission().visible());
    EXPECT_FALSE(message.running());
}

TEST(Lifecycle, TheBannerIsDrawnOverTheRinkWhileTheRinkShows) {
    Rig rig(1);
    rig.startMatch();
    Window& w = rig.rink();
    Control& banner = rig.c("LblPeriodOver");
    Control& ice = rig.c("PicBxPUCK");
    auto drawnAfterTheRink = [&] {
        const auto order = w.paintOrder();
        const auto at = [&](const Control* x) {
            return std::find(order.begin(), order.end(), x) - order.begin();
        };
        return at(&banner) > at(&ice);
    };
    ice.setVisible(true);
    showRinkMessage(w, "JOUÉZ, JOUEUR VOX ");
    EXPECT_TRUE(banner.shown());
    EXPECT_TRUE(drawnAfterTheRink());
    const Rect onIce = banner.absoluteRect();
    EXPECT_EQ(onIce.left, rink_layout::rinkLeft);
    EXPECT_EQ(onIce.width, rink_layout::rinkWidth);

    // With the rink hidden for a show the banner still shows, in the same place.
    ice.setVisible(false);
    seatRinkMessage(w);
    EXPECT_TRUE(banner.shown());
    EXPECT_EQ(banner.absoluteRect(), onIce);
}

TEST(Lifecycle, EveryPictureOfTheMatchIsOneThePictureCatalogueDraws) {
    Rig rig(17);
    rig.startMatch();
    rig.endMatch();
    for (Window* w : {&rig.rink(), &rig.intermission()})
        for (const auto& c : w->controls()) {
            if (c->picture().empty()) continue;
            EXPECT_NE(art::findPicture(c->picture()), nullptr)
                << w->name() << "." << c->fullName() << ": " << c->picture();
        }
}
