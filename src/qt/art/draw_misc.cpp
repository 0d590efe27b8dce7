/*
 * Paints the game's buttons, lamps and small window pictures, each public function wrapping its
 * work in save and restore so the caller's pen, brush, clip and transform come back unchanged. The
 * pill buttons share one shape: pillRect places the pill in the box, pill fills it with a Tone's
 * gradient, rim and gloss, and overlays such as sheen or a glow are then painted clipped to the
 * same rounded outline. buttonFace rebuilds that geometry from the same shares to tell callers
 * where a caption fits. The round pictures call mapUnitBox on the box and then draw with fixed
 * coordinates centred on (50, 50), while logo scales its own 150 by 90 space.
 */
#include "qt/art/draw_misc.h"

#include "qt/art/draw_common.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace rondor::qt::draw {
namespace {

// One colour scheme: top and bottom are the two ends of the fill gradient and edge colours the rim
// pen.
struct Tone {
    QColor top, bottom, edge;
};

Tone blue() { return {QColor(0x74, 0xb4, 0xf2), QColor(0x18, 0x5f, 0xb3), QColor(0x0d, 0x3b, 0x75)}; }
Tone brown() { return {QColor(0xd6, 0xa2, 0x6a), QColor(0x7a, 0x4a, 0x1f), QColor(0x4e, 0x2d, 0x10)}; }
Tone silver() { return {QColor(0xf4, 0xf6, 0xf8), QColor(0x9a, 0xa3, 0xad), QColor(0x5c, 0x65, 0x70)}; }
// Dark enough for the white captions the game writes on it.
Tone slate() { return {QColor(0x6b, 0x7a, 0x8c), QColor(0x2c, 0x36, 0x44), QColor(0x1a, 0x20, 0x29)}; }
Tone green() { return {QColor(0x8c, 0xe0, 0x99), QColor(0x23, 0x82, 0x3c), QColor(0x14, 0x50, 0x24)}; }
Tone red() { return {QColor(0xf5, 0x8f, 0x8f), QColor(0xb3, 0x1d, 0x1d), QColor(0x6e, 0x10, 0x10)}; }
Tone sun() { return {QColor(0xff, 0xe3, 0x7a), QColor(0xf0, 0x8c, 0x00), QColor(0x9a, 0x4d, 0x00)}; }

// The pill of a button inside its picture box, clear of the picture's edge.
QRectF pillRect(const QRectF& box) {
    // Insets 3% of the width on each side and 6% of the height top and bottom, so a 200 by 60 box
    // at the origin gives a pill from (6, 3.6) to (194, 56.4).
    return box.adjusted(box.width() * 0.03, box.height() * 0.06, -box.width() * 0.03, -box.height() * 0.06);
}
// The clips in sheen, button and playButton write 0.32 themselves rather than reading this
// constant, so they follow the pill's corners only while it stays 0.32.
constexpr qreal pillRound = 0.32; // corner radius, as a share of the pill's height
constexpr qreal pillRim = 0.05;   // the rim's width, as a share of the pill's height

void pill(QPainter& p, const QRectF& r, const Tone& t) {
    // Radius and rim width both follow the height, so a wider button keeps the same rounded ends
    // and rim weight.
    const qreal radius = r.height() * pillRound;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, t.top);
    g.setColorAt(1, t.bottom);
    p.setBrush(g);
    p.setPen(QPen(t.edge, r.height() * pillRim));
    p.drawRoundedRect(r, radius, radius);
    // The gloss of the upper half.
    QRectF gloss = r.adjusted(r.height() * 0.1, r.height() * 0.08, -r.height() * 0.1, -r.height() * 0.55);
    // The gloss band covers from 8% to 45% of the pill's height, 10% of the height in from each
    // end, with fully rounded ends at half its own height.
    QLinearGradient gl(gloss.topLeft(), gloss.bottomLeft());
    gl.setColorAt(0, QColor(255, 255, 255, 150));
    gl.setColorAt(1, QColor(255, 255, 255, 20));
    // The pen is left off and the brush left on the gloss gradient when pill returns, so every
    // caller that strokes afterwards sets its own pen.
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    p.drawRoundedRect(gloss, gloss.height() * 0.5, gloss.height() * 0.5);
}

// A bright band crossing the button at position 0..1.
void sheen(QPainter& p, const QRectF& r, qreal at, int alpha) {
    QPainterPath clip;
    clip.addRoundedRect(r, r.height() * 0.32, r.height() * 0.32);
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    // The band's centre moves from a fifth of the width left of the pill at 0 to the pill's right
    // edge at 1; with width 100 and at 0.5 it sits 40 in from the left.
    const qreal x = r.left() - r.width() * 0.2 + at * r.width() * 1.2;
    QLinearGradient g(QPointF(x - r.width() * 0.12, 0), QPointF(x + r.width() * 0.12, 0));
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.5, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath band;
    // A slanted quadrilateral leaning right as it rises, 0.14 of the width across at both top and
    // bottom; the gradient only varies in x, so it fades to nothing at 0.12 of the width either
    // side of x.
    band.moveTo(x - r.width() * 0.1, r.bottom());
    band.lineTo(x + r.width() * 0.04, r.bottom());
    band.lineTo(x + r.width() * 0.14, r.top());
    band.lineTo(x, r.top());
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(band);
    p.restore();
}

} // namespace

void button(QPainter& p, const QRectF& box, int n) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = pillRect(box);
    if (n <= 5) {
        const std::array<Tone, 6> rest{slate(), brown(), silver(), blue(), green(), red()};
        // Negative n falls back to the slate look at index 0.
        pill(p, r, rest[static_cast<std::size_t>(std::max(n, 0))]);
    } else if (n <= 17) {
        // n 6..9 is the blue series, 10..13 brown, 14..17 silver, four frames each; n 11 gives
        // brown frame 1, a sheen a third of the way across and a rim alpha of 105.
        const int series = (n - 6) / 4;
        const int frame = (n - 6) % 4;
        pill(p, r, series == 0 ? blue() : series == 1 ? brown() : silver());
        sheen(p, r, frame / 3.0, 200);
        // A rim that brightens frame by frame.
        p.setBrush(Qt::NoBrush);
        // Rim alpha steps 60, 105, 150, 195 over frames 0..3.
        p.setPen(QPen(QColor(255, 255, 255, 60 + frame * 45), r.height() * 0.06));
        const qreal inset = r.height() * 0.1;
        p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), r.height() * 0.24, r.height() * 0.24);
    } else if (n <= 22) {
        // The sun: a glow that swells from the middle.
        const int frame = n - 18;
        // n 18..22 gives frames 0..4, so the glow radius grows from 0.15 to 0.63 of the pill's
        // width.
        pill(p, r, sun());
        QPainterPath clip;
        clip.addRoundedRect(r, r.height() * 0.32, r.height() * 0.32);
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        QRadialGradient glow(r.center(), r.width() * (0.15 + 0.12 * frame));
        glow.setColorAt(0, QColor(255, 255, 230, 230));
        glow.setColorAt(1, QColor(255, 240, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRect(r);
        p.restore();
        // The glow rectangle covers the inner half of the rim stroke, so the rim is stroked again
        // in the sun tone's edge colour on top.
        p.setPen(QPen(QColor(0x9a, 0x4d, 0x00), r.height() * 0.05));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r, r.height() * 0.32, r.height() * 0.32);
    } else {
        // n 23..28 sweeps the sheen from 0 to 1 in fifths; any larger n repeats the last frame.
        const int frame = std::min(n - 23, 5);
        pill(p, r, sun());
        sheen(p, r, frame / 5.0, 240);
    }
    p.restore();
}

QRectF buttonFace(const QRectF& box) {
    // Inside the rim, and in from the rounded ends as far as the corner arcs
    // reach at half their sweep, so a caption never touches the rim.
    const QRectF r = pillRect(box);
    // Only half the rim pen lies inside the pill, since a stroke is centred on its outline.
    const qreal rim = r.height() * pillRim / 2;
    // A corner arc at half its sweep lies radius × (1 − 1/√2) in from the straight side; a pill 40
    // high has radius 12.8, rim 1 and ends of about 4.75.
    const qreal ends = r.height() * pillRound * (1 - M_SQRT1_2) + rim;
    return r.adjusted(ends, rim, -ends, -rim);
}

void playButton(QPainter& p, const QRectF& box, int frame) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = pillRect(box);
    pill(p, r, blue());
    if (frame > 0) {
        // A bright spot running clockwise round the rim, one ninth of the way per frame.
        const qreal t = (frame - 1) / 9.0;
        const qreal perimeter = 2 * (r.width() + r.height());
        // Walks the bounding rectangle's sides in turn, top left to right, right side down, bottom
        // right to left, left side up; with r 100 by 20 (perimeter 240) frame 6 gives d 133.3,
        // which passes the top and right side and lands 13.3 in from the right on the bottom.
        qreal d = t * perimeter;
        QPointF at;
        if (d < r.width()) at = QPointF(r.left() + d, r.top());
        else if ((d -= r.width()) < r.height()) at = QPointF(r.right(), r.top() + d);
        else if ((d -= r.height()) < r.width()) at = QPointF(r.right() - d, r.bottom());
        else at = QPointF(r.left(), r.bottom() - (d - r.width()));
        QPainterPath clip;
        clip.addRoundedRect(r, r.height() * 0.32, r.height() * 0.32);
        p.save();
        p.setClipPath(clip, Qt::IntersectClip);
        // The glow reaches 0.9 of the pill's height, so a spot on a square corner outside the
        // rounded clip still lights the pill inside it.
        QRadialGradient glow(at, r.height() * 0.9);
        glow.setColorAt(0, QColor(255, 255, 255, 230));
        glow.setColorAt(1, QColor(160, 220, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRect(r);
        p.restore();
    }
    p.restore();
}

void smallButton(QPainter& p, const QRectF& box, int colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapUnitBox(p, box);
    const std::array<Tone, 3> tones{green(), sun(), red()};
    // Colours outside 0..2 are clamped to green or red.
    const Tone t = tones[static_cast<std::size_t>(std::clamp(colour, 0, 2))];
    // The gradient's centre sits up and left of the circle's centre, lighting the ball from the
    // top left to match the highlight drawn below.
    QRadialGradient g(QPointF(40, 36), 52);
    g.setColorAt(0, t.top);
    g.setColorAt(1, t.bottom);
    p.setBrush(g);
    p.setPen(QPen(t.edge, 4));
    p.drawEllipse(QPointF(50, 50), 42, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(40, 34), 16, 10);
    p.restore();
}

void light(QPainter& p, const QRectF& box, int n) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapUnitBox(p, box);
    const std::array<QColor, 6> colours{QColor(0x55, 0x5d, 0x68), QColor(0xff, 0xd4, 0x3b), QColor(0xf8, 0xf9, 0xfa),
                                        QColor(0x51, 0xcf, 0x66), QColor(0xff, 0x6b, 0x6b), QColor(0x4d, 0xab, 0xf7)};
    // Out-of-range n is clamped, but only n above 0 gets a halo and a white-centred bulb; 0 draws
    // a dull grey bulb with no halo.
    const QColor c = colours[static_cast<std::size_t>(std::clamp(n, 0, 5))];
    if (n > 0) {
        QRadialGradient halo(QPointF(50, 50), 50);
        // Qt pads the gradient before its first stop, so the halo keeps alpha 160 out to 20 units
        // before fading to 0 at 50.
        halo.setColorAt(0.4, QColor(c.red(), c.green(), c.blue(), 160));
        halo.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(50, 50), 50, 50);
    }
    QRadialGradient bulb(QPointF(42, 40), 34);
    bulb.setColorAt(0, n > 0 ? QColor(255, 255, 255) : c.lighter(140));
    bulb.setColorAt(1, n > 0 ? c : c.darker(130));
    p.setBrush(bulb);
    p.setPen(QPen(palette::ink, 3));
    p.drawEllipse(QPointF(50, 50), 28, 28);
    p.restore();
}

void dragIcon(QPainter& p, const QRectF& box, int frame) {
    // A card held up by a glove, rocking from frame to frame.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapUnitBox(p, box);
    // Frames 0..5 rock from −14° through 14° and back to 7°, and out-of-range frames are clamped.
    const std::array<qreal, 6> tilt{-14, -7, 0, 7, 14, 7};
    const qreal angle = tilt[static_cast<std::size_t>(std::clamp(frame, 0, 5))];
    // The card turns about (50, 56); rotating back afterwards keeps the glove and its finger lines
    // upright while they still sit on the card's base point.
    p.translate(50, 56);
    p.rotate(angle);
    QPainterPath card;
    card.addRoundedRect(QRectF(-20, -36, 40, 64), 5, 5);
    shape(p, card, palette::paper, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(familyColour(Family::PassRush));
    p.drawRoundedRect(QRectF(-16, -32, 32, 14), 3, 3);
    p.setBrush(palette::iceShade);
    p.drawRoundedRect(QRectF(-16, -14, 32, 26), 3, 3);
    p.rotate(-angle);
    disc(p, QPointF(0, 30), 12, palette::glove, 2.2);
    p.setPen(QPen(palette::paper, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6, 26), QPointF(-6, 33));
    p.drawLine(QPointF(0, 24), QPointF(0, 33));
    p.drawLine(QPointF(6, 26), QPointF(6, 33));
    // Motion ticks on the side the card swings to.
    p.setPen(QPen(palette::inkSoft, 2.4, Qt::SolidLine, Qt::RoundCap));
    // An untilted card counts as swinging right.
    const qreal side = angle >= 0 ? 1 : -1;
    for (int i = 0; i < 2; ++i) p.drawLine(QPointF(side * (30 + 6 * i), -30 + 10 * i), QPointF(side * (36 + 6 * i), -34 + 10 * i));
    p.restore();
}

void cursorPicture(QPainter& p, const QRectF& box, int frame) {
    // An arrow with a spark that turns a sixth of a turn each frame.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapUnitBox(p, box);
    QPainterPath arrowShape;
    arrowShape.moveTo(18, 10);
    arrowShape.lineTo(18, 74);
    arrowShape.lineTo(33, 60);
    arrowShape.lineTo(44, 84);
    arrowShape.lineTo(54, 79);
    arrowShape.lineTo(43, 56);
    arrowShape.lineTo(64, 56);
    arrowShape.closeSubpath();
    shape(p, arrowShape, palette::paper, 4);
    p.translate(74, 28);
    // Frame 1 leaves the spark unturned and each later frame adds 60°; the one highlight-coloured
    // blade shows where the turn has reached.
    p.rotate(60.0 * (frame - 1));
    for (int i = 0; i < 3; ++i) {
        p.rotate(120);
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.quadTo(10, -4, 18, 0);
        blade.quadTo(10, 4, 0, 0);
        shape(p, blade, i == 0 ? palette::highlight : QColor(0xff, 0xa9, 0x4d), 1.5);
    }
    disc(p, QPointF(0, 0), 4, palette::puck, 1);
    p.restore();
}

void logo(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // The logo is laid out in a 150 by 90 space and stretched to the box, unevenly if the box has
    // another shape.
    p.scale(box.width() / 150.0, box.height() / 90.0);
    // Two crossed sticks behind our name plate.
    for (int side = 0; side < 2; ++side) {
        p.save();
        p.translate(75, 45);
        // The two sticks cross at the centre, tilted ±24°, with blades turned outward at their
        // lower ends.
        p.rotate(side == 0 ? 24 : -24);
        limb(p, QPointF(0, -40), QPointF(0, 32), 4.5, palette::wood);
        limb(p, QPointF(0, 32), QPointF(side == 0 ? 13 : -13, 34), 5, palette::ink);
        p.restore();
    }
    QPainterPath plate;
    plate.addRoundedRect(QRectF(12, 27, 126, 36), 18, 18);
    shape(p, plate, palette::puck, 2.5);
    p.setPen(QPen(palette::redLine, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(17, 31, 116, 28), 14, 14);
    fittedText(p, QRectF(24, 32, 102, 26), QStringLiteral("RONDOR"), palette::paper);
    p.restore();
}

void menuColumn(QPainter& p, const QRectF& box, int column, bool white) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = white ? palette::paper : QColor(0x1f, 0x2a, 0x3a);
    const QColor text = white ? QColor(0x1f, 0x2a, 0x3a) : QColor(0xc9, 0xd3, 0xde);
    QLinearGradient g(box.topLeft(), box.topRight());
    g.setColorAt(0, face.darker(white ? 112 : 90));
    g.setColorAt(0.5, face);
    g.setColorAt(1, face.darker(white ? 112 : 90));
    const qreal w = box.width();
    // The inset is 6% of the width on every side, top and bottom included.
    const QRectF bar = box.adjusted(w * 0.06, w * 0.06, -w * 0.06, -w * 0.06);
    p.setBrush(g);
    p.setPen(QPen(white ? palette::inkSoft : palette::ink, w * 0.05));
    p.drawRoundedRect(bar, w * 0.3, w * 0.3);
    // The three bars of a menu at each end, and the word down the middle.
    p.setPen(QPen(text, w * 0.08, Qt::SolidLine, Qt::RoundCap));
    for (int end = 0; end < 2; ++end)
        for (int i = 0; i < 3; ++i) {
            // Three bars sit 0.45, 0.67 and 0.89 widths in from each end of the column.
            const qreal y = end == 0 ? bar.top() + w * (0.45 + 0.22 * i) : bar.bottom() - w * (0.45 + 0.22 * i);
            p.drawLine(QPointF(bar.left() + w * 0.22, y), QPointF(bar.right() - w * 0.22, y));
        }
    p.save();
    p.translate(bar.center());
    // Column 1 turns the word to read upward; any other column reads downward.
    p.rotate(column == 1 ? -90 : 90);
    // Leaves 1.1 widths at each end, clear of the outermost bars, which reach about 0.93 widths in
    // with their round caps.
    const qreal len = bar.height() - w * 2.2;
    fittedText(p, QRectF(-len / 2, -bar.width() * 0.36, len, bar.width() * 0.72), QStringLiteral("MENU"), text);
    p.restore();
    p.restore();
}

void penaltyName(QPainter& p, const QRectF& box, const QString& name) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = box.height();
    // Plate and text insets follow the height, so a longer box only gives the name more room.
    const QRectF plate = box.adjusted(h * 0.05, h * 0.05, -h * 0.05, -h * 0.05);
    p.setBrush(QColor(0x1e, 0x21, 0x26));
    p.setPen(QPen(QColor(0xff, 0xd4, 0x3b), h * 0.08));
    p.drawRoundedRect(plate, h * 0.2, h * 0.2);
    fittedText(p, plate.adjusted(h * 0.3, h * 0.14, -h * 0.3, -h * 0.14), name, QColor(0xff, 0xd4, 0x3b));
    p.restore();
}

void placeholder(QPainter& p, const QRectF& box, const QString& key) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is 2% of the shorter side but never thinner than 1, and r is inset by half of it so
    // the whole stroke stays within the box.
    const qreal edge = std::max<qreal>(1.0, std::min(box.width(), box.height()) * 0.02);
    const QRectF r = box.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    p.setBrush(QColor(0xff, 0xf0, 0xf6));
    p.setPen(QPen(QColor(0xd6, 0x33, 0x84), edge));
    p.drawRect(r);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    // A white band 84% as wide and 24% as tall as r, centred vertically, keeps the key readable
    // over the crossing lines.
    const QRectF label(r.left() + r.width() * 0.08, r.center().y() - r.height() * 0.12, r.width() * 0.84,
                       r.height() * 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRect(label);
    fittedText(p, label.adjusted(2, 1, -2, -1), key, QColor(0x8a, 0x1c, 0x52), true, true);
    p.restore();
}

} // namespace rondor::qt::draw
