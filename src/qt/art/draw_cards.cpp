/*
 * Paints card faces and card backs with QPainter on a fixed design grid, which mapCard stretches
 * over any box. cardFace looks up the card kind and its design, and switches to a compact layout
 * when the card covers fewer than 90 logical pixels. It then draws the paper, a frame in the
 * family colour, the code, a picture window clipped to a rounded rect, and either a caption plate
 * or a second copy of the code. cardBack draws one of six patterns, chosen by n, inside a clipped
 * panel, then the outline and the shared wordmark in colours that the chosen pattern sets.
 */
#include "qt/art/draw_cards.h"

#include "cards/catalogue.h"
#include "qt/art/draw_common.h"
#include "qt/art/draw_figures.h"
#include "qt/art/draw_scenes.h"

#include <QLinearGradient>
#include <QPaintDevice>
#include <QRadialGradient>
#include <QtMath>

namespace rondor::qt::draw {
namespace {

// Cards are laid out on a 198 × 349.5 grid (ten twips a unit) and stretched
// over their frame, as the game stretches its card pictures.
constexpr qreal cardW = 198;
constexpr qreal cardH = 349.5;

void mapCard(QPainter& p, const QRectF& box) {
    // Translate comes before scale, so the box's corner stays in the caller's units while grid
    // units stretch; a 99 × 174.75 box halves both axes.
    p.translate(box.topLeft());
    p.scale(box.width() / cardW, box.height() / cardH);
}

// The width the card covers on screen, in logical pixels: what decides whether
// its caption can be read, whatever the screen's pixel ratio.
qreal logicalWidth(QPainter& p, const QRectF& box) {
    // With no device, or a pixel ratio of 0 or less, the ratio counts as 1, which avoids dividing
    // by it.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // mapRect applies any transform already on the painter, so a card inside a zoomed view is
    // judged by its final size. Example: 180 device pixels at ratio 2 are 90 logical pixels.
    return p.deviceTransform().mapRect(box).width() / (dpr > 0 ? dpr : 1.0);
}

bool isDark(const QColor& c) {
    // Weighted luminance on a 0–255 scale: pure red gives 0.299 × 255 ≈ 76 and counts as dark,
    // while white gives 255 and counts as light.
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() < 170;
}

QString qs(std::string_view s) {
    // Converts with an explicit length, because a string_view need not end in a null.
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

void hazardBand(QPainter& p, const QRectF& r) {
    p.save();
    // Clipping to the band cuts cleanly the stripes that start left of it or run past its right
    // edge.
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd4, 0x3b));
    p.drawRect(r);
    p.setBrush(palette::ink);
    // Stripes start one band height before the left edge and step every 1.6 heights. Each
    // parallelogram is 0.8 heights wide, so ink and the band colour alternate in equal widths.
    for (qreal x = r.left() - r.height(); x < r.right() + r.height(); x += r.height() * 1.6) {
        QPainterPath stripe;
        stripe.moveTo(x, r.bottom());
        stripe.lineTo(x + r.height() * 0.8, r.bottom());
        stripe.lineTo(x + r.height() * 1.6, r.top());
        stripe.lineTo(x + r.height() * 0.8, r.top());
        stripe.closeSubpath();
        p.drawPath(stripe);
    }
    p.restore();
}

void wordmark(QPainter& p, QPointF c, qreal width, const QColor& plate, const QColor& text) {
    // Our mark: the name on a puck seen edge-on.
    const qreal h = width * 0.36;
    QPainterPath body;
    body.addRoundedRect(QRectF(c.x() - width / 2, c.y() - h / 2, width, h), h / 2, h / 2);
    shape(p, body, plate, 2.2);
    p.setPen(QPen(text, 1.4));
    p.setBrush(Qt::NoBrush);
    // An inner outline inset by 4 keeps the same rounding, and the name is fitted into a box inset
    // 12 across and 6 down.
    p.drawRoundedRect(QRectF(c.x() - width / 2 + 4, c.y() - h / 2 + 4, width - 8, h - 8), h / 2 - 4,
                      h / 2 - 4);
    fittedText(p, QRectF(c.x() - width / 2 + 12, c.y() - h / 2 + 6, width - 24, h - 12),
               QStringLiteral("RONDOR"), text);
}

} // namespace

void cardFace(QPainter& p, const QRectF& box, int kind, bool french) {
    // An unknown kind still draws a card, with "?" as its code and an empty caption; cardDesign is
    // called with the kind either way.
    const CardKind* k = cardKind(kind);
    const Design d = cardDesign(kind);
    const QColor fam = familyColour(d.family);
    // This is measured before mapCard, in the caller's coordinates. Below 90 logical pixels the
    // face drops the family label and the caption plate and uses a taller code box.
    const bool compact = logicalWidth(p, box) < 90;
    const QString code = k ? qs(k->code) : QStringLiteral("?");
    const QString caption = k ? qs(french ? k->frenchCaption : k->englishCaption) : QString();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapCard(p, box);

    // Paper, then the family colour framing everything.
    QPainterPath card;
    card.addRoundedRect(QRectF(1.25, 1.25, cardW - 2.5, cardH - 2.5), 14, 14);
    shape(p, card, palette::paper, 2.5);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(7, 7, cardW - 14, cardH - 14), 9, 9);
    QLinearGradient fill(QPointF(0, 0), QPointF(0, cardH));
    // The frame shades from 12% lighter at the top to 12% darker at the card's foot.
    fill.setColorAt(0, fam.lighter(112));
    fill.setColorAt(1, fam.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(frame);

    // Heading text contrasts with the family colour: paper on dark families, ink on light ones.
    const QColor headText = isDark(fam) ? palette::paper : palette::ink;
    const QRectF codeBox = compact ? QRectF(12, 10, cardW - 24, 92) : QRectF(16, 14, cardW - 32, 56);
    fittedText(p, codeBox, code, headText, true, true, Qt::AlignCenter);

    // The picture window is square: 166 units at y 92 normally, and 174 at y 108 in compact mode,
    // below the taller code box.
    const QRectF pic =
        compact ? QRectF(12, 108, cardW - 24, cardW - 24) : QRectF(16, 92, cardW - 32, cardW - 32);
    if (!compact) {
        const QString label = familyLabel(d.family, french);
        QColor soft = headText;
        soft.setAlpha(200);
        fittedText(p, QRectF(16, 72, cardW - 32, 16), label, soft, true, false, Qt::AlignCenter, 13);
    }
    // Penalty cards get a band 4.5 units tall in the frame's gap just above the picture.
    if (d.family == Family::Penalty) hazardBand(p, QRectF(7, pic.top() - 7, cardW - 14, 4.5));

    QPainterPath window;
    window.addRoundedRect(pic, 8, 8);
    p.save();
    // IntersectClip keeps any clip the caller had already set.
    p.setClipPath(window, Qt::IntersectClip);
    scene(p, pic, d, false);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 2));
    // The outline is stroked after restore, so it is not clipped and covers the scene's edge.
    p.drawPath(window);

    if (!compact) {
        // The plate runs from 10 units below the picture to 16 above the card's foot: 349.5 - 258
        // - 10 - 16 = 65.5 units tall.
        const QRectF panel(16, pic.bottom() + 10, cardW - 32, cardH - pic.bottom() - 10 - 16);
        QPainterPath plate;
        plate.addRoundedRect(panel, 8, 8);
        shape(p, plate, palette::paper, 2);
        fittedCaption(p, panel.adjusted(8, 6, -8, -6), caption, palette::ink, 30);
    } else {
        // The code once more, at the foot, for a card seen half covered.
        const QRectF foot(12, pic.bottom() + 8, cardW - 24, cardH - pic.bottom() - 8 - 14);
        QPainterPath plate;
        plate.addRoundedRect(foot, 8, 8);
        shape(p, plate, palette::paper, 2);
        // In compact mode the code is repeated in a darker shade of the family colour.
        fittedText(p, foot.adjusted(6, 4, -6, -4), code, fam.darker(130));
    }
    p.restore();
}

// n selects the pattern: 0 to 4 are the cases below, and any other value falls to the default
// branch.
void cardBack(QPainter& p, const QRectF& box, int n) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    mapCard(p, box);
    QPainterPath card;
    card.addRoundedRect(QRectF(1.25, 1.25, cardW - 2.5, cardH - 2.5), 14, 14);
    shape(p, card, palette::paper, 2.5);
    const QRectF inner(10, 10, cardW - 20, cardH - 20);
    QPainterPath panel;
    panel.addRoundedRect(inner, 9, 9);
    const QPointF c = inner.center();

    // The pattern is clipped to the rounded panel. plate and mark start as ink on paper, and each
    // branch may replace them for the wordmark.
    p.save();
    p.setClipPath(panel, Qt::IntersectClip);
    QColor plate = palette::ink, mark = palette::paper;
    switch (n) {
    case 0: { // IceAge: frost crystals on blue ice
        QLinearGradient g(inner.topLeft(), inner.bottomRight());
        g.setColorAt(0, QColor(0xd8, 0xee, 0xfb));
        g.setColorAt(1, QColor(0x6f, 0xb3, 0xe6));
        p.fillRect(inner, g);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 5; ++col) {
                // Odd rows shift half a column, giving a staggered grid 42 units across and 38
                // down around the panel's centre; the clip cuts crystals past the edge.
                const QPointF at(c.x() + (col - (row % 2 ? 2.0 : 1.5)) * 42, c.y() + (row - 4) * 38);
                for (int arm = 0; arm < 6; ++arm) {
                    // Six arms 60° apart, each 10 units long, with two barbs 3.5 long at 0.6 of
                    // the arm, angled 0.7 radians off it.
                    const qreal ang = arm * M_PI / 3;
                    const QPointF tip = at + QPointF(std::cos(ang), std::sin(ang)) * 10;
                    p.drawLine(at, tip);
                    const QPointF mid = at + (tip - at) * 0.6;
                    p.drawLine(mid, mid + QPointF(std::cos(ang + 0.7), std::sin(ang + 0.7)) * 3.5);
                    p.drawLine(mid, mid + QPointF(std::cos(ang - 0.7), std::sin(ang - 0.7)) * 3.5);
                }
            }
        plate = QColor(0x1f, 0x5f, 0xa8);
        break;
    }
    case 1: { // Mirror: chevrons reflected about the middle
        QLinearGradient g(inner.topLeft(), inner.bottomLeft());
        g.setColorAt(0, QColor(0xe9, 0xec, 0xef));
        g.setColorAt(0.5, QColor(0xad, 0xb5, 0xbd));
        g.setColorAt(1, QColor(0xe9, 0xec, 0xef));
        p.fillRect(inner, g);
        p.setPen(QPen(QColor(0x49, 0x50, 0x57), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Chevrons every 22 units from the top to just above the middle, each mirrored about the
        // horizontal centre by using cardH - y and a flipped tip.
        for (qreal y = 28; y < cardH / 2 - 10; y += 22) {
            for (int side = 0; side < 2; ++side) {
                const qreal yy = side == 0 ? y : cardH - y;
                const qreal tip = side == 0 ? 10 : -10;
                QPainterPath chev(QPointF(inner.left() + 6, yy));
                chev.lineTo(c.x(), yy + tip);
                chev.lineTo(inner.right() - 6, yy);
                p.drawPath(chev);
            }
        }
        p.setPen(QPen(QColor(0x49, 0x50, 0x57), 2));
        p.drawLine(QPointF(inner.left(), c.y()), QPointF(inner.right(), c.y()));
        plate = QColor(0x34, 0x3a, 0x40);
        break;
    }
    case 2: { // PShot: a target on the net, rings round the spot
        p.fillRect(inner, QColor(0xc9, 0x2a, 0x2a));
        // Rings are drawn from the largest inward, so each smaller disc covers the middle of the
        // one before; they are 20 units apart and alternate colour by parity.
        for (int r = 9; r >= 1; --r) {
            p.setPen(Qt::NoPen);
            p.setBrush(r % 2 ? QColor(0xe0, 0x31, 0x31) : QColor(0xa5, 0x1d, 0x1d));
            p.drawEllipse(c, r * 20.0, r * 20.0);
        }
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks right or left and i / 2 picks bottom or top, so i = 0..3 gives the four
            // corners, each 26 units in.
            const QPointF corner(i % 2 ? inner.right() - 26 : inner.left() + 26,
                                 i / 2 ? inner.bottom() - 26 : inner.top() + 26);
            disc(p, corner, 10, palette::puck, 1.5);
        }
        plate = palette::paper;
        mark = QColor(0xc9, 0x2a, 0x2a);
        break;
    }
    case 3: { // Recover: turning arrows on green
        p.fillRect(inner, QColor(0x2b, 0x93, 0x48));
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                const QPointF at(c.x() + (col - (row % 2 ? 2.0 : 1.5)) * 44, c.y() + (row - 3) * 48);
                const QRectF ring(at.x() - 12, at.y() - 12, 24, 24);
                p.setPen(QPen(QColor(0x8c, 0xe9, 0x9a), 3.2, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                // Qt arc angles are in sixteenths of a degree: the arc starts at 30° and sweeps
                // 270°, and the arrowhead sits at that 30° start point on the ring's radius of 12.
                p.drawArc(ring, 30 * 16, 270 * 16);
                QPainterPath head;
                const QPointF tip = at + QPointF(12 * std::cos(M_PI / 6), -12 * std::sin(M_PI / 6));
                head.moveTo(tip + QPointF(5, -1));
                head.lineTo(tip + QPointF(-3, -6));
                head.lineTo(tip + QPointF(-1, 4));
                head.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x8c, 0xe9, 0x9a));
                p.drawPath(head);
            }
        plate = QColor(0x1b, 0x5e, 0x20);
        break;
    }
    case 4: { // Scores: the goal lamp's burst
        // A radius of 0.6 × cardH ≈ 210 reaches past the panel's corners, about 187 units from the
        // centre.
        QRadialGradient g(c, cardH * 0.6);
        g.setColorAt(0, QColor(0xff, 0xe0, 0x66));
        g.setColorAt(1, QColor(0xe0, 0x8e, 0x00));
        p.fillRect(inner, g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90));
        // Eighteen 10° wedges, one every 20°, on a circle of radius 400, far beyond the panel, so
        // the clip leaves rays that reach every edge.
        for (int i = 0; i < 18; ++i) {
            QPainterPath ray;
            ray.moveTo(c);
            ray.arcTo(QRectF(c.x() - 400, c.y() - 400, 800, 800), i * 20.0, 10.0);
            ray.closeSubpath();
            p.drawPath(ray);
        }
        goalLamp(p, QRectF(c.x() - 40, c.y() - 130, 80, 80), 1);
        plate = palette::lamp.darker(130);
        break;
    }
    default: { // REF: the referee's stripes and armband
        p.fillRect(inner, palette::paper);
        p.setBrush(QColor(0x1e, 0x21, 0x26));
        p.setPen(Qt::NoPen);
        // Stripes 14 wide repeat every 28, starting four pitches left of the one centred on c. The
        // first starts at 99 - 7 - 112 = -20, outside the panel, and is trimmed by the clip.
        for (qreal x = c.x() - 7 - 28 * 4; x < inner.right(); x += 28)
            p.drawRect(QRectF(x, inner.top(), 14, inner.height()));
        p.setBrush(QColor(0xff, 0x7a, 0x1a));
        // The two bands mirror each other: each lies 34 units from its edge of the panel.
        p.drawRect(QRectF(inner.left(), inner.top() + 34, inner.width(), 14));
        p.drawRect(QRectF(inner.left(), inner.bottom() - 48, inner.width(), 14));
        plate = QColor(0x1e, 0x21, 0x26);
        mark = QColor(0xff, 0x7a, 0x1a);
        break;
    }
    }
    // Restoring drops the panel clip before the outline and the wordmark are drawn over the
    // pattern.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::ink, 2));
    p.drawPath(panel);
    // The wordmark is 150 units wide, centred on the panel, and uses the colours the chosen
    // pattern set.
    wordmark(p, c, 150, plate, mark);
    p.restore();
}

} // namespace rondor::qt::draw
