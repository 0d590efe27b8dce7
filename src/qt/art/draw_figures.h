#pragma once
// Our figures: skaters, goaltenders, the referee, the coach, and the nets and
// lamps they play with. All face right in a 100 × 100 box with the ice at
// y = 92; a caller mirrors the painter for the other way.

#include "qt/art/draw_common.h"

#include <optional>

namespace rondor::qt::draw {

// Joints of a skater seen from the side, facing right.
struct Pose {
    QPointF head;
    QPointF shoulder;
    QPointF hip;
    QPointF kneeFront, ankleFront;
    QPointF kneeBack, ankleBack;
    QPointF topHand;     // the hand at the butt of the stick
    QPointF heel;        // where the shaft meets the blade
    qreal lowerHandAt = 0.42; // the lower hand, as a fraction from the top hand to the heel
    qreal bladeDirection = 1; // +1 blade points forward, −1 backward (backhand)
    qreal elbowBend = 5;      // how far the elbows drop below the straight arm
    bool stick = true;
    // Hands and elbows that do not follow the stick (an elbow raised, a fist).
    std::optional<QPointF> frontHand, frontElbow, backElbow;
};

enum class PoseName {
    Carry,       // skating with the puck on the blade
    Glide,       // upright, stick low
    SlapWindUp,  // stick high behind
    SlapFollow,  // stick through, blade high in front
    WristFlick,  // blade sweeping forward, low follow-through
    Backhand,    // blade turned, puck lifted off the backhand
    PassSweep,   // blade pushed through low
    Check,       // shoulder first, stick held across
    Crouch,      // face-off stance
    Reach,       // long reach with the stick
    StickUp,     // celebrating, stick over the head
    Stand,       // standing on a spot, stick on the ice
    Hook,        // stick reaching for an opponent's body
    Elbow,       // elbow raised high
    Punch,       // gloves off, fist forward
    Block,       // interference: arms out, no stick play
};

Pose pose(PoseName name);

struct Kit {
    QColor jersey;
    QColor trim = palette::paper;
    QColor helmet;
};
Kit teamKit(const QColor& jersey);

void skater(QPainter& p, const Pose& pose, const Kit& kit);
// The same skater as it falls: rotated about its hips.
void fallingSkater(QPainter& p, const Kit& kit, qreal angleDegrees);

enum class GoalieAction { Stance, Glove, Kick };
void goalie(QPainter& p, const Kit& kit, GoalieAction action);

enum class RefereeSignal { Penalty, Point, Washout, Whistle, FaceOff };
void referee(QPainter& p, RefereeSignal signal, qreal phase = 0);

void coach(QPainter& p);

// A net seen from the side with its mouth to the left; `bulge` 0..1 pushes the
// mesh back as if a puck had gone in.
void netSide(QPainter& p, QPointF frontPostBase, qreal height, qreal bulge = 0);
// A net seen from the front, for the nets of the menu's goal.
void netFront(QPainter& p, const QRectF& box, qreal bulge, bool mouthRight);
// The goal lamp: a red dome on a post; `frame` 0 is off, 1..6 turn the beam.
void goalLamp(QPainter& p, const QRectF& box, int frame);

} // namespace rondor::qt::draw
