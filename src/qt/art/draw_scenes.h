#pragma once
// The plays as small scenes: the action icons show them in a badge, the card
// faces show the same scene in their picture window, so an icon and its card
// read alike.

#include "qt/art/draw_common.h"

namespace rondor::qt::draw {

enum class Scene {
    Backhand, Breakaway, Check, Checker, Deflection, DumpNeutral, DumpOffensive, FaceOff, HitPost, Icing,
    Intercept, MissPass, MissNet, NeutralCarry, OffSide, OutOfRink, OffensiveEntry, Pass, RefereePenalty,
    PeriodClock, PenaltyShot, Recover, Rebound, Save, Scores, Goalie, TwoLinePass, WrapAround, WristShot,
    WristShotZone, NoGo, NoGoAlternate, LineUp, Scorer, SlapShot, CrossCheck, Elbowing, Hooking, Interference,
    Roughing, Tripping,
};

struct Design {
    Scene scene;
    Family family;
    bool mirrored; // the play goes towards the left-hand goal
};

// The design of action icon n (0..62); icons outside the table get the blank marker.
Design iconDesign(int n);
// The design of card kind 1..33 (always towards the right).
Design cardDesign(int kind);

// The scene on its ice backdrop, filling `box` (square). `alternate` is the
// second frame: the blink picture of an icon.
void scene(QPainter& p, const QRectF& box, const Design& design, bool alternate);
// An action icon: the scene in a rounded badge edged in its family colour.
void icon(QPainter& p, const QRectF& box, int n, bool blink);

} // namespace rondor::qt::draw
