// The referee on the rink: where he stands and how he looks after a card,
// his skating frames, and his remarks; the face-off marker round the circle
// of a coming face-off: its direction, its positions, its pulse and its laps.

#include "core/rink_layout.h"
#include "art/picture_catalogue.h"
#include "core/dealing.h"
#include "core/rink_message.h"
#include "rink/face_off_marker.h"
#include "rink/referee.h"
#include "rink_play_fixture.h"
#include "rules/referee_remarks.h"
#include "typed_words.h"

#include <gtest/gtest.h>

// The cases leave the parts of the view they do not need at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rondor::testing {
namespace {

using namespace referee_looks;

// Draws handed out in order; each says which Int(n) it answers, so the order
// of the draws is checked too.
struct ScriptedDraws {
    // Each entry pairs the expected bound n with the value to answer.
    std::deque<std::pair<int, int>> script; // (n, value)
    // Draws are consumed from the front. An extra draw fails the test and answers 1; a draw with
    // the wrong bound fails but still answers, so the case goes on.
    int operator()(int n) {
        if (script.empty()) {
            ADD_FAILURE() << "an unexpected draw Int(" << n << ")";
            return 1;
        }
        const auto [expectedN, value] = script.front();
        script.pop_front();
        EXPECT_EQ(n, expectedN) << "the draws come in another order";
        return value;
    }
};

// ---- where he stands ------------------------------------------------------------------------

// What he looks at, in the game's words ("na": no zone yet).
struct ViewWords {
    std::string_view zone;
    int card = 0;
    std::string_view faceOffSpot = "NonApp";
    std::string_view path;
    double carrierLeft = 0;
    RefereeView view() const {
        return {tokenValue<PuckZone>(zone), card, typed<FaceOffSpot>(faceOffSpot), typed<PathName>(path), carrierLeft};
    }
};

// paceMs and left are empty when he is not placed, as with no zone yet.
struct PlacingCase {
    const char* what;
    ViewWords view;
    std::vector<std::pair<int, int>> draws;
    std::optional<int> paceMs;
    std::string look;
    std::optional<double> left;
};

// In the table, his left is 2800 + 40 × draw in the right zone and 4000 + 40 × draw in the left
// zone. In the neutral zone it is 760 + 40 × draw looking right and 5100 + 40 × draw looking left;
// draw 16 in the right zone gives 3440. The dump-in cases depart from this, for example 1020
// instead of 1160 on draw 10.
TEST(RefereePlacing, ByZoneAndPlayHisPaceLookAndPlace) {
    const std::vector<PlacingCase> cases{
        // An end zone: pace by Int(8), place by Int(16), look by Int(9).
        {"right zone, the nearest place",
         {tokens::RIGHTzone},
         {{8, 1}, {16, 1}, {9, 1}},
         400,
         "RightAAA",
         2840},
        {"right zone, the farthest place",
         {tokens::RIGHTzone},
         {{8, 8}, {16, 16}, {9, 9}},
         550,
         "RightBBB",
         3440},
        {"right zone, third turning", {tokens::RIGHTzone}, {{8, 4}, {16, 5}, {9, 4}}, 600, "RightCCC", 3000},
        {"left zone, the nearest place", {tokens::LEFTzone}, {{8, 7}, {16, 1}, {9, 6}}, 450, "LeftCCC", 4040},
        {"left zone, the farthest place",
         {tokens::LEFTzone},
         {{8, 3}, {16, 16}, {9, 7}},
         500,
         "LeftBBB",
         4640},
        {"left zone, first turning", {tokens::LEFTzone}, {{8, 5}, {16, 2}, {9, 3}}, 500, "LeftAAA", 4080},
        // The neutral zone: pace and look by Int(8), place by Int(40).
        {"neutral zone, a low draw looks right",
         {tokens::NEUTzone},
         {{8, 2}, {40, 1}},
         250,
         "LookRight",
         800},
        {"neutral zone, draw 4 still looks right",
         {tokens::NEUTzone},
         {{8, 4}, {40, 40}},
         350,
         "LookRight",
         2360},
        {"neutral zone, draw 5 looks left", {tokens::NEUTzone}, {{8, 5}, {40, 40}}, 300, "LookLeft", 6700},
        {"neutral zone, draw 8 looks left", {tokens::NEUTzone}, {{8, 8}, {40, 1}}, 400, "LookLeft", 5140},
        // The play just named overrides the look.
        {"a dump from the right looks right",
         {tokens::NEUTzone, 15, "NonApp", "DNZRghtMid"},
         {{8, 8}, {40, 40}},
         400,
         "LookRight",
         2360},
        {"a dump from the left looks left",
         {tokens::NEUTzone, 15, "NonApp", "DNZLftTop"},
         {{8, 1}, {40, 10}},
         250,
         "LookLeft",
         5500},
        {"a face-off at a right dot looks right",
         {tokens::NEUTzone, 17, "NZTR"},
         {{8, 7}, {40, 3}},
         400,
         "LookRight",
         880},
        {"a face-off at a left dot looks left",
         {tokens::NEUTzone, 17, "NZBL"},
         {{8, 2}, {40, 3}},
         250,
         "LookLeft",
         5220},
        {"another card at a left dot keeps the draw",
         {tokens::NEUTzone, 27, "NZBL"},
         {{8, 2}, {40, 3}},
         250,
         "LookRight",
         880},
        {"a rim to the right looks right",
         {tokens::NEUTzone, 16, "NonApp", "DOZciRght", 3000},
         {{8, 6}, {40, 20}},
         350,
         "LookRight",
         1560},
        {"a rim to the left looks left",
         {tokens::NEUTzone, 16, "NonApp", "DOZciLeft", 3000},
         {{8, 1}, {40, 20}},
         250,
         "LookLeft",
         5900},
        // A dump-in near the carrier: a closer place on a low draw.
        {"dump-in, carrier on the left, a low draw",
         {tokens::NEUTzone, 16, "NonApp", "DOZciRght", 2600},
         {{8, 1}, {40, 10}},
         250,
         "LookRight",
         1020},
        {"dump-in, carrier on the left, draw 11",
         {tokens::NEUTzone, 16, "NonApp", "DOZciRght", 2600},
         {{8, 1}, {40, 11}},
         250,
         "LookRight",
         1200},
        {"dump-in, carrier not on the left",
         {tokens::NEUTzone, 16, "NonApp", "DOZciRght", 2601},
         {{8, 1}, {40, 10}},
         250,
         "LookRight",
         1160},
        {"dump-in, carrier on the right, a low draw",
         {tokens::NEUTzone, 16, "NonApp", "DOZciLeft", 4500},
         {{8, 1}, {40, 10}},
         250,
         "LookLeft",
         5800},
        {"dump-in, carrier not on the right",
         {tokens::NEUTzone, 16, "NonApp", "DOZciLeft", 4499},
         {{8, 1}, {40, 10}},
         250,
         "LookLeft",
         5500},
        // No zone: only his pace is drawn, and nothing changes.
        {"no zone yet", {tokens::na}, {{8, 3}}, std::nullopt, "", std::nullopt},
    };
    for (const PlacingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Passed with std::ref so the draws used are this very object, whose emptiness is checked
        // after.
        ScriptedDraws draws{{c.draws.begin(), c.draws.end()}};
        const RefereePlacing out = placeReferee(c.view.view(), std::ref(draws));
        // Any draw left in the script was expected but never made.
        EXPECT_TRUE(draws.script.empty()) << "a draw was not made";
        EXPECT_EQ(out.paceMs, c.paceMs);
        EXPECT_EQ(tokenText(out.look), c.look);
        EXPECT_EQ(out.left, c.left);
    }
}

// ---- his skating frames ---------------------------------------------------------------------

struct FrameCase {
    std::string_view zone;
    RefereeLook look;
    // The frame he was on before the cycle starts.
    int from;
    std::vector<int> shown;
};

// Each step takes refereeStartFrame of the frame before, then nextRefereeFrame of what was shown.
// From 0 or from 40, LookLeft starts at 34.
TEST(RefereeFrames, EachLookRunsItsOwnCycleAndAStrayFrameJoinsIt) {
    const std::vector<FrameCase> cases{
        {tokens::NEUTzone, LookLeft, 0, {34, 35, 36, 37, 34}},
        {tokens::NEUTzone, LookLeft, 40, {34, 35, 36, 37, 34}},
        {tokens::NEUTzone, LookRight, 36, {38, 39, 40, 41, 38}},
        {tokens::LEFTzone, LeftAAA, 0, {34, 37, 36, 38, 34}},
        {tokens::LEFTzone, LeftAAA, 40, {40, 37, 36, 38, 34}},
        {tokens::LEFTzone, LeftBBB, 39, {39, 37, 36, 41, 34}},
        {tokens::LEFTzone, LeftCCC, 41, {41, 35, 38, 36, 37, 39, 34}},
        {tokens::RIGHTzone, RightAAA, 0, {38, 41, 40, 34, 38}},
        {tokens::RIGHTzone, RightAAA, 36, {36, 41, 40, 34, 38}},
        {tokens::RIGHTzone, RightBBB, 37, {37, 41, 39, 34, 38}},
        {tokens::RIGHTzone, RightCCC, 37, {37, 39, 34, 40, 41, 35, 38}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::string(tokenText(c.look)) + " from " + std::to_string(c.from));
        std::vector<int> shown;
        int frame = c.from;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            const int now = refereeStartFrame(tokenValue<PuckZone>(c.zone), c.look, frame);
            shown.push_back(now);
            frame = nextRefereeFrame(tokenValue<PuckZone>(c.zone), c.look, now);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// Fixture for the referee's picture and frame timer on a running rink.
class RefereeOnRink : public RinkPlay {
  protected:
    Control& referee() { return rink->control("ImgREFLR"); }
    const Timer& frames() { return rink->timer("TimerREFLRpx"); }
};

TEST_F(RefereeOnRink, HisPlaceAndLookFollowTheZoneOfTheRink) {
    struct Case {
        std::string_view zone;
        double base;          // his left for the place drawn 0
        std::string_view tag; // how his look begins
    };
    for (const Case& c : {Case{tokens::RIGHTzone, 2800, "Right"}, Case{tokens::LEFTzone, 4000, "Left"}}) {
        SCOPED_TRACE(std::string(c.zone));
        r().puckZone = typed<PuckZone>(c.zone);
        // A copy of the rink's random stream predicts the three draws: pace by Int(8), place by
        // Int(16) and look by Int(9).
        Random probe = random;
        const int pace = probe.Int(8), place = probe.Int(16);
        probe.Int(9);
        ctx().referee().PlaceReferee();
        EXPECT_EQ(frames().interval(), durations::pick(durations::referee::endZonePaces, pace));
        // The drawn place moves him 40 twips a step from the zone's base.
        EXPECT_EQ(referee().left(), place * 40 + c.base);
        EXPECT_EQ(referee().top(), refereeTop);
        EXPECT_EQ(referee().tag().substr(0, c.tag.size()), c.tag);
        // After placing, the rink's stream and the probe agree, so placing made these three draws
        // and no others.
        EXPECT_EQ(random.Int(1000), probe.Int(1000)) << "the placing made other draws than its own";
    }
}

TEST_F(RefereeOnRink, EveryResolvedCardPlacesHim) {
    // The player checks in his offensive zone in an odd period: the puck goes
    // to the right-hand zone, and the referee to his place for it.
    r().lastPlaySide = PlaySide::computer;
    r().playedCardSide = PlaySide::player;
    r().faceOffRight = true;
    r().puckZone = PuckZone::right;
    r().playedCardNumber = 13;
    r().playedCardCode = "CHK";
    r().cardsPlayedThisTurn = 1;
    // The tag is cleared first, so a tag beginning with Right can only come from this resolution.
    referee().setTag("");
    turn().ResolvePlayedCard();
    ASSERT_EQ(tokenText(r().puckZone), tokens::RIGHTzone);
    EXPECT_EQ(referee().tag().substr(0, 5), "Right");
    // The range 2840 to 3440 is the right zone's places for draws 1 to 16.
    EXPECT_GE(referee().left(), 2840);
    EXPECT_LE(referee().left(), 3440);
}

TEST_F(RefereeOnRink, HeSkatesThroughHisFramesAndHidesBehindTheBanners) {
    r().puckZone = PuckZone::neutral;
    r().pieces.refereeLook = LookLeft;
    referee().setTag(std::string(tokenText(LookLeft)));
    // Putting him on the ice starts the frame timer, at the interval read just below.
    ctx().referee().setOnIce(true);
    ASSERT_TRUE(frames().running());
    const int ms = frames().interval();
    clock.advance(ms);
    // One tick shows frame 34, the start of LookLeft's cycle, and stores 35 as the next frame.
    EXPECT_EQ(referee().picture(), art::refereeKey(34));
    EXPECT_EQ(r().refereeFrame, 35);
    EXPECT_TRUE(referee().visible());

    // The banner shown by this message hides him on the next tick, though his frames still
    // advance.
    ctx().message().show("JOUÉZ, ");
    clock.advance(ms);
    EXPECT_EQ(referee().picture(), art::refereeKey(35));
    EXPECT_FALSE(referee().visible()) << "hidden while the rink's banner shows";
    ctx().message().banner().setVisible(false);
    rink->control("LblIceAdv").setVisible(true);
    clock.advance(ms);
    EXPECT_FALSE(referee().visible()) << "hidden while the penalty-shot banner shows";
    rink->control("LblIceAdv").setVisible(false);
    clock.advance(ms);
    EXPECT_TRUE(referee().visible()) << "back on the next tick";
    // Frames kept advancing while he was hidden, so he returns at 37, not where he stopped
    // showing.
    EXPECT_EQ(referee().picture(), art::refereeKey(37));

    ctx().referee().setOnIce(false);
    EXPECT_FALSE(referee().visible());
    EXPECT_FALSE(frames().enabled());
}

// After New Cards he comes back only for a penalty card with a face-off still to come; an off-side
// or a missing face-off leaves him off.
TEST_F(RefereeOnRink, NewCardsBringHimBackForTheFaceOffAfterAPenaltyCard) {
    struct Case {
        const char* what;
        int card;
        std::string_view marker;
        bool back;
    };
    for (const Case& c :
         {Case{"a penalty card", 33, "Face-Off", true}, Case{"an off-side", 25, "Face-Off", false},
          Case{"a penalty card with no face-off to come", 30, "na", false}}) {
        SCOPED_TRACE(c.what);
        restart();
        r().playedCardNumber = static_cast<std::int16_t>(c.card);
        r().playedCardCode = std::string(codeOfCardNumber(c.card));
        // The face-off marker is set on the play state before New Cards is clicked.
        p().faceOffMarker = tokenValue<FaceOffMark>(c.marker).value();
        ctx().dealing().NewCardsClick();
        EXPECT_EQ(referee().visible(), c.back);
        EXPECT_EQ(frames().enabled(), c.back);
    }
}

// ---- his remarks ----------------------------------------------------------------------------

TEST(RefereeRemarks, WhichCardsSilenceHimAndTheFigureBesideThePuck) {
    // The referee keeps quiet about a face-off and the cards that stop play;
    // the figure beside the puck only about the stoppages called on the ice.
    const std::set<int> quiet{14, 17, 19, 25, 26, 29, 30, 31, 32, 33, 34, 39, 41};
    // The figure keeps quiet on the quiet cards less 14, 17 and 39.
    const std::set<int> figureQuiet{19, 25, 26, 29, 30, 31, 32, 33, 34, 41};
    for (int card = 11; card <= 43; ++card) {
        SCOPED_TRACE(card);
        // Each card gets its own seed, and the probe copy predicts what a speaking referee draws.
        Random random(card);
        Random probe = random;
        const RefereeRemark remark = refereeRemark(2, PlaySide::computer, 1, card, random);
        if (quiet.count(card)) {
            EXPECT_EQ(remark.change, RemarkChange::Clear);
            // The stream must be untouched: the probe's next draw equals the referee's stream's.
            EXPECT_EQ(random.Int(1000), probe.Int(1000)) << "a silent referee draws nothing";
        } else {
            EXPECT_EQ(remark.change, RemarkChange::Speak);
            // Speaking draws Int(10), and the remark is entry draw − 1 of the remarks list.
            EXPECT_EQ(remark.text, referee_remarks::remarks[static_cast<std::size_t>(probe.Int(10) - 1)]);
        }
        EXPECT_EQ(silencesRefereeFigure(card), figureQuiet.count(card) == 1);
    }
}

// ---- the face-off marker --------------------------------------------------------------------

struct DirectionCase {
    PlaySide side;
    std::string_view parity, zone;
    int firstDraw;
    std::string_view expected;
};

TEST(FaceOffMarker, TurnsClockwiseForTheSideAttackingTheRightHandGoal) {
    const std::vector<DirectionCase> cases{
        {PlaySide::player, tokens::ODD, tokens::NEUTzone, 2, tokens::ClockWise},
        {PlaySide::player, tokens::EVEN, tokens::NEUTzone, 1, tokens::CounterClock},
        {PlaySide::computer, tokens::ODD, tokens::LEFTzone, 4, tokens::CounterClock},
        {PlaySide::computer, tokens::EVEN, tokens::RIGHTzone, 6, tokens::ClockWise},
        {PlaySide::player, tokens::ODD, tokens::RIGHTzone, 3, tokens::ClockWise},
        {PlaySide::computer, tokens::EVEN, tokens::LEFTzone, 3, tokens::ClockWise},
        // With the puck in none of the zones the first draw stands.
        {PlaySide::player, tokens::ODD, tokens::na, 1, tokens::ClockWise},
        {PlaySide::player, tokens::ODD, tokens::na, 4, tokens::ClockWise},
        {PlaySide::player, tokens::ODD, tokens::na, 5, tokens::ClockWise},
        {PlaySide::player, tokens::ODD, tokens::na, 2, tokens::CounterClock},
        {PlaySide::computer, tokens::EVEN, tokens::na, 3, tokens::CounterClock},
        {PlaySide::computer, tokens::EVEN, tokens::na, 6, tokens::CounterClock},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(std::string(playSideText(c.side)) + " " + std::string(c.parity) + " " + std::string(c.zone) +
                     " draw " + std::to_string(c.firstDraw));
        // The zone is decided first; with no zone, the first draw alone picks the way, as the
        // cases show.
        EXPECT_EQ(tokenText(faceOffMarkerDirection(c.firstDraw, tokenValue<PuckZone>(c.zone), c.side, typed<PeriodParity>(c.parity))),
                  c.expected);
    }
}

TEST(FaceOffMarker, ItsPositionsRoundTheCircleInBothDirections) {
    using P = MarkerPosition;
    // Clockwise steps 1 to 6 of the top-left end circle.
    const std::vector<P> clockwise{{1710, 390}, {1900, 570},  {1980, 750},
                                   {1990, 960}, {1950, 1140}, {1830, 1310}};
    for (int step = 1; step <= 6; ++step)
        EXPECT_EQ(faceOffMarkerPosition(FaceOffSpot::leftTop, step, true, RingDirection::clockwise),
                  clockwise[static_cast<std::size_t>(step - 1)])
            << "step " << step;
    // Counter-clockwise step 1 stays and step n takes step 18 - n.
    EXPECT_EQ(faceOffMarkerPosition(FaceOffSpot::leftTop, 1, true, RingDirection::counterClockwise), (P{1710, 390}));
    // Counter-clockwise step 16 is clockwise step 2, and step 12 is clockwise step 6.
    EXPECT_EQ(faceOffMarkerPosition(FaceOffSpot::leftTop, 16, true, RingDirection::counterClockwise), (P{1900, 570}));
    EXPECT_EQ(faceOffMarkerPosition(FaceOffSpot::leftTop, 12, true, RingDirection::counterClockwise), (P{1830, 1310}));
    // No position for step 0, step 9, a step past the lap or a dot.
    for (const int step : {0, 9, 17})
        EXPECT_FALSE(faceOffMarkerPosition(FaceOffSpot::leftTop, step, true, RingDirection::clockwise)) << step;
    EXPECT_FALSE(faceOffMarkerPosition(FaceOffSpot::leftTop, 9, false, RingDirection::counterClockwise));
    EXPECT_FALSE(faceOffMarkerPosition(FaceOffSpot::neutralTopLeft, 3, false, RingDirection::clockwise));
    // The other circles are the same circle moved along the rink.
    for (int step = 1; step <= 16; ++step) {
        if (step == 9) continue;
        for (const bool coloured : {false, true}) {
            const P leftTop = *faceOffMarkerPosition(FaceOffSpot::leftTop, step, coloured, RingDirection::clockwise);
            const P rightBtm = *faceOffMarkerPosition(FaceOffSpot::rightBottom, step, coloured, RingDirection::clockwise);
            const P leftBtm = *faceOffMarkerPosition(FaceOffSpot::leftBottom, step, coloured, RingDirection::clockwise);
            // The bottom-right circle is the top-left one moved 5086 twips right and 1800 down;
            // the bottom-left one keeps the same left.
            EXPECT_EQ(rightBtm.left - leftTop.left, 5086);
            EXPECT_EQ(rightBtm.top - leftTop.top, 1800);
            EXPECT_EQ(leftBtm.left, leftTop.left);
        }
    }
    // At centre ice step n counter-clockwise is step 32 - n.
    for (int step = 2; step <= 30; step += 2)
        EXPECT_EQ(faceOffMarkerPosition(FaceOffSpot::centreIce, step, false, RingDirection::counterClockwise),
                  faceOffMarkerPosition(FaceOffSpot::centreIce, 32 - step, false, RingDirection::clockwise))
            << step;
    EXPECT_FALSE(faceOffMarkerPosition(FaceOffSpot::centreIce, 32, false, RingDirection::clockwise));
}

TEST(FaceOffMarker, ItsPulseClimbsOneShadeALapAndFallsBackTwo) {
    // The counter shown lap after lap, from a marker that never pulsed.
    const std::vector<int> shown{1, 2, 3, 4, 5, 6, 7, 8, 7, 5, 3, 1, 1, 2};
    const std::vector<Colour> endZone{0x000000F5, 0x006969FE, 0x009E9EFE, 0x00ADADFE,
                                      0x00B4B4FE, 0x00C5C5FE, 0x00D6D6FE, 0x00E0E0FE};
    const std::vector<Colour> centre{0x00855607, 0x00E0910C, 0x00F4B446, 0x00F7C675,
                                     0x00F9D18E, 0x00FBDDAC, 0x00FCE6C0, 0x00FEF2DE};
    for (const bool atCentre : {false, true}) {
        int counter = 0;
        MarkerPulseWay way = MarkerPulseWay::none;
        for (std::size_t lap = 0; lap < shown.size(); ++lap) {
            // The counter and way returned are fed back in, as the rink keeps them between laps.
            const MarkerPulse pulse = pulseFaceOffMarker(counter, way, atCentre);
            const std::size_t shade = static_cast<std::size_t>(shown[lap] - 1);
            EXPECT_EQ(pulse.fill, (atCentre ? centre : endZone)[shade]) << "lap " << lap + 1;
            counter = pulse.counter;
            way = pulse.way;
        }
    }
}

// Fixture for the face-off marker and its circling timer on a running rink.
class MarkerOnRink : public RinkPlay {
  protected:
    Control& marker() { return rink->control("ShapeCircumFO"); }
    const Timer& circling() { return rink->timer("TimerFOCircum"); }

    // The player's face-off at the top circle of the left end, with its zoom.
    void faceOffAtLeftTop() {
        r().faceOffSpot = FaceOffSpot::leftTop;
        r().faceOffZoomPending = true;
        r().playedCardNumber = 17;
        r().playedCardCode = "FO";
        r().playedCardSide = PlaySide::player;
        r().puckZone = PuckZone::left;
        setFaceOffUnderWay(*rink, r(), true);
        ctx().puck().showFaceOffCircle();
    }
};

// First tick: step 1, the pace turns quick and the first shade shows. Steps 9 and 16 do not move
// it. Then step 0, and the next lap starts at step 1 with the next shade.
TEST_F(MarkerOnRink, ItLapsAnEndZoneCircleWhileTheZoomIsOnAndStopsWithTheNextCard) {
    faceOffAtLeftTop();
    ASSERT_TRUE(circling().running());
    EXPECT_EQ(tokenText(r().faceOffRingDirection), tokens::ClockWise);
    clock.advance(circling().interval());
    EXPECT_EQ(r().faceOffMarkerStep, 1);
    EXPECT_EQ(circling().interval(), durations::puck::markerQuickMs);
    EXPECT_EQ(marker().left(), faceOffMarkerPosition(FaceOffSpot::leftTop, 1, false, RingDirection::clockwise)->left);
    EXPECT_TRUE(marker().visible());
    EXPECT_EQ(marker().tag(), "PLUS");
    EXPECT_EQ(r().pieces.markerPulse, MarkerPulseWay::climbing);
    EXPECT_EQ(marker().fillColor(), 0x000000F5u) << "the first lap's shade";
    // Steps 2 to 8, then step 9 leaves it where step 8 put it.
    clock.advance(7 * durations::puck::markerQuickMs);
    EXPECT_EQ(r().faceOffMarkerStep, 8);
    const double left8 = marker().left(), top8 = marker().top();
    clock.advance(durations::puck::markerQuickMs);
    EXPECT_EQ(r().faceOffMarkerStep, 9);
    EXPECT_EQ(marker().left(), left8);
    EXPECT_EQ(marker().top(), top8);
    // Step 16 ends the lap; the next lap starts from step 1 one shade lighter.
    clock.advance(7 * durations::puck::markerQuickMs);
    EXPECT_EQ(r().faceOffMarkerStep, 0);
    EXPECT_EQ(marker().left(), faceOffMarkerPosition(FaceOffSpot::leftTop, 16, false, RingDirection::clockwise)->left);
    clock.advance(durations::puck::markerQuickMs);
    EXPECT_EQ(r().faceOffMarkerStep, 1);
    EXPECT_EQ(r().faceOffMarkerPulse, 2);
    EXPECT_EQ(marker().fillColor(), 0x006969FEu);

    // The next card is no face-off: the marker stops and starts again from step 0.
    r().playedCardNumber = 27;
    r().playedCardCode = "PSS";
    r().cardsPlayedThisTurn = 1;
    turn().ResolvePlayedCard();
    EXPECT_FALSE(circling().enabled());
    EXPECT_EQ(r().faceOffMarkerStep, 0);
    EXPECT_FALSE(marker().visible());
}

// Without the zoom the step stays at 0 and the timer keeps the circle's own, slower pace.
TEST_F(MarkerOnRink, WithoutTheZoomItStandsStillAtAnEndZoneCircle) {
    faceOffAtLeftTop();
    r().faceOffZoomPending = false;
    clock.advance(circling().interval());
    EXPECT_EQ(r().faceOffMarkerStep, 0);
    EXPECT_EQ(circling().interval(), durations::puck::faceOffCircleMs) << "the quick pace is for the zoom";
}

// Counter-clockwise at centre ice, two steps a tick: the first tick reaches step 2, at clockwise
// step 30. Fourteen more ticks reach step 30, which ends the lap.
TEST_F(MarkerOnRink, RoundCentreIceItTakesTwoStepsATickOnTheColouredIce) {
    p().iceStyle = IceStyle::coloured;
    p().periodParity = PeriodParity::even;
    r().faceOffSpot = FaceOffSpot::centreIce;
    r().playedCardNumber = 17;
    r().playedCardCode = "FO";
    r().playedCardSide = PlaySide::player;
    r().puckZone = PuckZone::neutral;
    setFaceOffUnderWay(*rink, r(), true);
    ctx().puck().showFaceOffCircle();
    ASSERT_TRUE(circling().running());
    EXPECT_EQ(tokenText(r().faceOffRingDirection), tokens::CounterClock) << "the player attacks the left-hand goal";
    clock.advance(circling().interval());
    EXPECT_EQ(r().faceOffMarkerStep, 2);
    EXPECT_EQ(marker().left(), faceOffMarkerPosition(FaceOffSpot::centreIce, 30, true, RingDirection::clockwise)->left);
    EXPECT_EQ(marker().fillColor(), 0x00855607u) << "centre ice pulses in blues";
    clock.advance(14 * durations::puck::markerQuickMs);
    EXPECT_EQ(r().faceOffMarkerStep, 0) << "step 30 ends the lap";
}

} // namespace
} // namespace rondor::testing
