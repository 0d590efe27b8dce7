/*
 * Paints the rink from above in rink twips, scaled into any box, along with the spotlight frames
 * of the shows and three small pictures: the face-off spot, the face-off circle and the puck.
 * rink() first has mapRink set the painter's transform, then layers iceSurface, markings and
 * boardsEdge in that order. The spotlight views are split in two. darkRink draws the plain rink
 * under a translucent dark wash. spotlightBeams adds the beams that frameTargets lists for one
 * frame, placing and sizing each through targetPoint and targetRadius, then paints the boards over
 * them. Worn and watery ice come from the seeded Wear generator, so a given shade always gives the
 * same picture.
 */
#include "qt/art/draw_rink.h"

#include "qt/art/draw_common.h"

#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cstdint>
#include <vector>

namespace rondor::qt::draw {
namespace {

// The rink in twips of the rink picture box (7995 × 3675). The lines sit where
// the game puts its marks: goal lines at 600 and 7360 with the goal mouth
// between 1440 and 2160, the red line at 3990, the centre circle where the
// face-off circle is drawn, the end-zone spots under the line-up skaters.
constexpr qreal W = 7995, H = 3675;
constexpr qreal midY = 1800;
constexpr qreal centreX = 3990;
constexpr qreal goalLeft = 600, goalRight = 7360;
constexpr qreal blueLeft = 2840, blueRight = 5140;
constexpr qreal endCircleR = 640;
constexpr qreal lineWidth = 22; // thin lines: circles, goal lines
// Inset 40 twips from every picture edge. Rounded by cornerR in rinkShape, it is both the clip for
// the ice and lines and the edge that the boards are stroked along.
const QRectF boards(40, 40, W - 80, H - 80);
constexpr qreal cornerR = 1000;

struct Spot {
    qreal x, y;
};
// targetPoint relies on this order: 0 and 1 are the left circles (top, bottom), 2 and 3 the right
// ones.
constexpr std::array<Spot, 4> endSpots{{{1447, 900}, {1447, 2700}, {6533, 900}, {6533, 2700}}};
// Listed clockwise from the top left; targetPoint reads them as NTL, NTR, NBR, NBL.
constexpr std::array<Spot, 4> neutralSpots{{{3350, 900}, {4630, 900}, {4630, 2700}, {3350, 2700}}};

// Uses separate x and y factors, so a box not in the 7995:3675 ratio stretches the rink. A 799.5 ×
// 367.5 box gives a factor of 0.1 on both axes.
void mapRink(QPainter& p, const QRectF& box) {
    p.translate(box.topLeft());
    p.scale(box.width() / W, box.height() / H);
}

QPainterPath rinkShape() {
    QPainterPath path;
    path.addRoundedRect(boards, cornerR, cornerR);
    return path;
}

// A small deterministic generator, so a worn rink looks the same every run.
struct Wear {
    std::uint32_t state;
    // Each call takes one linear congruential step modulo 2^32 (the unsigned arithmetic wraps) and
    // returns the top 24 bits of the state divided by 2^24.
    qreal next() {
        state = state * 1664525u + 1013904223u;
        // state >> 8 is at most 2^24 − 1, so the result lies in [0, 1). A state of 0x80000000
        // gives 0x800000 / 0x1000000 = 0.5.
        return (state >> 8) / static_cast<qreal>(1u << 24);
    }
};

// Fills the rink shape with a soft radial gradient in the look's base colour. Then, clipped to the
// rink, it adds ripples for Water, or snow and skate marks for Aged; Plain stops after the fill.
void iceSurface(QPainter& p, IceLook look, int shade) {
    const QPainterPath surface = rinkShape();
    // Returns before any fill, so the coloured look leaves the ice transparent.
    if (look == IceLook::Colour) return; // the backdrop colour shows through
    QColor base = palette::ice;
    if (look == IceLook::Water) {
        const std::array<QColor, 3> waters{QColor(0xe1, 0xf1, 0xf7), QColor(0xcf, 0xe8, 0xf2), QColor(0xbc, 0xdc, 0xee)};
        // Shade is clamped to 1..3 only for this colour pick: shade 0 uses the first water colour
        // and shade 5 the third.
        base = waters[static_cast<std::size_t>(std::clamp(shade, 1, 3) - 1)];
    }
    // Slightly lighter at the centre and darker towards the boards. A radius of 0.6 × W (4797)
    // reaches past the corners, which lie about 4400 twips from the centre.
    QRadialGradient g(QPointF(W / 2, H / 2), W * 0.6);
    g.setColorAt(0, base.lighter(104));
    g.setColorAt(1, base.darker(104));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(surface);

    p.save();
    // The clip stops ripples and marks at the rounded boards; restore drops it again before
    // returning.
    p.setClipPath(surface, Qt::IntersectClip);
    if (look == IceLook::Water) {
        // Ripples of melt water.
        Wear w{static_cast<std::uint32_t>(77 + shade)};
        p.setBrush(Qt::NoBrush);
        // The ripple count uses the unclamped shade: shade 1 gives 16 ripples, shade 3 gives 28.
        for (int i = 0; i < 10 + 6 * shade; ++i) {
            const QPointF c(w.next() * W, w.next() * H);
            const qreal r = 80 + w.next() * 260;
            for (int ring = 0; ring < 3; ++ring) {
                p.setPen(QPen(QColor(0x5a, 0x9b, 0xc7, 70 - ring * 18), 14));
                // Three ellipses per ripple, with radii r, 1.45 r and 1.9 r, flattened to 55%
                // height and fading from alpha 70 through 52 to 34.
                p.drawEllipse(c, r * (1 + ring * 0.45), r * 0.55 * (1 + ring * 0.45));
            }
        }
    }
    if (look == IceLook::Aged) {
        // Snow and skate marks build up as the period is played.
        Wear w{static_cast<std::uint32_t>(1234 + shade)};
        const int level = std::clamp(shade, 1, 7);
        // Snow patches grow with level: 15 at level 1, 69 at level 7. Their centre alpha rises
        // from 39 to 93.
        for (int i = 0; i < 6 + level * 9; ++i) {
            const QPointF c(w.next() * W, w.next() * H);
            // Patch widths run from 120 to 500 twips, with heights 30% to 80% of the width.
            const qreal rx = 120 + w.next() * 380, ry = rx * (0.3 + w.next() * 0.5);
            QRadialGradient snow(c, rx);
            snow.setColorAt(0, QColor(0xc8, 0xc4, 0xb8, 30 + level * 9));
            snow.setColorAt(1, QColor(0xc8, 0xc4, 0xb8, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(snow);
            p.drawEllipse(c, rx, ry);
        }
        p.setBrush(Qt::NoBrush);
        // Skate marks: 24 at level 1, 108 at level 7.
        for (int i = 0; i < 10 + level * 14; ++i) {
            const QPointF a(w.next() * W, w.next() * H);
            // Each mark reaches up to ±800 twips across and ±250 down from its start. It bends
            // through a control point within ±200 of its midpoint.
            const QPointF b = a + QPointF((w.next() - 0.5) * 1600, (w.next() - 0.5) * 500);
            const QPointF c = (a + b) / 2 + QPointF((w.next() - 0.5) * 400, (w.next() - 0.5) * 400);
            QPainterPath mark(a);
            mark.quadTo(c, b);
            // Pens run 8 to 14 twips wide with round caps, and alpha grows from 50 at level 1 to
            // 110 at level 7.
            p.setPen(QPen(QColor(0x8a, 0x96, 0xa6, 40 + level * 10), 8 + w.next() * 6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(mark);
        }
    }
    p.restore();
}

void circleLine(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, lineWidth));
    p.drawEllipse(c, r, r);
}

void dot(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

// Draws a cage 240 twips deep and 480 high, centred on midY behind the goal line at goalX. It is
// filled almost opaque white, meshed with crossing diagonals, then framed in red.
void net(QPainter& p, qreal goalX, qreal dir) {
    // dir −1: the net sits left of its goal line.
    const QRectF cage(dir < 0 ? goalX - 240 : goalX, midY - 240, 240, 480);
    QPainterPath path;
    path.addRoundedRect(cage, 90, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(path);
    p.save();
    // The mesh lines are much longer than the cage and rely on this clip. Stepping d from −500 to
    // 730 by 70 shifts them far enough to cover the whole 240-twip depth.
    p.setClipPath(path, Qt::IntersectClip);
    p.setPen(QPen(QColor(0x9a, 0xa6, 0xb4), 8));
    for (qreal d = -500; d < 800; d += 70) {
        p.drawLine(QPointF(cage.left() + d, cage.top()), QPointF(cage.left() + d + 480, cage.bottom()));
        p.drawLine(QPointF(cage.left() + d, cage.bottom()), QPointF(cage.left() + d + 480, cage.top()));
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::redLine, 40, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // An open path that leaves the goal line, runs round the back with 60-twip rounded corners and
    // returns to the line, so the mouth side stays unstroked.
    QPainterPath frame(QPointF(goalX, cage.top()));
    frame.lineTo(dir < 0 ? cage.left() + 60 : cage.right() - 60, cage.top());
    frame.quadTo(dir < 0 ? cage.left() : cage.right(), cage.top(), dir < 0 ? cage.left() : cage.right(), cage.top() + 60);
    frame.lineTo(dir < 0 ? cage.left() : cage.right(), cage.bottom() - 60);
    frame.quadTo(dir < 0 ? cage.left() : cage.right(), cage.bottom(), dir < 0 ? cage.left() + 60 : cage.right() - 60,
                 cage.bottom());
    frame.lineTo(goalX, cage.bottom());
    p.drawPath(frame);
}

// Paints every line, circle and spot clipped to the rink shape, then the two nets. bold widens the
// blue and red lines from 70 to 90 twips; goal lines and circles keep lineWidth.
void markings(QPainter& p, bool bold) {
    const QPainterPath surface = rinkShape();
    p.save();
    // Lines are laid as full-height rectangles from 0 to H and depend on this clip to stop at the
    // boards and the rounded corners.
    p.setClipPath(surface, Qt::IntersectClip);
    const qreal thick = bold ? 90 : 70;
    // Goal lines.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::redLine);
    p.drawRect(QRectF(goalLeft - lineWidth / 2, 0, lineWidth, H));
    p.drawRect(QRectF(goalRight - lineWidth / 2, 0, lineWidth, H));
    // Blue lines and the red line with its white flecks.
    p.setBrush(palette::blueLine);
    p.drawRect(QRectF(blueLeft - thick / 2, 0, thick, H));
    p.drawRect(QRectF(blueRight - thick / 2, 0, thick, H));
    p.setBrush(palette::redLine);
    p.drawRect(QRectF(centreX - thick / 2, 0, thick, H));
    p.setBrush(QColor(255, 255, 255, 200));
    // White flecks, 16 × 80, every 180 twips down the red line, from y 60 to y 3660.
    for (qreal y = 60; y < H; y += 180) p.drawRect(QRectF(centreX - 8, y, 16, 80));

    // Creases in front of both nets.
    for (qreal dir : {1.0, -1.0}) {
        const qreal gx = dir > 0 ? goalLeft : goalRight;
        QPainterPath crease;
        crease.moveTo(gx, midY - 360);
        // The arc starts at 12 o'clock, the point moveTo placed. For the left goal (dir 1) it
        // sweeps −180° through 3 o'clock, opening towards the rink centre; for the right goal it
        // sweeps +180° through 9 o'clock.
        crease.arcTo(QRectF(gx - 360, midY - 360, 720, 720), dir > 0 ? 90 : 90, dir > 0 ? -180 : 180);
        crease.closeSubpath();
        p.setBrush(QColor(0x9f, 0xd3, 0xf5));
        p.setPen(QPen(palette::redLine, lineWidth));
        p.drawPath(crease);
    }
    // Centre circle and spot.
    circleLine(p, QPointF(centreX, midY), 790, palette::blueLine);
    dot(p, QPointF(centreX, midY), 60, palette::blueLine);
    // End-zone circles with their hash marks and spots.
    for (const Spot& s : endSpots) {
        const QPointF c(s.x, s.y);
        circleLine(p, c, endCircleR, palette::redLine);
        p.setPen(QPen(palette::redLine, lineWidth));
        for (qreal sx : {-1.0, 1.0})
            for (qreal sy : {-1.0, 1.0}) {
                // Hash marks stand 110 twips either side of the spot's column. Each starts just
                // inside the circle edge (0.992 of the radius) and runs 120 twips away from the
                // circle.
                const QPointF edge = c + QPointF(sx * 110, sy * endCircleR * 0.992);
                p.drawLine(edge, edge + QPointF(0, sy * 120));
            }
        dot(p, c, 70, palette::redLine);
        // The L marks around the spot.
        for (qreal sx : {-1.0, 1.0})
            for (qreal sy : {-1.0, 1.0}) {
                const QPointF corner = c + QPointF(sx * 120, sy * 90);
                p.drawLine(corner, corner + QPointF(sx * 150, 0));
                p.drawLine(corner, corner + QPointF(0, sy * 110));
            }
    }
    for (const Spot& s : neutralSpots) dot(p, QPointF(s.x, s.y), 60, palette::redLine);
    // The referee's crease on the bench side.
    QPainterPath refCrease;
    // Starts at the arc's 180° point, so the half circle of radius 420 sweeps up over the top to
    // the right end, on the bottom boards at the red line, without a joining segment.
    refCrease.moveTo(centreX - 420, boards.bottom());
    refCrease.arcTo(QRectF(centreX - 420, boards.bottom() - 420, 840, 840), 180, -180);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::redLine, lineWidth));
    p.drawPath(refCrease);
    p.restore();

    // Drawn after restore, so the nets are not clipped and lie over the lines.
    net(p, goalLeft, -1);
    net(p, goalRight, 1);
}

// Unless transparentOutside is set, fills everything outside the rounded rink with a dark colour.
// It then strokes three outlines: a 46-twip yellow band on the rink edge, a white band 30 twips
// out and an ink edge 42 twips out.
void boardsEdge(QPainter& p, bool transparentOutside) {
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, W, H));
    // The picture rectangle minus the rink shape: the 40-twip margin plus the four rounded-off
    // corners.
    outside = outside.subtracted(rinkShape());
    if (!transparentOutside) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x2a, 0x3a));
        p.drawPath(outside);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf0, 0xc4, 0x19), 46));
    p.drawPath(rinkShape());
    p.setPen(QPen(palette::paper, 22));
    // Corner radii grow by the same offset as the rectangle, so the outlines stay parallel round
    // the corners.
    p.drawRoundedRect(boards.adjusted(-30, -30, 30, 30), cornerR + 30, cornerR + 30);
    p.setPen(QPen(palette::ink, 16));
    p.drawRoundedRect(boards.adjusted(-42, -42, 42, 42), cornerR + 42, cornerR + 42);
}

// Beam targets of the spotlight frames, in rink twips.
enum Target : int { C, LT, LB, RT, RB, NTL, NTR, NBR, NBL, LZ, NZ, RZ, LG, RG, TargetCount };
// Returns a beam centre in twips. Spot targets reuse the spot tables, LZ and RZ sit near the end
// spots on midY, and LG and RG lie 200 twips inside the goal lines. Any value not listed, RG
// included, reaches the default.
QPointF targetPoint(int t) {
    switch (t) {
    case C: return {centreX, midY};
    case LT: return {endSpots[0].x, endSpots[0].y};
    case LB: return {endSpots[1].x, endSpots[1].y};
    case RT: return {endSpots[2].x, endSpots[2].y};
    case RB: return {endSpots[3].x, endSpots[3].y};
    case NTL: return {neutralSpots[0].x, neutralSpots[0].y};
    case NTR: return {neutralSpots[1].x, neutralSpots[1].y};
    case NBR: return {neutralSpots[2].x, neutralSpots[2].y};
    case NBL: return {neutralSpots[3].x, neutralSpots[3].y};
    case LZ: return {1450, midY};
    case NZ: return {centreX, midY};
    case RZ: return {6540, midY};
    case LG: return {goalLeft + 200, midY};
    default: return {goalRight - 200, midY};
    }
}
// Returns a beam radius in twips: 1500 for the end zones, 1300 for the neutral zone, 820 for the
// centre and end circles, and 600 for the nets. Neutral spots and any other value get 420.
qreal targetRadius(int t) {
    switch (t) {
    case LZ:
    case RZ: return 1500;
    case NZ: return 1300;
    case C:
    case LT:
    case LB:
    case RT:
    case RB: return 820;
    case LG:
    case RG: return 600;
    default: return 420;
    }
}

// Which beams each frame shows: the parade's patterns step through these so the
// light runs round the spots, sweeps the zones or flashes pairs of circles.
const std::array<std::vector<int>, 20>& frameTargets() {
    // Built once, on first use. The index is the frame number, and each list holds the Target
    // values lit in that frame.
    static const std::array<std::vector<int>, 20> frames{{
        {},                      // 0: dark
        {C},                     // 1
        {LT},                    // 2
        {LB},                    // 3
        {RT},                    // 4
        {RB},                    // 5
        {NTL},                   // 6
        {NTR},                   // 7
        {NBR},                   // 8
        {NBL},                   // 9
        {LZ},                    // 10
        {NZ},                    // 11
        {RZ},                    // 12
        {LT, RT},                // 13
        {RT, RB},                // 14
        {RB, LB},                // 15
        {LB, LT},                // 16
        {LG},                    // 17
        {RG},                    // 18
        {C, LT, LB, RT, RB},     // 19
    }};
    return frames;
}

} // namespace

// Composes the whole rink in box. The Colour look skips the ice fill, draws bold lines and leaves
// the outside of the boards transparent, so what lies beneath shows through both.
void rink(QPainter& p, const QRectF& box, IceLook look, int shade) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapRink(p, box);
    iceSurface(p, look, shade);
    markings(p, look == IceLook::Colour);
    boardsEdge(p, look == IceLook::Colour);
    p.restore();
}

// Gives the same result as calling darkRink and then spotlightBeams on the same box.
void spotlightRink(QPainter& p, const QRectF& box, int frame) {
    darkRink(p, box);
    spotlightBeams(p, box, frame);
}

// Draws plain ice with thin markings and nets, then a dark wash at alpha 200 over the rink shape
// only. No boards are drawn here; spotlightBeams adds them.
void darkRink(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapRink(p, box);
    iceSurface(p, IceLook::Plain, 0);
    markings(p, false);
    // Darken everything, then let each beam through.
    QPainterPath dark;
    dark.addPath(rinkShape());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x05, 0x0a, 0x18, 200));
    p.drawPath(dark);
    p.restore();
}

void spotlightBeams(QPainter& p, const QRectF& box, int frame) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapRink(p, box);
    // Out-of-range frames are clamped: −3 shows frame 0 (dark) and 25 shows frame 19 (centre plus
    // all four end circles).
    const auto& targets = frameTargets()[static_cast<std::size_t>(std::clamp(frame, 0, 19))];
    p.setPen(Qt::NoPen);
    // Additive blending, so beams brighten the darkened ice and overlapping beams add up instead
    // of covering each other.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int t : targets) {
        const QPointF c = targetPoint(t);
        const qreal r = targetRadius(t);
        QRadialGradient beam(c, r);
        beam.setColorAt(0, QColor(0xff, 0xf4, 0xd0, 190));
        beam.setColorAt(0.7, QColor(0xff, 0xe8, 0xa0, 120));
        beam.setColorAt(1, QColor(0xff, 0xe8, 0xa0, 0));
        p.setBrush(beam);
        // The pool of light is squashed to 92% of its width.
        p.drawEllipse(c, r, r * 0.92);
        // The cone from the lights above the stands.
        // It fades out before the pool of light so the two blend.
        QPainterPath cone;
        // A trapezoid from the top edge, 0.24 r wide, down to the beam centre, 1.2 r wide. A
        // centre beam with r 820 runs from about 197 twips wide at y 0 to 984 wide at y 1800.
        cone.moveTo(c.x() - r * 0.12, 0);
        cone.lineTo(c.x() + r * 0.12, 0);
        cone.lineTo(c.x() + r * 0.6, c.y());
        cone.lineTo(c.x() - r * 0.6, c.y());
        cone.closeSubpath();
        // A vertical gradient over the cone's height: faint at the top, strongest at 55%, clear at
        // the beam centre.
        QLinearGradient coneFill(QPointF(0, 0), QPointF(0, c.y()));
        coneFill.setColorAt(0, QColor(0xff, 0xf4, 0xd0, 6));
        coneFill.setColorAt(0.55, QColor(0xff, 0xf4, 0xd0, 34));
        coneFill.setColorAt(1, QColor(0xff, 0xf4, 0xd0, 0));
        p.setBrush(coneFill);
        p.drawPath(cone);
    }
    // Back to normal blending before the boards, so they paint opaque over the beams instead of
    // adding light.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    boardsEdge(p, false);
    p.restore();
}

// Works in coordinates round (50, 50) after mapUnitBox: a red face-off spot with four L marks and
// a white glint.
void faceOffSpot(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapUnitBox(p, box);
    disc(p, QPointF(50, 50), 22, palette::redLine, outline * 1.5);
    p.setPen(QPen(palette::redLine, 5, Qt::SolidLine, Qt::FlatCap));
    for (qreal sx : {-1.0, 1.0})
        for (qreal sy : {-1.0, 1.0}) {
            // L corners sit ±30 across and ±26 down, with each 16-unit arm pointing away from the
            // spot.
            const QPointF corner(50 + sx * 30, 50 + sy * 26);
            p.drawLine(corner, corner + QPointF(sx * 16, 0));
            p.drawLine(corner, corner + QPointF(0, sy * 16));
        }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 130));
    // The glint sits up and to the left of centre.
    p.drawEllipse(QPointF(44, 44), 7, 5);
    p.restore();
}

// A face-off circle of radius 46 with a centre dot. Its four hash marks stand 8 either side of the
// centre column, start at 45.6 on the ring and run 8 outward.
void faceOffCircle(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapUnitBox(p, box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::redLine, 3.2));
    p.drawEllipse(QPointF(50, 50), 46, 46);
    for (qreal sx : {-1.0, 1.0})
        for (qreal sy : {-1.0, 1.0}) {
            const QPointF edge(50 + sx * 8, 50 + sy * 45.6);
            p.drawLine(edge, edge + QPointF(0, sy * 8));
        }
    disc(p, QPointF(50, 50), 6, palette::redLine, 0);
    p.restore();
}

// The puck seen from above: a dark disc of radius 46, an inner rim at radius 36 and a translucent
// oval glint up and to the left.
void puckTop(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapUnitBox(p, box);
    disc(p, QPointF(50, 50), 46, palette::puck, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4a, 0x52, 0x60), 5));
    p.drawEllipse(QPointF(50, 50), 36, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QPointF(38, 36), 14, 9);
    p.restore();
}

} // namespace rondor::qt::draw
