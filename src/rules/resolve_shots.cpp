// The cards aimed at a goal and the defenders' answers to them: the shots,
// the scoring cards, the post, the miss, the rebound and the save, with the
// two shot set-ups they share.

#include "cards/catalogue.h"
#include "rules/card_outcome.h"

#include <algorithm>
#include <array>

namespace rondor {

namespace {

using namespace cards;
using namespace resolution_cases;


template <std::size_t N> bool among(const std::array<int, N>& set, int value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// The goal: the puck in the net at the attack end.
void goal(Branch& b) {
    b.path(b.dir.pick(PathName::ScresRght, PathName::ScresLft));
    b.puck().puckNow = PuckOutcome::scores;
}

// ---- the two set-ups -----------------------------------------------------------------------

enum class SetUp { A, B };

CardOutcome setUpShotPath(Branch b, SetUp which, Draws& random) {
    const bool a = which == SetUp::A;
    PuckState& puck = b.puck();
    switch (b.played.card) {
    case BS:
        // The attack-end flag of the preamble stays.
        b.count(BS)
            .path(a ? b.dir.pick(PathName::BSdoRght, PathName::BSdoLftdo) : b.dir.pick(PathName::BSRght, PathName::BSLft))
            .icon(57, 0)
            .shot();
        b.place(b.dir.attackPlace()).zone(b.dir.attackZone());
        puck.carrierDirection = slantTowards(b.dir.right, !a);
        if (a) {
            // The shooter's lane and speed class: they only shape the animation,
            // but they are drawn all the same.
            (void)random.Int(9);
            const int left = random.Int(6) * 100 + b.dir.pick(5640, 740);
            (void)random.Int(left >= 1100 && left <= 6000 ? 12 : 9);
        }
        break;
    case MN:
        b.count(MN).path(b.dir.pick(PathName::MNLftA, PathName::MNRghtB)).icon(18, 19);
        b.place(b.dir.defendedPlace()).zone(b.dir.defendedZone());
        if (!a) b.flags(b.dir.defendedFlag());
        if (a) (void)random.Int(6); // where the miss starts
        break;
    case SCRS:
        b.count(SCRS).icon(38, 39).zone(b.dir.attackZone()).flags(centreFlag);
        goal(b);
        b.out.effects.hideAttackMark = true;
        b.out.effects.showGoalNet = true;
        break;
    case SLP:
        b.count(SLP).path(b.dir.pick(PathName::SlpRghtZone, PathName::SlpLftZone)).to(End::attack).icon(61, 62).shot();
        break;
    case WS:
        b.count(WS).to(End::attack).shot();
        if (a) {
            b.path(b.dir.pick(PathName::WSRghtZone, PathName::WSLftZone)).icon(51, 50);
        } else {
            b.path(b.dir.pick(PathName::WSRghtTop, PathName::WSLftTop)).icon(46, 47);
            b.out.effects.stopSettle = true;
        }
        break;
    default:
        break;
    }
    return b.done();
}

// ---- deflections ---------------------------------------------------------------------------

CardOutcome deflectedSlap(Branch b, Draws& random) {
    b.puck().slapDeflected = true;
    b.count(SLP).shot().path(b.dir.pick(PathName::SlapDivRt, PathName::SlapLftDiv)).to(End::attack).icon(61, 62);
    const int s = random.Int(10); // the spot in front of the net where the puck is tipped
    (void)random.Int(3);          // one of its three pairs of flight steps
    const bool leftMTopP = s <= 4 || s == 8;
    b.puck().carrierDirection = b.dir.right ? slantTowards(true, s > 5) : slantTowards(false, leftMTopP);
    return b.done();
}

// The tip spot of a deflected wrist shot gives the flight and the icon.
struct WristTip {
    int upTo; // spots up to this one
    CarrierDirection rightDirection;
    int rightIcon;
    CarrierDirection leftDirection;
    int leftIcon;
};
constexpr std::array<WristTip, 4> wristTips{{
    {3, CarrierDirection::rightAndUp, 51, CarrierDirection::leftAndDown, 47},
    {6, CarrierDirection::rightAndUp, 51, CarrierDirection::leftAndUp, 50},
    {9, CarrierDirection::rightAndDown, 51, CarrierDirection::leftAndUp, 50},
    {10, CarrierDirection::rightAndDown, 46, CarrierDirection::leftAndUp, 50},
}};

CardOutcome deflectedWristShot(Branch b, Draws& random) {
    b.count(WS).shot().path(b.dir.pick(PathName::WSDivRgt, PathName::WSDivLeft)).to(End::attack);
    const int s = random.Int(10);
    for (const WristTip& tip : wristTips) {
        if (s > tip.upTo) continue;
        b.puck().carrierDirection = b.dir.right ? tip.rightDirection : tip.leftDirection;
        b.icon(tip.rightIcon, tip.leftIcon);
        break;
    }
    return b.done();
}

// ---- the branches ----------------------------------------------------------------------------

constexpr std::array<int, 4> backhandA{3, 5, 6, 8};
constexpr std::array<int, 4> scoresA{2, 4, 5, 6};
constexpr std::array<int, 3> wristA{2, 3, 6};
constexpr std::array<int, 2> wristB{4, 5};
constexpr std::array<int, 6> missA{1, 2, 3, 4, 5, 8};

// A save or a post answering a penalty shot sends the next face-off to centre.
FaceOffFlags answerFlags(const Branch& b) {
    return b.out.puck.previousCardCode == card_codes::PST ? centreFlag : b.dir.defendedFlag();
}

} // namespace

CardOutcome resolveShot(const PlayedCard& played, const PuckState& puck, Draws& random) {
    Branch b(played, puck);
    switch (played.card) {
    case BS:
        return setUpShotPath(b, among(backhandA, random.Int(8)) ? SetUp::A : SetUp::B, random);
    case SCRS:
        return setUpShotPath(b, among(scoresA, random.Int(8)) ? SetUp::A : SetUp::B, random);
    case SLP: {
        const int draw = random.Int(5);
        return draw <= 3 ? setUpShotPath(b, SetUp::A, random) : deflectedSlap(b, random);
    }
    case WS: {
        const int w = random.Int(7);
        if (among(wristA, w)) return setUpShotPath(b, SetUp::A, random);
        if (among(wristB, w)) return setUpShotPath(b, SetUp::B, random);
        return deflectedWristShot(b, random);
    }
    case DS:
        b.count(DS).icon(5, 6).place(b.dir.attackPlace()).zone(b.dir.attackZone()).flags(centreFlag);
        goal(b);
        return b.done();
    case WA:
        // No path: the wrap-around is shown from the sound cue; on the
        // computer's turn the zoom holds the puck a while.
        b.count(WA).to(End::attack).icon(44, 45).shot();
        b.out.effects.holdWrapAround = played.computerActs;
        return b.done();
    case MN:
        return setUpShotPath(b, among(missA, random.Int(9)) ? SetUp::A : SetUp::B, random);
    case HP:
        b.count(HP).path(b.dir.pick(PathName::HPLft, PathName::HPRght)).icon(12, 13).shot();
        b.place(b.dir.defendedPlace()).zone(b.dir.defendedZone()).flags(answerFlags(b));
        return b.done();
    case RBD:
        return b.count(RBD)
            .path(b.dir.pick(PathName::RbndLft, PathName::RbndRght))
            .to(End::defended)
            .icon(35, 34)
            .shot()
            .done();
    case SVE:
        b.count(SVE).path(b.dir.pick(PathName::SaveLft, PathName::SaveRght)).icon(36, 37).shot();
        b.place(b.dir.defendedPlace()).zone(b.dir.defendedZone()).flags(answerFlags(b));
        return b.done();
    default:
        break;
    }
    return noBranch(puck);
}

} // namespace rondor
