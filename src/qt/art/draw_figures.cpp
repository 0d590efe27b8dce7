/*
 * Draws the people and props of the pictures in the 100-unit figure box, with y growing downwards
 * and figures facing towards +x: skaters, goalie, referee, coach, nets and the goal lamp. pose()
 * returns a preset of joint points for each PoseName, and skater() draws any Pose from back to
 * front: far skate, leg and arm a shade darker, then the torso, the near leg, the stick, the near
 * arm and the head last. The optional Pose fields backElbow, frontHand and frontElbow replace
 * positions that skater otherwise derives with elbow() and along the stick. Every part is built
 * from the ink-edged limb, shape and disc helpers, so outlines match the cards' other marks.
 */
#include "qt/art/draw_figures.h"

#include <QLineF>
#include <QtMath>

#include <cmath>
#include <tuple>

namespace rondor::qt::draw {
namespace {

// Colour of skate boots and stick blades.
const QColor tape{0x20, 0x24, 0x2c};
const QColor netRed{0xd6, 0x28, 0x39};

// Linear interpolation: t = 0 gives a, t = 1 gives b, and 0.5 gives the midpoint.
QPointF along(QPointF a, QPointF b, qreal t) { return a + (b - a) * t; }

QPointF unit(QPointF v) {
    const qreal l = std::hypot(v.x(), v.y());
    // A zero vector stays zero, so coincident points give no offset instead of NaN.
    return l > 0 ? v / l : QPointF(0, 0);
}

// The elbow of an arm from shoulder to hand, dropped below the straight line.
QPointF elbow(QPointF shoulder, QPointF hand, qreal bend) {
    // The elbow is offset from the midpoint along the arm's normal, by `bend` units.
    const QPointF mid = along(shoulder, hand, 0.5);
    QPointF n = unit(QPointF(-(hand - shoulder).y(), (hand - shoulder).x()));
    // The normal is flipped to point down the screen; for a vertical arm it points towards -x.
    // Shoulder (55,36) and hand (54,46) give the normal (0.995, 0.0995), so a bend of 5 puts the
    // elbow at about (59.5, 41.5). A negative bend moves the elbow the other way.
    if (n.y() < 0 || (qFuzzyIsNull(n.y()) && n.x() > 0)) n = -n;
    return mid + n * bend;
}

void skate(QPainter& p, QPointF ankle) {
    // The blade runs 11 units along the ice, 4.6 below the ankle and starting 4.5 behind it.
    limb(p, QPointF(ankle.x() - 4.5, ankle.y() + 4.6), QPointF(ankle.x() + 6.5, ankle.y() + 4.6), 1.1,
         palette::steel);
    QPainterPath boot;
    boot.addRoundedRect(QRectF(ankle.x() - 3.6, ankle.y() - 2.6, 9.6, 5.8), 2.2, 2.2);
    // The boot is drawn after the blade, so it covers the blade's upper edge.
    shape(p, boot, tape);
}

void glove(QPainter& p, QPointF at) { disc(p, at, 3.3, palette::glove); }

void helmetHead(QPainter& p, QPointF c, const QColor& helmet) {
    // The skin disc sits slightly forward and down, so it shows through the helmet's cut-away
    // corner.
    disc(p, c + QPointF(0.8, 0.6), 6.2, palette::skin);
    QPainterPath ball;
    ball.addEllipse(c, 6.9, 6.9);
    QPainterPath cap;
    cap.moveTo(c + QPointF(-9, 9));
    cap.lineTo(c + QPointF(-9, -9));
    cap.lineTo(c + QPointF(9, -9));
    cap.lineTo(c + QPointF(9, -0.8));
    cap.lineTo(c + QPointF(1.2, -0.2));
    cap.lineTo(c + QPointF(-0.8, 9));
    cap.closeSubpath();
    // The shell is the head circle with its lower front quarter cut off by the polygon, whose
    // notch runs from (9, -0.8) to (-0.8, 9) around c, leaving the face open.
    shape(p, ball.intersected(cap), helmet);
    // Visor and eye.
    p.setPen(QPen(palette::ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(1.6, -0.6), c + QPointF(7.4, -0.4));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::ink);
    p.drawEllipse(c + QPointF(4.2, 1.6), 0.9, 0.9);
}

void stripe(QPainter& p, QPointF hip, QPointF shoulder, qreal at, const QColor& colour, qreal halfWidth) {
    // The band sits at fraction `at` of the way from hip to shoulder, runs across that line for 2
    // × halfWidth, and its flat caps end it exactly there.
    const QPointF c = along(hip, shoulder, at);
    const QPointF n = unit(QPointF(-(shoulder - hip).y(), (shoulder - hip).x()));
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - n * halfWidth, c + n * halfWidth);
}

// Joint order: head, shoulder, hip, front knee and ankle, back knee and ankle, top hand, stick
// heel; the tail arguments default to 0.4, 1 and 5.
Pose make(QPointF head, QPointF shoulder, QPointF hip, QPointF kf, QPointF af, QPointF kb, QPointF ab,
          QPointF topHand, QPointF heel, qreal lowerAt = 0.4, qreal blade = 1, qreal bend = 5) {
    Pose s;
    s.head = head;
    s.shoulder = shoulder;
    s.hip = hip;
    s.kneeFront = kf;
    s.ankleFront = af;
    s.kneeBack = kb;
    s.ankleBack = ab;
    s.topHand = topHand;
    s.heel = heel;
    s.lowerHandAt = lowerAt;
    s.bladeDirection = blade;
    s.elbowBend = bend;
    return s;
}

} // namespace

Pose pose(PoseName name) {
    switch (name) {
    case PoseName::Carry:
        // With lowerHandAt 0.4, the front hand sits 40% of the way from the top hand (54,46) to
        // the heel (79,87), at (64, 62.4).
        return make({61, 25}, {55, 36}, {45, 57}, {56, 70}, {57, 85}, {37, 71}, {25, 83}, {54, 46}, {79, 87}, 0.4);
    case PoseName::Glide:
        return make({55, 22}, {52, 33}, {46, 56}, {54, 71}, {55, 86}, {42, 71}, {37, 85}, {52, 45}, {72, 87}, 0.42);
    case PoseName::SlapWindUp:
        // The heel at (19,13) lifts the stick behind and above the head; a bend of 3 keeps the
        // arms nearly straight.
        return make({58, 27}, {53, 37}, {46, 58}, {58, 71}, {62, 86}, {37, 72}, {27, 84}, {49, 36}, {19, 13}, 0.22, 1,
                    3);
    case PoseName::SlapFollow:
        return make({63, 28}, {58, 38}, {47, 58}, {60, 70}, {64, 86}, {38, 72}, {27, 84}, {57, 43}, {88, 30}, 0.32, 1,
                    3);
    case PoseName::WristFlick:
        return make({62, 26}, {57, 37}, {46, 58}, {58, 70}, {61, 86}, {37, 72}, {26, 84}, {55, 45}, {84, 79}, 0.38);
    case PoseName::Backhand:
        // bladeDirection -1 points the blade towards -x, the backhand side.
        return make({59, 26}, {54, 37}, {45, 58}, {57, 70}, {59, 86}, {37, 72}, {26, 84}, {62, 44}, {74, 86}, 0.45, -1,
                    4);
    case PoseName::PassSweep:
        return make({62, 27}, {56, 37}, {45, 58}, {57, 70}, {59, 86}, {36, 72}, {24, 84}, {56, 46}, {86, 87}, 0.36);
    case PoseName::Check:
        return make({70, 33}, {62, 38}, {45, 57}, {58, 70}, {61, 86}, {35, 72}, {23, 84}, {60, 50}, {78, 86}, 0.5, 1,
                    3);
    case PoseName::Crouch:
        return make({65, 38}, {58, 45}, {43, 60}, {57, 71}, {56, 87}, {37, 75}, {31, 87}, {57, 55}, {77, 89}, 0.45, 1,
                    3);
    case PoseName::Reach:
        return make({65, 31}, {58, 39}, {42, 58}, {56, 71}, {62, 86}, {32, 72}, {20, 84}, {64, 47}, {95, 88}, 0.3, 1,
                    2);
    case PoseName::StickUp: {
        // Hands out in front of the helmet so the face stays seen.
        Pose s = make({49, 24}, {50, 35}, {48, 57}, {54, 72}, {56, 87}, {43, 72}, {39, 87}, {71, 21}, {88, 5}, 0.3, 1,
                      -2);
        return s;
    }
    case PoseName::Stand:
        return make({50, 23}, {50, 34}, {48, 57}, {53, 72}, {55, 87}, {44, 72}, {40, 87}, {55, 46}, {71, 89}, 0.45);
    case PoseName::Hook:
        return make({62, 29}, {57, 38}, {44, 58}, {56, 71}, {61, 86}, {35, 72}, {23, 84}, {60, 45}, {93, 58}, 0.32,
                    -1, 2);
    case PoseName::Elbow: {
        Pose s = make({64, 30}, {58, 39}, {45, 58}, {57, 71}, {60, 86}, {36, 72}, {25, 84}, {55, 50}, {72, 88}, 0.5);
        s.frontHand = QPointF(62, 34);
        s.frontElbow = QPointF(74, 30);
        return s;
    }
    case PoseName::Punch: {
        // With no stick, the heel is never read; frontHand is set because its default would be
        // derived from the heel.
        Pose s = make({60, 27}, {55, 37}, {45, 58}, {57, 71}, {60, 86}, {36, 72}, {25, 84}, {60, 29}, {0, 0});
        s.stick = false;
        s.frontHand = QPointF(79, 34);
        s.backElbow = QPointF(52, 46);
        return s;
    }
    case PoseName::Block: {
        Pose s = make({58, 25}, {54, 36}, {46, 57}, {56, 71}, {58, 86}, {38, 72}, {30, 85}, {53, 47}, {70, 88}, 0.45);
        s.frontHand = QPointF(74, 38);
        s.frontElbow = QPointF(64, 41);
        return s;
    }
    }
    // Reached only for a value outside the enumerators; the Carry joints are returned with the
    // default tail values.
    return make({61, 25}, {55, 36}, {45, 57}, {56, 70}, {57, 85}, {37, 71}, {25, 83}, {54, 46}, {79, 87});
}

Kit teamKit(const QColor& jersey) {
    Kit k;
    k.jersey = jersey;
    // darker(160) divides the colour's value by 1.6, so the helmet is a deeper shade of the
    // jersey.
    k.helmet = jersey.darker(160);
    return k;
}

void skater(QPainter& p, const Pose& s, const Kit& kit) {
    // Far-side limbs use a darker jersey, so they read as further away.
    const QColor back = kit.jersey.darker(118);
    // Far leg and far arm first, a shade darker.
    skate(p, s.ankleBack);
    limb(p, s.hip, s.kneeBack, 8.5, palette::pants.darker(115));
    limb(p, s.kneeBack, s.ankleBack, 6.5, back);

    const QPointF backHand = s.topHand;
    // A pose may fix the far elbow; otherwise it is bent from the shoulder–hand line by elbowBend.
    const QPointF backElbow = s.backElbow.value_or(elbow(s.shoulder, backHand, s.elbowBend));
    limbPath(p, {s.shoulder, backElbow, backHand}, 6, back);
    glove(p, backHand);

    // Body.
    limb(p, s.hip, s.shoulder, 15, kit.jersey);
    stripe(p, s.hip, s.shoulder, 0.28, kit.trim, 8.2);
    // The pants are a wider stroke over the lowest 16% of the torso, covering the jersey's hem.
    limb(p, s.hip, along(s.hip, s.shoulder, 0.16), 16, palette::pants);

    // Near leg.
    skate(p, s.ankleFront);
    limb(p, s.hip, s.kneeFront, 8.5, palette::pants);
    limb(p, s.kneeFront, s.ankleFront, 6.5, kit.jersey);
    stripe(p, s.kneeFront, s.ankleFront, 0.45, kit.trim, 3.2);

    // Unless the pose places it, the near hand grips the stick at lowerHandAt of the way from the
    // top hand to the heel.
    QPointF frontHand = s.frontHand.value_or(along(s.topHand, s.heel, s.lowerHandAt));
    if (s.stick) {
        const QPointF dir = unit(s.heel - s.topHand);
        // The shaft starts 4.5 units beyond the top hand, so its butt end shows past the glove
        // drawn earlier.
        limb(p, s.topHand - dir * 4.5, s.heel, 2.3, palette::wood);
        // The blade runs 10.5 units from the heel towards bladeDirection and drops 0.6 units.
        const QPointF toe = s.heel + QPointF(10.5 * s.bladeDirection, 0.6);
        limb(p, s.heel, toe, 3.0, tape);
    }
    // The near arm comes after the stick, so its hand grips over the shaft.
    const QPointF frontElbow = s.frontElbow.value_or(elbow(s.shoulder, frontHand, s.elbowBend));
    limbPath(p, {s.shoulder, frontElbow, frontHand}, 6.5, kit.jersey);
    glove(p, frontHand);
    // The head last: raised arms pass behind it, never over the face.
    helmetHead(p, s.head, kit.helmet);
}

void fallingSkater(QPainter& p, const Kit& kit, qreal angleDegrees) {
    // Starts from Glide and spreads the stick and the back leg wider for a fall.
    Pose s = pose(PoseName::Glide);
    s.topHand = QPointF(60, 40);
    s.heel = QPointF(80, 52);
    s.kneeBack = QPointF(38, 66);
    s.ankleBack = QPointF(30, 78);
    p.save();
    // Translate, rotate, translate back turns the whole skater about the hip; positive angles turn
    // clockwise on screen because y grows downwards.
    p.translate(s.hip);
    p.rotate(angleDegrees);
    p.translate(-s.hip);
    skater(p, s, kit);
    p.restore();
}

void goalie(QPainter& p, const Kit& kit, GoalieAction action) {
    const QPointF head(60, 35), shoulder(55, 45), hip(45, 62);
    const QPointF kneeF(57, 73);
    // A kick swings the near skate out to (77,85); otherwise it rests below the knee.
    const QPointF ankleF = action == GoalieAction::Kick ? QPointF(77, 85) : QPointF(61, 87);
    const QPointF kneeB(40, 74), ankleB(34, 87);
    const QColor pad = palette::paper;

    // Far pad.
    skate(p, ankleB + QPointF(0, 1));
    limb(p, hip, kneeB, 11, palette::pants.darker(115));
    // The pad starts 4 units above the knee, so it covers the knee.
    limb(p, kneeB + QPointF(0, -4), ankleB, 11.5, pad.darker(112));
    // Catching glove on the far hand.
    const QPointF gloveAt = action == GoalieAction::Glove ? QPointF(47, 22) : QPointF(36, 56);
    // When catching, the glove rises above the head, and the -4 bend drops the elbow to the other
    // side of the arm.
    limbPath(p, {shoulder, elbow(shoulder, gloveAt, action == GoalieAction::Glove ? -4 : 4), gloveAt}, 7,
             kit.jersey.darker(118));
    QPainterPath mitt;
    mitt.addRoundedRect(QRectF(gloveAt.x() - 6.5, gloveAt.y() - 6, 13, 11.5), 5.5, 5.5);
    shape(p, mitt, kit.jersey.lighter(125));
    p.setPen(QPen(palette::ink, 1.0));
    p.drawLine(gloveAt + QPointF(-3.5, -2), gloveAt + QPointF(3.5, -2));
    // The caught puck sits in the mitt, drawn over it.
    if (action == GoalieAction::Glove) puck(p, gloveAt + QPointF(0, -1.5), 0.9);

    // Body: a broad chest.
    limb(p, hip, shoulder, 20, kit.jersey);
    stripe(p, hip, shoulder, 0.35, kit.trim, 10.5);
    limb(p, hip, along(hip, shoulder, 0.15), 19, palette::pants);

    // Near pad.
    skate(p, ankleF + QPointF(0, 0.5));
    limb(p, hip, kneeF, 11, palette::pants);
    limb(p, kneeF + QPointF(0, -4), ankleF, 12, pad);
    stripe(p, kneeF, ankleF, 0.45, kit.jersey, 5.5);

    // Mask: white with a cage over the face.
    disc(p, head, 7.4, palette::paper);
    QPainterPath cage;
    cage.addRoundedRect(QRectF(head.x() + 1.2, head.y() - 2.5, 6.8, 8.5), 2, 2);
    p.setPen(QPen(palette::ink, 0.9));
    p.setBrush(palette::skin);
    p.drawPath(cage);
    p.drawLine(head + QPointF(1.2, 0.5), head + QPointF(8, 0.5));
    p.drawLine(head + QPointF(1.2, 3.3), head + QPointF(8, 3.3));
    p.drawLine(head + QPointF(4.6, -2.5), head + QPointF(4.6, 6));
    p.setPen(QPen(kit.jersey, 2.2, Qt::SolidLine, Qt::RoundCap));
    // A jersey-coloured arc on the back of the mask, 120° long starting at 95°.
    p.drawArc(QRectF(head.x() - 5.6, head.y() - 5.6, 11.2, 11.2), 95 * 16, 120 * 16);

    // Stick and blocker on the near hand: a wide paddle flat on the ice.
    const QPointF hand(67, 62);
    const QPointF heel(76, 88);
    // The shaft bends at (72,76) and thickens from 2.6 to 4.2 towards the blade.
    limb(p, hand + QPointF(-1.5, -5), QPointF(72, 76), 2.6, palette::wood);
    limb(p, QPointF(72, 76), heel, 4.2, palette::wood);
    limb(p, heel, heel + QPointF(11, 0.4), 3.2, tape);
    // The near arm and blocker come after the stick, so they cover its top.
    limbPath(p, {shoulder, elbow(shoulder, hand, 4), hand}, 7, kit.jersey);
    QPainterPath blocker;
    blocker.addRoundedRect(QRectF(hand.x() - 1, hand.y() - 7.5, 7.5, 11), 1.6, 1.6);
    shape(p, blocker, kit.jersey.lighter(125));
    glove(p, hand);
}

void referee(QPainter& p, RefereeSignal signal, qreal phase) {
    const QPointF head(50, 23), shoulder(50, 34), hip(48, 57);
    const QPointF kneeF(54, 72), ankleF(56, 87), kneeB(43, 72), ankleB(39, 87);
    const QColor black{0x1e, 0x21, 0x26};
    const QColor orange{0xff, 0x7a, 0x1a};

    // Arms: where each signal puts the hands.
    QPointF farHand(40, 55), nearHand(58, 56);
    qreal farBend = 4, nearBend = 4;
    switch (signal) {
    case RefereeSignal::Penalty:
        // phase slides the raised hand by 3 units per unit of phase, which can animate the signal.
        nearHand = QPointF(66 + 3 * phase, 6);
        nearBend = -1;
        farHand = QPointF(42, 56);
        break;
    case RefereeSignal::Point:
        nearHand = QPointF(80, 30 - 6 * phase);
        nearBend = 1;
        break;
    case RefereeSignal::Washout:
        nearHand = QPointF(78, 36 + 4 * phase);
        farHand = QPointF(22, 36 + 4 * phase);
        nearBend = farBend = 1;
        break;
    case RefereeSignal::Whistle:
        nearHand = QPointF(57, 27);
        nearBend = 6;
        break;
    case RefereeSignal::FaceOff:
        nearHand = QPointF(70, 48 + 6 * phase);
        nearBend = 3;
        break;
    }

    skate(p, ankleB);
    limb(p, hip, kneeB, 8.5, black.lighter(130));
    limb(p, kneeB, ankleB, 6.5, black.lighter(130));
    // The far sleeve is a light grey, and the far hand a black disc.
    limbPath(p, {shoulder, elbow(shoulder, farHand, farBend), farHand}, 6, QColor(0xe6, 0xe6, 0xe6));
    disc(p, farHand, 2.8, black);

    // Striped jersey: white with black bands, clipped to the body.
    QPainterPath body;
    {
        // Stroking the hip–shoulder line gives the torso as a closed shape, which can be filled,
        // clipped to and outlined.
        QPainterPathStroker stroker;
        stroker.setWidth(15);
        stroker.setCapStyle(Qt::RoundCap);
        QPainterPath spine(hip);
        spine.lineTo(shoulder);
        body = stroker.createStroke(spine);
    }
    shape(p, body, palette::paper);
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    // Bands 2.6 wide every 5.2 units start at x = 38.5, 43.7, 48.9, 54.1 and 59.3; the next start,
    // 64.5, fails the test, so there are five, clipped to the body.
    for (qreal x = 38.5; x < 64; x += 5.2) p.drawRect(QRectF(x, 20, 2.6, 45));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, outline));
    // The outline is drawn after the bands, so they do not cover the body's edge.
    p.drawPath(body);
    limb(p, hip, along(hip, shoulder, 0.15), 16, black);

    skate(p, ankleF);
    limb(p, hip, kneeF, 8, black);
    limb(p, kneeF, ankleF, 6, black);

    const QPointF nearElbow = elbow(shoulder, nearHand, nearBend);
    limbPath(p, {shoulder, nearElbow, nearHand}, 6.2, palette::paper);
    // The sleeve's stripes.
    p.setPen(QPen(black, 6.2, Qt::SolidLine, Qt::FlatCap));
    // Each sleeve band is a 2.6-unit piece along the arm, drawn with a flat-capped pen as wide as
    // the sleeve. The bands sit 40% down the upper arm and 35% down the forearm.
    for (const auto& [from, to, t] : {std::tuple{shoulder, nearElbow, 0.4}, std::tuple{nearElbow, nearHand, 0.35}}) {
        const QPointF c = along(from, to, t);
        const QPointF d = unit(to - from) * 1.3;
        p.drawLine(c - d, c + d);
    }
    if (signal == RefereeSignal::Penalty) {
        // The orange armband of the referee who calls the penalty.
        const QPointF band = along(nearElbow, nearHand, 0.45);
        // The armband is 3.2 units long and slightly wider than the sleeve (6.4 against 6.2), so
        // with its ink rim it covers the sleeve's edge.
        limb(p, band - unit(nearHand - nearElbow) * 1.6, band + unit(nearHand - nearElbow) * 1.6, 6.4, orange);
    }
    disc(p, nearHand, 2.9, black);
    helmetHead(p, head, black);
    // The whistle and the puck are drawn last, over the hand that holds them.
    if (signal == RefereeSignal::Whistle) whistle(p, nearHand + QPointF(3, -1), 5);
    if (signal == RefereeSignal::FaceOff) puck(p, nearHand + QPointF(1, 5), 0.8);
}

void coach(QPainter& p) {
    const QPointF head(50, 22), shoulder(50, 34), hip(49, 60);
    const QColor suit{0x3b, 0x42, 0x52};
    const QColor shoe{0x22, 0x22, 0x22};
    // Legs and shoes.
    limb(p, hip, QPointF(44, 88), 8, suit.darker(115));
    limb(p, hip, QPointF(55, 88), 8, suit);
    limb(p, QPointF(42, 89), QPointF(48, 89), 4, shoe);
    limb(p, QPointF(54, 89), QPointF(61, 89), 4, shoe);
    // Jacket with shirt and tie.
    limb(p, hip, shoulder, 17, suit);
    QPainterPath shirt;
    shirt.moveTo(shoulder + QPointF(-3.5, -2));
    shirt.lineTo(shoulder + QPointF(3.5, -2));
    shirt.lineTo(shoulder + QPointF(0, 10));
    shirt.closeSubpath();
    shape(p, shirt, palette::paper, 0.8);
    // A red tie down the shirt front, 7 units long.
    limb(p, shoulder + QPointF(0, 0), shoulder + QPointF(0, 7), 1.8, palette::redLine);
    // Head: hair instead of a helmet.
    disc(p, head, 6.6, palette::skin);
    QPainterPath hair;
    hair.addEllipse(head, 6.9, 6.9);
    QPainterPath top;
    top.addRect(QRectF(head.x() - 8, head.y() - 8, 16, 5.5));
    // The hair is the head circle cut to a 5.5-unit strip across its top.
    shape(p, hair.intersected(top), QColor(0x6b, 0x4a, 0x2f), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::ink);
    p.drawEllipse(head + QPointF(2.6, 0), 0.9, 0.9);
    p.drawEllipse(head + QPointF(-2.0, 0), 0.9, 0.9);
    p.setPen(QPen(palette::ink, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(head.x() - 2.5, head.y() + 1, 5, 3.2), 200 * 16, 140 * 16);
    // Arms: one on a clipboard, one pointing.
    const QPointF board(38, 52), pointing(74, 30);
    limbPath(p, {shoulder, elbow(shoulder, board, 3), board}, 6, suit.darker(110));
    QPainterPath clip;
    clip.addRoundedRect(QRectF(26, 42, 14, 18), 1.5, 1.5);
    shape(p, clip, QColor(0xb9, 0x8a, 0x55));
    QPainterPath sheet;
    sheet.addRect(QRectF(28, 45, 10, 13));
    shape(p, sheet, palette::paper, 0.6);
    p.setPen(QPen(palette::blueLine, 0.9));
    // Three ruled lines, at y 48, 51 and 54.
    for (qreal y = 48; y < 57; y += 3) p.drawLine(QPointF(29.5, y), QPointF(36.5, y));
    disc(p, board, 2.6, palette::skin, 1);
    limbPath(p, {shoulder, elbow(shoulder, pointing, 2), pointing}, 6, suit);
    disc(p, pointing, 2.6, palette::skin, 1);
}

void netSide(QPainter& p, QPointF base, qreal h, qreal bulge) {
    // The net's depth grows with the bulge: h × (0.85 + 0.3 × bulge), so h = 40 and bulge 1 give
    // 34 + 12 = 46.
    const qreal depth = h * 0.85 + bulge * h * 0.3;
    QPainterPath cage;
    cage.moveTo(base);
    cage.lineTo(base + QPointF(0, -h));
    cage.lineTo(base + QPointF(h * 0.3, -h));
    cage.cubicTo(base + QPointF(depth, -h * 0.95), base + QPointF(depth + bulge * h * 0.2, -h * 0.3),
                 base + QPointF(depth * 0.95, 0));
    cage.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawPath(cage);
    p.save();
    p.setClipPath(cage, Qt::IntersectClip);
    p.setPen(QPen(QColor(0x9a, 0xa6, 0xb4), 0.7));
    // The diagonal strands start a full h before the cage and run a full h past it, so after
    // clipping they cover it edge to edge.
    for (qreal d = -h; d < depth + h; d += 3.2) {
        p.drawLine(base + QPointF(d, 0), base + QPointF(d + h, -h));
        p.drawLine(base + QPointF(d, -h), base + QPointF(d + h, 0));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::inkSoft, 0.9));
    p.drawPath(cage);
    // The red frame: post, crossbar and the base behind.
    limbPath(p, {base + QPointF(depth * 0.95, 0), base, base + QPointF(0, -h), base + QPointF(h * 0.3, -h)}, 2.4,
             netRed);
}

void netFront(QPainter& p, const QRectF& box, qreal bulge, bool mouthRight) {
    // Three-quarter view: the goal frame in front, the net reaching back to one
    // side and pushed out by `bulge`.
    const qreal w = box.width(), h = box.height();
    const qreal dir = mouthRight ? -1 : 1; // the net reaches back away from the mouth
    const QRectF frame(box.left() + w * 0.22, box.top() + h * 0.3, w * 0.56, h * 0.5);
    // The back of the net reaches w × (0.16 + 0.1 × bulge) away from the mouth; w = 100 with no
    // bulge gives 16 units.
    const qreal back = w * (0.16 + 0.1 * bulge) * dir;
    const QPointF tl = frame.topLeft(), tr = frame.topRight(), bl = frame.bottomLeft(), br = frame.bottomRight();
    const QPointF shift(back, -h * 0.1);
    QPainterPath net;
    // The two branches are mirror images: the net grows out from the right posts when it reaches
    // right, and from the left posts when it reaches left.
    if (dir > 0) {
        net.moveTo(tr);
        net.quadTo(tr + shift + QPointF(0, -h * 0.02), tr + shift * 0.9 + QPointF(w * 0.02, h * 0.06));
        net.quadTo(br + shift + QPointF(w * 0.05 * bulge, -h * 0.15), br + QPointF(w * 0.05, 0));
        net.lineTo(bl);
        net.lineTo(tl);
        net.closeSubpath();
    } else {
        net.moveTo(tl);
        net.quadTo(tl + shift + QPointF(0, -h * 0.02), tl + shift * 0.9 + QPointF(-w * 0.02, h * 0.06));
        net.quadTo(bl + shift + QPointF(-w * 0.05 * bulge, -h * 0.15), bl + QPointF(-w * 0.05, 0));
        net.lineTo(br);
        net.lineTo(tr);
        net.closeSubpath();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawPath(net);
    p.save();
    p.setClipPath(net, Qt::IntersectClip);
    const qreal step = w * 0.045;
    p.setPen(QPen(QColor(0x8a, 0x96, 0xa6), w * 0.006));
    // The mesh sags towards the middle as it bulges.
    for (qreal x = box.left() - h; x < box.right() + h; x += step) {
        QPainterPath strand(QPointF(x, box.bottom()));
        strand.quadTo(QPointF(x + h * 0.5 + bulge * w * 0.08 * dir, box.center().y()), QPointF(x + h, box.top()));
        p.drawPath(strand);
        QPainterPath strand2(QPointF(x, box.top()));
        strand2.quadTo(QPointF(x + h * 0.5 + bulge * w * 0.08 * dir, box.center().y()), QPointF(x + h, box.bottom()));
        p.drawPath(strand2);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::inkSoft, w * 0.008));
    p.drawPath(net);
    const qreal bar = w * 0.035;
    // The ink underlay is wider by 0.016 w. Sizes here follow the box width rather than figure
    // units, because the net is drawn in the caller's coordinates.
    QPen ink(palette::ink, bar + w * 0.016, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen red(netRed, bar, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPath goal(bl);
    goal.lineTo(tl);
    goal.lineTo(tr);
    goal.lineTo(br);
    p.setPen(ink);
    p.drawPath(goal);
    p.setPen(red);
    p.drawPath(goal);
    // The ice under the goal line.
    p.setPen(QPen(netRed, w * 0.012));
    // The red goal line runs just below the frame's bottom bar, across 90% of the box.
    p.drawLine(QPointF(box.left() + w * 0.05, br.y() + bar * 0.3), QPointF(box.right() - w * 0.05, br.y() + bar * 0.3));
}

void goalLamp(QPainter& p, const QRectF& box, int frame) {
    p.save();
    mapUnitBox(p, box);
    // A frame of zero or less draws the lamp off, with no glow or beams.
    const bool lit = frame > 0;
    if (lit) {
        // A turning beam: one wedge each side of the lamp, a sixth of a turn per frame.
        const QPointF c(50, 44);
        QRadialGradient glow(c, 46);
        glow.setColorAt(0, QColor(255, 80, 60, 200));
        glow.setColorAt(1, QColor(255, 80, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 46, 46);
        for (int side = 0; side < 2; ++side) {
            // Two opposite wedges, each 32° wide, are centred on angle a. Frame 1 gives 0° and
            // 180°, and frame 2 gives 60° and 240°. The negated angle turns the beam clockwise on
            // screen.
            const qreal a = (frame - 1) * 60.0 + side * 180.0;
            QPainterPath beam;
            beam.moveTo(c);
            beam.arcTo(QRectF(c.x() - 48, c.y() - 48, 96, 96), -a - 16, 32);
            beam.closeSubpath();
            p.setBrush(QColor(255, 230, 120, 150));
            p.drawPath(beam);
        }
    }
    // Base and dome.
    QPainterPath base;
    base.addRoundedRect(QRectF(30, 62, 40, 16), 3, 3);
    shape(p, base, QColor(0x4a, 0x50, 0x5c));
    QPainterPath dome;
    dome.moveTo(33, 63);
    dome.cubicTo(33, 22, 67, 22, 67, 63);
    dome.closeSubpath();
    QLinearGradient g(QPointF(35, 25), QPointF(65, 63));
    // Each gradient stop picks a bright red when lit and a dull one when off.
    g.setColorAt(0, lit ? QColor(0xff, 0xb0, 0xa0) : QColor(0x9a, 0x3a, 0x36));
    g.setColorAt(0.5, lit ? palette::lamp : QColor(0x74, 0x22, 0x22));
    g.setColorAt(1, lit ? QColor(0xc0, 0x10, 0x10) : QColor(0x4a, 0x14, 0x14));
    p.setBrush(g);
    p.setPen(QPen(palette::ink, outline * 1.3));
    p.drawPath(dome);
    // The glint is nearly opaque when lit and faint when off.
    p.setPen(QPen(QColor(255, 255, 255, lit ? 200 : 70), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(39, 33, 16, 24), 100 * 16, 60 * 16);
    // Restoring here also undoes the transform set by mapUnitBox.
    p.restore();
}

} // namespace rondor::qt::draw
