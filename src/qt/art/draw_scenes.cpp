/*
 * Turns an icon number or a card kind into a Design (scene, colour family and a mirror flag) and
 * paints that design as a small picture seen from the stands. scene() maps the box, clips to a
 * 0..100 square and paints the sky, boards and ice of backdrop. It then mirrors left to right when
 * the design asks and hands off to drawContent. drawContent stages the skaters, goalies, referee,
 * pucks, arrows and marks, and figureAt places each figure by its feet. icon() wraps scene() in a
 * rounded badge whose border changes while blinking. The alternate flag picks a second frame: the
 * scenes use it, or a (0 or 1), to move or change something, so alternating calls animate.
 */
#include "qt/art/draw_scenes.h"

#include "qt/art/draw_figures.h"

#include <QLinearGradient>
#include <QtMath>

#include <array>

namespace rondor::qt::draw {
namespace {

constexpr qreal horizon = 68;   // where the boards meet the ice
// Poses are drawn with their feet at (50, ground), and figureAt and scaled both use that point as
// the anchor. horizon is where the sky ends and iceLine starts; the ice runs down to 100.
constexpr qreal ground = 92;    // where the skates stand

using F = Family;
using S = Scene;

// One row per icon 0..62: the play it shows, its colour family, and whether it
// goes towards the left-hand goal.
constexpr std::array<Design, 63> iconDesigns{{
    {S::Backhand, F::Shot, true},           // 0 BS
    {S::Breakaway, F::PassRush, true},      // 1 BRKleft
    {S::Breakaway, F::PassRush, false},     // 2 BRKright
    {S::Check, F::Defence, true},           // 3 CHKleft
    {S::Check, F::Defence, false},          // 4 CHKright
    {S::Deflection, F::Goal, false},        // 5 DSright
    {S::Deflection, F::Goal, true},         // 6 DSleft
    {S::DumpNeutral, F::PassRush, true},    // 7 DNleft
    {S::DumpNeutral, F::PassRush, false},   // 8 DNright
    {S::DumpOffensive, F::PassRush, true},  // 9 DOZleft
    {S::DumpOffensive, F::PassRush, false}, // 10 DOZright
    {S::FaceOff, F::Stoppage, false},       // 11 FO
    {S::HitPost, F::Shot, true},            // 12 HitPostleft
    {S::HitPost, F::Shot, false},           // 13 HitPostright
    {S::Icing, F::Stoppage, true},          // 14 IcingL
    {S::Intercept, F::Defence, false},      // 15 Intercptright
    {S::Intercept, F::Defence, true},       // 16 Intercptleft
    {S::MissPass, F::PassRush, false},      // 17 MPass
    {S::MissNet, F::Shot, false},           // 18 MNright
    {S::MissNet, F::Shot, true},            // 19 MNleft
    {S::NeutralCarry, F::PassRush, false},  // 20 NZright
    {S::NeutralCarry, F::PassRush, true},   // 21 NZleft
    {S::OffSide, F::Stoppage, false},       // 22 OS
    {S::OutOfRink, F::Stoppage, false},     // 23 OOR
    {S::OffensiveEntry, F::PassRush, false},// 24 OZright
    {S::OffensiveEntry, F::PassRush, true}, // 25 OZleft
    {S::Pass, F::PassRush, true},           // 26 PASSleft
    {S::Pass, F::PassRush, false},          // 27 PASSright
    {S::RefereePenalty, F::Penalty, false}, // 28 PTYright
    {S::RefereePenalty, F::Penalty, true},  // 29 PTYleft
    {S::PeriodClock, F::Period, false},     // 30 Period
    {S::PenaltyShot, F::Shot, false},       // 31 PSHOT
    {S::Recover, F::Defence, true},         // 32 RCVRleft
    {S::Recover, F::Defence, false},        // 33 RCVRright
    {S::Rebound, F::Shot, false},           // 34 RBDright
    {S::Rebound, F::Shot, true},            // 35 RBDleft
    {S::Save, F::Defence, true},            // 36 SAVEleft
    {S::Save, F::Defence, false},           // 37 SAVEright
    {S::Scores, F::Goal, false},            // 38 SCRSright
    {S::Scores, F::Goal, true},             // 39 SCRSleft
    {S::Goalie, F::Defence, false},         // 40 GoalieRight
    {S::Goalie, F::Defence, true},          // 41 GoalieLeft
    {S::TwoLinePass, F::Stoppage, true},    // 42 2LPleft
    {S::TwoLinePass, F::Stoppage, false},   // 43 2LPright
    {S::WrapAround, F::Shot, false},        // 44 WAright
    {S::WrapAround, F::Shot, true},         // 45 WAleft
    {S::WristShot, F::Shot, false},         // 46 WSright
    {S::WristShot, F::Shot, true},          // 47 WSleft
    {S::NoGo, F::Penalty, false},           // 48 NoGo
    {S::NoGoAlternate, F::Penalty, false},  // 49 NoGo2
    {S::WristShotZone, F::Shot, true},      // 50 WSZleft
    {S::WristShotZone, F::Shot, false},     // 51 WSZright
    {S::LineUp, F::Neutral, false},         // 52 StkUpRght
    {S::Scorer, F::Goal, true},             // 53 ScrsStkL
    {S::Scorer, F::Goal, false},            // 54 ScrsStkR
    {S::LineUp, F::Neutral, true},          // 55 StkUpLeft
    {S::OutOfRink, F::Stoppage, true},      // 56 OORleft
    {S::Backhand, F::Shot, false},          // 57 BSright
    {S::Icing, F::Stoppage, false},         // 58 IcingR
    {S::Checker, F::Defence, true},         // 59 CHKERleft
    {S::Checker, F::Defence, false},        // 60 CHKERright
    {S::SlapShot, F::Shot, false},          // 61 SLAPright
    {S::SlapShot, F::Shot, true},           // 62 SSLft
}};

// Card kinds 1..33 in the order of the card lists.
constexpr std::array<Design, 33> cardDesigns{{
    {S::Backhand, F::Shot, false},          // BS
    {S::Breakaway, F::PassRush, false},     // BRK
    {S::Check, F::Defence, false},          // CHK
    {S::Deflection, F::Goal, false},        // DS
    {S::DumpNeutral, F::PassRush, false},   // DNZ
    {S::DumpOffensive, F::PassRush, false}, // DOZ
    {S::FaceOff, F::Stoppage, false},       // FO
    {S::HitPost, F::Shot, false},           // HP
    {S::Icing, F::Stoppage, false},         // ICG
    {S::Intercept, F::Defence, false},      // ITCP
    {S::MissNet, F::Shot, false},           // MN
    {S::MissPass, F::PassRush, false},      // MP
    {S::NeutralCarry, F::PassRush, false},  // NZ
    {S::OffensiveEntry, F::PassRush, false},// OZ
    {S::OffSide, F::Stoppage, false},       // OS
    {S::OutOfRink, F::Stoppage, false},     // OOR
    {S::Pass, F::PassRush, false},          // PSS
    {S::PenaltyShot, F::Shot, false},       // PST
    {S::CrossCheck, F::Penalty, false},     // PTYCC
    {S::Elbowing, F::Penalty, false},       // PTYELB
    {S::Hooking, F::Penalty, false},        // PTYHK
    {S::Interference, F::Penalty, false},   // PTYINT
    {S::Roughing, F::Penalty, false},       // PTYRGH
    {S::Tripping, F::Penalty, false},       // PTYTRP
    {S::PeriodClock, F::Period, false},     // PRD
    {S::Rebound, F::Shot, false},           // RBD
    {S::Recover, F::Defence, false},        // RCVR
    {S::Save, F::Defence, false},           // SVE
    {S::Scores, F::Goal, false},            // SCRS
    {S::SlapShot, F::Shot, false},          // SLP
    {S::TwoLinePass, F::Stoppage, false},   // TLP
    {S::WrapAround, F::Shot, false},        // WA
    {S::WristShot, F::Shot, false},         // WS
}};

// ---- staging helpers --------------------------------------------------------

// Draws `body` with the figure's feet (50, 92) put at `foot`, scaled, and
// turned round when `facingLeft`.
template <class Body>
void figureAt(QPainter& p, QPointF foot, qreal scale, bool facingLeft, Body&& body) {
    // The order matters. The painter translates to the foot, then scales, negating x when facing
    // left so the mirror turns round the foot, then shifts the pose's (50, ground) to the origin.
    // With foot (38, 92) and scale 0.8, pose point (82, 82) lands at (63.6, 84). Save and restore
    // let body change painter state freely.
    p.save();
    p.translate(foot);
    p.scale(facingLeft ? -scale : scale, scale);
    p.translate(-50, -ground);
    body();
    p.restore();
}

// Starts from the team kit in the family colour. Penalty dresses the offender in yellow with a
// charcoal helmet and trim, and Goal gives the scorer an orange jersey.
Kit kitOf(Family f) {
    Kit k = teamKit(familyColour(f));
    if (f == Family::Penalty) {
        // The offender in the yellow of the penalty band, trimmed in the card's charcoal.
        k.jersey = QColor(0xff, 0xc9, 0x2b);
        k.helmet = QColor(0x2b, 0x30, 0x36);
        k.trim = QColor(0x34, 0x3a, 0x40);
    }
    if (f == Family::Goal) k.jersey = QColor(0xe0, 0x8e, 0x00);
    return k;
}
// Kit in palette::opponent with a pale trim, used for the other team's skaters and goalies and for
// the NoGo figure.
Kit opponentKit() {
    Kit k = teamKit(palette::opponent);
    k.trim = QColor(0xe9, 0xec, 0xef);
    return k;
}

// Gives where a pose point lands under figureAt, leaving out the mirror, so pucks and arrows can
// be attached to blades and gloves. scaled({87, 88}, {46, 92}, 0.9) gives (79.3, 88.4).
QPointF scaled(QPointF poseAt, QPointF foot, qreal scale) {
    return foot + (poseAt - QPointF(50, ground)) * scale;
}

// A line painted across the ice: slanted, as seen from the stands.
void iceLine(QPainter& p, qreal x, const QColor& colour, qreal width = 3.2) {
    // A quadrilateral from the horizon down to y 100 that leans left and is 30% wider at the
    // bottom. With x 60 and width 3.2 it spans 63..66.2 at the top and 55..59.16 at the bottom.
    QPainterPath band;
    band.moveTo(x + 3, horizon);
    band.lineTo(x + 3 + width, horizon);
    band.lineTo(x - 5 + width * 1.3, 100);
    band.lineTo(x - 5, 100);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(band);
}

// Covers a rectangle 2 units beyond the 0..100 square on each side, so antialiased edges never
// show at the clip. The normal frame fades the family's light tint into palette::sky; the
// alternate frame uses the highlight colour, lighter towards the boards.
void backdrop(QPainter& p, Family family, bool alternate) {
    QLinearGradient sky(QPointF(0, 0), QPointF(0, horizon));
    const QColor tint = alternate ? palette::highlight : familyLight(family);
    sky.setColorAt(0, alternate ? tint : tint.lighter(108));
    sky.setColorAt(1, alternate ? tint.lighter(125) : palette::sky);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(QRectF(-2, -2, 104, horizon + 2));
    // Boards: a white band with its kick plate.
    p.setBrush(palette::paper);
    // The boards are a white band 7 high ending at the horizon, with its lower 2.2 overpainted
    // yellow as the kick plate.
    p.drawRect(QRectF(-2, horizon - 7, 104, 7));
    p.setBrush(QColor(0xf0, 0xc4, 0x19));
    p.drawRect(QRectF(-2, horizon - 2.2, 104, 2.2));
    QLinearGradient iceFill(QPointF(0, horizon), QPointF(0, 100));
    iceFill.setColorAt(0, palette::iceShade);
    iceFill.setColorAt(1, palette::ice);
    p.setBrush(iceFill);
    // Ice runs from the horizon to 102, shading from iceShade at the boards to ice at the front.
    p.drawRect(QRectF(-2, horizon, 104, 34));
}

void flyingPuck(QPainter& p, QPointF at, QPointF from, qreal scale = 1.0) {
    // Motion lines follow at − from, the direction of travel, and are drawn before the puck so it
    // lies on top. Their sizes follow scale.
    motionLines(p, at, at - from, 8 * scale, 2.6 * scale);
    puck(p, at, scale);
}

// ---- the scenes -------------------------------------------------------------

void drawPenaltyMark(QPainter& p, QPointF c) {
    // A small referee's armband flag: yellow with a black bar, the mark of a call.
    QPainterPath flag;
    flag.addRoundedRect(QRectF(c.x() - 7, c.y() - 5, 14, 10), 2, 2);
    shape(p, flag, QColor(0xff, 0xd4, 0x3b));
    p.setPen(QPen(palette::ink, 2.2));
    p.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
}

// Draws one scene's figures and props in the unmirrored layout; scene() has already applied any
// mirror, so every left and right here flips together. kit dresses the acting player, other the
// opponents, and accent colours the arrows and rings. Later draws cover earlier ones, so each case
// draws its nets and ice lines before the figures.
void drawContent(QPainter& p, Scene s, Family fam, bool alt) {
    const Kit kit = kitOf(fam);
    const Kit other = opponentKit();
    const QColor accent = familyColour(fam);
    const qreal a = alt ? 1.0 : 0.0; // second frame offset

    switch (s) {
    case S::Backhand: {
        netSide(p, {84, ground}, 24);
        figureAt(p, {38, ground}, 0.8, false, [&] { skater(p, pose(PoseName::Backhand), kit); });
        const QPointF from = scaled({82, 82}, {38, ground}, 0.8);
        const QPointF at = alt ? QPointF(80, 74) : QPointF(70, 78);
        flyingPuck(p, at, from);
        break;
    }
    case S::Breakaway: {
        // The carrier moves from x 46 to 51 on the second frame. The puck hangs on his blade
        // through scaled, using the same foot and scale.
        const qreal x = 46 + 5 * a;
        figureAt(p, {x, ground}, 0.9, false, [&] { skater(p, pose(PoseName::Carry), kit); });
        motionLines(p, QPointF(x - 28, 50), QPointF(1, 0), 14, 7);
        puck(p, scaled({87, 88}, {x, ground}, 0.9));
        arrow(p, {QPointF(62 + 4 * a, 14), QPointF(92, 14)}, accent, 4);
        break;
    }
    case S::Check:
    case S::Checker: {
        const bool down = s == S::Checker;
        // Both variants put a falling opponent facing left at 78. Checker lays him further over,
        // −62 or −76 against Check's −18 or −32, and moves the starburst down to match.
        figureAt(p, {78, ground}, 0.8, true, [&] {
            if (down) fallingSkater(p, other, -(62 + 14 * a));
            else fallingSkater(p, other, -(18 + 14 * a));
        });
        figureAt(p, {down ? 40.0 : 36.0, ground}, 0.85, false, [&] { skater(p, pose(PoseName::Check), kit); });
        starburst(p, down ? QPointF(64, 56) : QPointF(60, 47), 7 + 3 * a, palette::highlight);
        break;
    }
    case S::Deflection: {
        netSide(p, {80, ground}, 26, 0.6 + 0.4 * a);
        figureAt(p, {56, ground}, 0.72, false, [&] { skater(p, pose(PoseName::Reach), kit); });
        const QPointF blade = scaled({98, 88}, {56, ground}, 0.72);
        // The incoming shot runs from the left edge to just short of the blade. The redirected
        // puck then goes from the blade to the net, ending 4 units higher on the second frame.
        arrow(p, {QPointF(6, 58), blade + QPointF(-1, -3)}, palette::inkSoft, 2.2, true);
        arrow(p, {blade + QPointF(1, -2), QPointF(88, 80 - 4 * a)}, accent, 3);
        starburst(p, blade + QPointF(0, -3), 4, palette::highlight);
        goalLamp(p, QRectF(72, 2, 24, 24), alt ? 2 : 1);
        break;
    }
    case S::DumpNeutral:
    case S::DumpOffensive: {
        const bool offensive = s == S::DumpOffensive;
        // The offensive dump shows the blue line at 60 and a far net; the neutral dump shows the
        // blue line at 48 and the red line at 70.
        if (offensive) {
            iceLine(p, 60, palette::blueLine);
            netSide(p, {90, ground}, 13);
        } else {
            iceLine(p, 48, palette::blueLine, 2.4);
            iceLine(p, 70, palette::redLine);
        }
        figureAt(p, {22, ground}, 0.62, false, [&] { skater(p, pose(PoseName::SlapFollow), kit); });
        const QPointF start = scaled({92, 30}, {22, ground}, 0.62);
        curvedArrow(p, start, QPointF(62, 2), QPointF(offensive ? 84 : 90, 84), accent, 3, true);
        puck(p, alt ? QPointF(72, 22) : QPointF(50, 18), 0.9);
        break;
    }
    case S::FaceOff: {
        figureAt(p, {30, ground}, 0.72, false, [&] { skater(p, pose(PoseName::Crouch), kit); });
        figureAt(p, {70, ground}, 0.72, true, [&] { skater(p, pose(PoseName::Crouch), other); });
        // The dot and the dropping puck.
        p.setPen(Qt::NoPen);
        p.setBrush(palette::redLine);
        p.drawEllipse(QPointF(50, 93), 7, 2.6);
        // The puck falls from y 62 to 86, just above the dot at 93. Only the first frame adds the
        // two short lines showing the drop.
        const QPointF drop(50, alt ? 86 : 62);
        puck(p, drop, 0.9);
        if (!alt) {
            p.setPen(QPen(palette::inkSoft, 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(47, 52), QPointF(47, 57));
            p.drawLine(QPointF(53, 52), QPointF(53, 57));
        }
        whistle(p, QPointF(50, 20), 8);
        break;
    }
    case S::HitPost: {
        netSide(p, {72, ground}, 30);
        figureAt(p, {20, ground}, 0.58, false, [&] { skater(p, pose(PoseName::WristFlick), kit); });
        const QPointF post(72, 72);
        arrow(p, {scaled({84, 79}, {20, ground}, 0.58), post + QPointF(-2, 1)}, palette::inkSoft, 2.2, true);
        starburst(p, post, 6 + 2 * a, palette::highlight);
        curvedArrow(p, post + QPointF(-3, -3), QPointF(60, 50), QPointF(50 - 6 * a, 56), accent, 3);
        puck(p, post + QPointF(-4, 0), 0.85);
        break;
    }
    case S::Icing: {
        iceLine(p, 44, palette::redLine, 3.6);
        iceLine(p, 86, palette::redLine, 1.8);
        figureAt(p, {14, ground}, 0.52, false, [&] { skater(p, pose(PoseName::SlapFollow), kit); });
        arrow(p, {QPointF(24, 88), QPointF(96, 88)}, accent, 3.2, true);
        flyingPuck(p, alt ? QPointF(88, 82) : QPointF(64, 82), QPointF(30, 82));
        whistle(p, QPointF(62, 22), 10);
        break;
    }
    case S::Intercept: {
        figureAt(p, {36, ground}, 0.85, false, [&] { skater(p, pose(PoseName::Reach), kit); });
        const QPointF blade = scaled({100, 88}, {36, ground}, 0.85);
        arrow(p, {QPointF(102, 70), blade + QPointF(4, -3)}, palette::inkSoft, 2.2, true);
        puck(p, blade + QPointF(alt ? -2 : 2, -1));
        starburst(p, blade + QPointF(6, -6), 4 + 2 * a, palette::highlight);
        break;
    }
    case S::MissPass: {
        figureAt(p, {78, ground}, 0.62, true, [&] { skater(p, pose(PoseName::Stand), kit); });
        figureAt(p, {24, ground}, 0.66, false, [&] { skater(p, pose(PoseName::PassSweep), kit); });
        const QPointF from = scaled({92, 86}, {24, ground}, 0.66);
        // The pass curves up past the receiver standing at 78 to (90, 40), and the cross marks the
        // miss.
        curvedArrow(p, from, QPointF(60, 70), QPointF(90, 40), accent, 3, true);
        puck(p, alt ? QPointF(84, 46) : QPointF(68, 60), 0.85);
        crossMark(p, QPointF(90, 20), 5, palette::redLine);
        break;
    }
    case S::MissNet: {
        netSide(p, {80, ground}, 26);
        figureAt(p, {24, ground}, 0.64, false, [&] { skater(p, pose(PoseName::WristFlick), kit); });
        const QPointF from = scaled({86, 78}, {24, ground}, 0.64);
        curvedArrow(p, from, QPointF(62, 48), QPointF(98, 50), accent, 3, true);
        puck(p, alt ? QPointF(92, 50) : QPointF(70, 56), 0.85);
        crossMark(p, QPointF(86, 30), 5, palette::redLine);
        break;
    }
    case S::NeutralCarry: {
        iceLine(p, 14, palette::blueLine);
        iceLine(p, 56, palette::redLine);
        iceLine(p, 94, palette::blueLine);
        const qreal x = 44 + 5 * a;
        figureAt(p, {x, ground}, 0.85, false, [&] { skater(p, pose(PoseName::Carry), kit); });
        puck(p, scaled({87, 88}, {x, ground}, 0.85));
        arrow(p, {QPointF(60, 13), QPointF(92, 13)}, accent, 4);
        break;
    }
    case S::OffSide: {
        iceLine(p, 46, palette::blueLine, 4);
        figureAt(p, {70 + 4 * a, ground}, 0.78, false, [&] { skater(p, pose(PoseName::Glide), kit); });
        puck(p, QPointF(28, 90));
        crossMark(p, QPointF(50, 18), 6, palette::redLine);
        whistle(p, QPointF(18, 20), 9);
        break;
    }
    case S::OutOfRink: {
        // Boards and glass on the right; the puck leaves over them.
        // The stands beyond, the glass on its frame, the boards below.
        p.setPen(Qt::NoPen);
        // Stands, glass and boards are drawn here rather than in backdrop, so scene()'s mirror
        // moves them to the left edge for the mirrored row (icon 56).
        p.setBrush(QColor(0x3b, 0x45, 0x57));
        p.drawRect(QRectF(82, -2, 22, 104));
        QPainterPath glass;
        // The glass runs from 26 down to 4 above the horizon (38 high) and overlaps the top of the
        // boards, which start at horizon − 5, by 1.
        glass.addRect(QRectF(78, 26, 8, horizon - 4 - 26));
        shape(p, glass, QColor(205, 230, 245, 200), outline * 0.8);
        QPainterPath boards;
        boards.addRect(QRectF(76, horizon - 5, 12, 40));
        shape(p, boards, palette::paper);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xc4, 0x19));
        p.drawRect(QRectF(76.8, horizon + 16, 10.4, 3));
        figureAt(p, {26, ground}, 0.6, false, [&] { skater(p, pose(PoseName::SlapFollow), kit); });
        const QPointF from = scaled({92, 30}, {26, ground}, 0.6);
        curvedArrow(p, from, QPointF(70, -8), QPointF(98, 12), accent, 3, true);
        flyingPuck(p, alt ? QPointF(94, 10) : QPointF(70, 8), QPointF(52, 14), 0.85);
        whistle(p, QPointF(22, 22), 9);
        break;
    }
    case S::OffensiveEntry: {
        iceLine(p, 30, palette::blueLine, 4);
        netSide(p, {90, ground}, 14);
        const qreal x = 52 + 5 * a;
        figureAt(p, {x, ground}, 0.8, false, [&] { skater(p, pose(PoseName::Carry), kit); });
        puck(p, scaled({87, 88}, {x, ground}, 0.8));
        arrow(p, {QPointF(20, 13), QPointF(56, 13)}, accent, 4);
        break;
    }
    case S::Pass: {
        figureAt(p, {80, ground}, 0.64, true, [&] { skater(p, pose(PoseName::Stand), kit); });
        figureAt(p, {24, ground}, 0.68, false, [&] { skater(p, pose(PoseName::PassSweep), kit); });
        const QPointF from = scaled({96, 87}, {24, ground}, 0.68);
        const QPointF to = scaled({71, 89}, {80, ground}, 0.64) + QPointF(-3, 0);
        // The arrow runs level, 4 above the blade, and stops 4 short of the receiver's point; the
        // puck travels just below it, from x 50 to 64.
        arrow(p, {from + QPointF(2, -4), QPointF(to.x() - 4, from.y() - 4)}, accent, 2.6, true);
        flyingPuck(p, QPointF(alt ? 64 : 50, from.y() + 1), from);
        break;
    }
    case S::RefereePenalty: {
        figureAt(p, {50, ground}, 0.95, false, [&] { referee(p, RefereeSignal::Penalty, a); });
        drawPenaltyMark(p, QPointF(80, 22));
        break;
    }
    case S::PeriodClock: {
        // A stopwatch: the period card and the blank marker of the options panel.
        const QPointF c(50, 52 + 0);
        QPainterPath crown;
        crown.addRoundedRect(QRectF(45, 12, 10, 8), 2, 2);
        shape(p, crown, palette::steel);
        limb(p, QPointF(50, 20), QPointF(50, 24), 4, palette::steel);
        limb(p, QPointF(70, 26), QPointF(74, 22), 4, palette::steel);
        disc(p, c, 30, accent, outline * 1.4);
        disc(p, c, 24, palette::paper, outline);
        p.setPen(QPen(palette::ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        // Twelve ticks, one every 30° clockwise from 12 o'clock; −cos is used for y because y
        // grows downward. Every third tick starts at radius 18 instead of 20.5, so the quarter
        // marks are longer.
        for (int i = 0; i < 12; ++i) {
            const qreal ang = i * M_PI / 6;
            const qreal r1 = i % 3 == 0 ? 18 : 20.5;
            p.drawLine(c + QPointF(std::sin(ang) * r1, -std::cos(ang) * r1),
                       c + QPointF(std::sin(ang) * 22.5, -std::cos(ang) * 22.5));
        }
        // The period's time, as a sector running down.
        QPainterPath sector;
        sector.moveTo(c);
        // The sector starts at 12 o'clock and sweeps clockwise: 240° on the first frame and 120°
        // on the second, so the remaining time shrinks.
        sector.arcTo(QRectF(c.x() - 16, c.y() - 16, 32, 32), 90, alt ? -120 : -240);
        sector.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(familyLight(fam));
        p.drawPath(sector);
        limb(p, c, c + QPointF(0, -17), 2.4, palette::ink);
        disc(p, c, 2.6, palette::redLine, outline * 0.7);
        break;
    }
    case S::PenaltyShot: {
        netSide(p, {86, ground}, 24);
        figureAt(p, {78, ground}, 0.62, true, [&] { goalie(p, other, GoalieAction::Stance); });
        const qreal x = 30 + 6 * a;
        figureAt(p, {x, ground}, 0.7, false, [&] { skater(p, pose(PoseName::Carry), kit); });
        puck(p, scaled({87, 88}, {x, ground}, 0.7));
        p.setPen(Qt::NoPen);
        p.setBrush(palette::redLine);
        p.drawEllipse(QPointF(56, 95), 4, 1.6);
        break;
    }
    case S::Recover: {
        figureAt(p, {40, ground}, 0.85, false, [&] { skater(p, pose(PoseName::Reach), kit); });
        const QPointF loose = alt ? QPointF(84, 89) : QPointF(90, 87);
        puck(p, loose);
        // A turning arrow over the loose puck: it changes hands.
        const QRectF ring(74, 30, 22, 22);
        p.setPen(QPen(accent, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc takes sixteenths of a degree. The arc starts at 120° and sweeps 280°
        // anticlockwise to 400°, that is 40°, where the tip is then computed at radius 11, half
        // the ring's 22 (−sin because y grows downward).
        p.drawArc(ring, 120 * 16, 280 * 16);
        const qreal end = qDegreesToRadians(40.0);
        const QPointF tip = ring.center() + QPointF(std::cos(end) * 11, -std::sin(end) * 11);
        arrow(p, {tip + QPointF(-4, -5), tip + QPointF(-1, 1)}, accent, 3.2);
        break;
    }
    case S::Rebound: {
        netSide(p, {88, ground}, 22);
        figureAt(p, {78, ground}, 0.66, true, [&] { goalie(p, other, GoalieAction::Kick); });
        figureAt(p, {20, ground}, 0.58, false, [&] { skater(p, pose(PoseName::Stand), kit); });
        // Where the puck comes off the goalie's kick: it flies back out towards the shooter, from
        // (50, 62) on the first frame to (38, 70) on the second.
        const QPointF pad = QPointF(62, 84);
        starburst(p, pad, 5, palette::highlight);
        curvedArrow(p, pad + QPointF(-2, -3), QPointF(48, 54), QPointF(34, 76), accent, 3);
        flyingPuck(p, alt ? QPointF(38, 70) : QPointF(50, 62), pad, 0.85);
        break;
    }
    case S::Save: {
        netSide(p, {78, ground}, 26);
        figureAt(p, {54, ground}, 0.92, false, [&] { goalie(p, kit, GoalieAction::Glove); });
        // The glove point of this goalie placement. Motion lines arrive from the right, starting
        // 12 units away, then 8 on the second frame.
        const QPointF glove = scaled({47, 21}, {54, ground}, 0.92);
        motionLines(p, glove + QPointF(alt ? 8 : 12, 0), QPointF(-1, 0.2), 10, 3);
        starburst(p, glove + QPointF(-9, -8), 4 + 2 * a, palette::highlight);
        break;
    }
    case S::Scores: {
        netSide(p, {60, ground}, 34, 1.0);
        puck(p, QPointF(80, 80), 0.9);
        figureAt(p, {22, ground}, 0.66, false, [&] { skater(p, pose(PoseName::StickUp), kit); });
        goalLamp(p, QRectF(62, 0, 32, 32), alt ? 4 : 1);
        break;
    }
    case S::Goalie: {
        netSide(p, {70, ground}, 28);
        figureAt(p, {48, ground}, 0.92, false,
                 [&] { goalie(p, kit, alt ? GoalieAction::Kick : GoalieAction::Stance); });
        break;
    }
    case S::TwoLinePass: {
        iceLine(p, 30, palette::blueLine, 3.6);
        iceLine(p, 62, palette::redLine, 3.6);
        figureAt(p, {12, ground}, 0.52, false, [&] { skater(p, pose(PoseName::PassSweep), kit); });
        arrow(p, {QPointF(24, 88), QPointF(96, 88)}, accent, 3, true);
        flyingPuck(p, alt ? QPointF(84, 83) : QPointF(48, 83), QPointF(24, 83), 0.9);
        crossMark(p, QPointF(62, 34), 7, palette::redLine);
        break;
    }
    case S::WrapAround: {
        netSide(p, {44, ground}, 26);
        figureAt(p, {78, ground}, 0.66, true, [&] { skater(p, pose(PoseName::Carry), kit); });
        // Around the back of the net and in at the near post.
        QPainterPath path(QPointF(96, 80));
        // A dotted path from the right, up round the net at 44 and down to (34, 66), where a solid
        // curved arrow tucks the puck in at the near post.
        path.cubicTo(QPointF(92, 56), QPointF(52, 50), QPointF(34, 66));
        QPen pen(accent, 3, Qt::DotLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        curvedArrow(p, QPointF(34, 66), QPointF(28, 78), QPointF(42, 84), accent, 3);
        puck(p, alt ? QPointF(40, 86) : scaled({87, 88}, {78, ground}, 0.66) + QPointF(-26, 0), 0.85);
        break;
    }
    case S::WristShot:
    case S::WristShotZone: {
        if (s == S::WristShotZone) iceLine(p, 14, palette::blueLine, 3.4);
        netSide(p, {92, ground}, 22);
        figureAt(p, {40, ground}, 0.84, false, [&] { skater(p, pose(PoseName::WristFlick), kit); });
        const QPointF from = scaled({90, 78}, {40, ground}, 0.84);
        // The zone variant adds a blue line at 14 and shoots higher: (82, 64) then (90, 60),
        // against (84, 72) then (92, 70).
        const QPointF at = s == S::WristShotZone ? QPointF(alt ? 90 : 82, alt ? 60 : 64)
                                                 : QPointF(alt ? 92 : 84, alt ? 70 : 72);
        flyingPuck(p, at, from);
        break;
    }
    case S::NoGo:
    case S::NoGoAlternate: {
        // XOR of the variant and the frame. NoGo shows a red ring with a white bar first and a
        // yellow ring with a red bar when alternate; NoGoAlternate does the reverse, so the two
        // blink out of step.
        const bool second = (s == S::NoGoAlternate) != alt;
        figureAt(p, {50, ground}, 0.82, false, [&] { skater(p, pose(PoseName::Stand), opponentKit()); });
        const QPointF c(50, 50);
        const QColor ring = second ? QColor(0xff, 0xd4, 0x3b) : palette::redLine;
        const QColor bar = second ? palette::redLine : palette::paper;
        QPainterPath sign;
        sign.addEllipse(c, 30, 30);
        QPainterPath hole;
        hole.addEllipse(c, 22, 22);
        // The ring is 8 wide, made by subtracting the inner circle. The slash, 46 long and turned
        // −45° about the centre, reaches 23 either way, so its ends sit inside the ring.
        shape(p, sign.subtracted(hole), ring, outline * 1.2);
        p.save();
        p.translate(c);
        p.rotate(-45);
        QPainterPath slash;
        slash.addRect(QRectF(-23, -4.5, 46, 9));
        shape(p, slash, ring, outline * 1.2);
        p.setPen(QPen(bar, 2));
        p.drawLine(QPointF(-16, 0), QPointF(16, 0));
        p.restore();
        break;
    }
    case S::LineUp: {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::redLine);
        p.drawEllipse(QPointF(50, 94), 12, 3.2);
        figureAt(p, {46, ground}, 0.9, false,
                 [&] { skater(p, pose(alt ? PoseName::StickUp : PoseName::Stand), kit); });
        break;
    }
    case S::Scorer: {
        figureAt(p, {42, ground}, 0.9, false, [&] {
            // up is a local copy of the StickUp pose, so changing its fields for the second frame
            // affects only this drawing.
            Pose up = pose(PoseName::StickUp);
            if (alt) {
                // The stick thrown back over the shoulder.
                up.topHand = QPointF(62, 16);
                up.heel = QPointF(36, 2);
                up.lowerHandAt = 0.22;
                up.bladeDirection = -1;
            }
            skater(p, up, kit);
        });
        starburst(p, QPointF(alt ? 80 : 20, 20), 5, palette::highlight);
        break;
    }
    case S::SlapShot: {
        netSide(p, {92, ground}, 20);
        figureAt(p, {44, ground}, 0.84, false,
                 [&] { skater(p, pose(alt ? PoseName::SlapFollow : PoseName::SlapWindUp), kit); });
        if (alt) flyingPuck(p, QPointF(86, 82), QPointF(60, 86));
        else puck(p, scaled({60, 89}, {44, ground}, 0.84));
        break;
    }
    case S::CrossCheck: {
        figureAt(p, {76, ground}, 0.78, true, [&] { fallingSkater(p, other, -(24 + 10 * a)); });
        figureAt(p, {38, ground}, 0.85, false, [&] {
            // Starts from the Check pose and raises both hands and the heel to roughly level near
            // y 38, so the stick is held across the body.
            Pose cc = pose(PoseName::Check);
            cc.topHand = QPointF(58, 40);
            cc.heel = QPointF(92, 37);
            cc.frontHand = QPointF(78, 38);
            cc.bladeDirection = 0.4;
            cc.elbowBend = 2;
            skater(p, cc, kit);
        });
        starburst(p, QPointF(68, 36), 5 + 2 * a, palette::highlight);
        break;
    }
    case S::Elbowing: {
        figureAt(p, {76, ground}, 0.78, true, [&] { fallingSkater(p, other, -(16 + 12 * a)); });
        figureAt(p, {40, ground}, 0.85, false, [&] { skater(p, pose(PoseName::Elbow), kit); });
        starburst(p, QPointF(66, 30), 5 + 2 * a, palette::highlight);
        break;
    }
    case S::Hooking: {
        figureAt(p, {76, ground}, 0.72, false, [&] { skater(p, pose(PoseName::Carry), other); });
        figureAt(p, {34, ground}, 0.78, false, [&] { skater(p, pose(PoseName::Hook), kit); });
        puck(p, scaled({87, 88}, {76, ground}, 0.72));
        starburst(p, QPointF(66, 48), 4 + 2 * a, palette::highlight);
        break;
    }
    case S::Interference: {
        figureAt(p, {70, ground}, 0.76, true, [&] { skater(p, pose(PoseName::Glide), other); });
        figureAt(p, {40, ground}, 0.84, false, [&] { skater(p, pose(PoseName::Block), kit); });
        puck(p, QPointF(alt ? 10 : 14, 90));
        crossMark(p, QPointF(14, 74), 3.5, palette::redLine);
        starburst(p, QPointF(62, 44), 4 + 2 * a, palette::highlight);
        break;
    }
    case S::Roughing: {
        figureAt(p, {70, ground}, 0.8, true, [&] {
            Pose punch = pose(PoseName::Punch);
            skater(p, punch, other);
        });
        figureAt(p, {34, ground}, 0.84, false, [&] { skater(p, pose(PoseName::Punch), kit); });
        starburst(p, QPointF(52, 36), 6 + 2 * a, palette::highlight);
        break;
    }
    case S::Tripping: {
        // Unlike the other falls, this opponent is not turned round and gets a positive angle: 38,
        // then 52.
        figureAt(p, {78, ground}, 0.74, false, [&] { fallingSkater(p, other, 38 + 14 * a); });
        figureAt(p, {32, ground}, 0.78, false, [&] { skater(p, pose(PoseName::Reach), kit); });
        starburst(p, QPointF(70, 86), 4 + 2 * a, palette::highlight);
        break;
    }
    }
}

} // namespace

Design iconDesign(int n) {
    // Any number outside 0..62 falls back to the unmirrored period stopwatch, so −1 and 63 both
    // draw it.
    if (n < 0 || n >= static_cast<int>(iconDesigns.size())) return {S::PeriodClock, F::Period, false};
    return iconDesigns[static_cast<std::size_t>(n)];
}

Design cardDesign(int kind) {
    // Kinds are 1-based: kind 1 is the first row (Backhand) and 33 the last (WristShot); 0 or 34
    // fall back to the stopwatch.
    if (kind < 1 || kind > static_cast<int>(cardDesigns.size())) return {S::PeriodClock, F::Period, false};
    return cardDesigns[static_cast<std::size_t>(kind - 1)];
}

void scene(QPainter& p, const QRectF& box, const Design& d, bool alternate) {
    p.save();
    mapUnitBox(p, box);
    // Clips to the 0..100 square; backdrop overhangs it by 2 on every side, and figures that reach
    // out are cut here.
    p.setClipRect(QRectF(0, 0, 100, 100), Qt::IntersectClip);
    // The backdrop is drawn before the mirror; its bands span the full width, so mirroring would
    // not change it.
    backdrop(p, d.family, alternate);
    if (d.mirrored) {
        // Maps x to 100 − x: a skater with feet at 38 stands at 62.
        p.translate(100, 0);
        p.scale(-1, 1);
    }
    drawContent(p, d.scene, d.family, alternate);
    p.restore();
}

void icon(QPainter& p, const QRectF& box, int n, bool blink) {
    const Design d = iconDesign(n);
    p.save();
    mapUnitBox(p, box);
    // The badge is inset 2 units. The scene fills the whole square but is clipped to the badge's
    // rounded corners.
    const QRectF badge(2, 2, 96, 96);
    QPainterPath clip;
    clip.addRoundedRect(badge, 14, 14);
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    scene(p, QRectF(0, 0, 100, 100), d, blink);
    // Restoring here drops the badge clip, so the two border strokes are not cut in half.
    p.restore();
    p.setBrush(Qt::NoBrush);
    // A family-coloured inner border 3.6 wide, or a wider orange one of 5 while blinking. It is
    // inset 1.2 inside the ink outline drawn next.
    p.setPen(QPen(blink ? QColor(0xf5, 0x9f, 0x00) : familyColour(d.family), blink ? 5 : 3.6));
    p.drawRoundedRect(badge.adjusted(1.2, 1.2, -1.2, -1.2), 13, 13);
    p.setPen(QPen(palette::ink, outline));
    p.drawRoundedRect(badge, 14, 14);
    p.restore();
}

} // namespace rondor::qt::draw
