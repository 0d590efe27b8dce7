/*
 * Implements the shared drawing helpers: family colours and labels, ink-edged strokes and shapes,
 * arrows and small marks, and text drawn as outline shapes fitted into boxes. Most stroke helpers
 * draw twice, first a wider ink (or paper) stroke and then the coloured one on top, so every
 * picture gets the same rim of `outline` width. Text flows from textPath, which shapes a string
 * once at a 100-pixel reference size and caches the outline, to fittedText, which scales that
 * outline into a box; fittedCaption picks one line or a balanced two-line break and then calls
 * fittedText. The helpers leave the painter's pen and brush changed, and mapUnitBox changes the
 * transform without saving it.
 */
#include "qt/art/draw_common.h"

#include <QFont>
#include <QHash>
#include <QLineF>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace rondor::qt::draw {

QColor familyColour(Family f) {
    switch (f) {
    case Family::Shot: return {0xe8, 0x59, 0x0c};
    case Family::PassRush: return {0x1c, 0x7e, 0xd6};
    case Family::Defence: return {0x2b, 0x93, 0x48};
    case Family::Stoppage: return {0x70, 0x48, 0xe8};
    case Family::Penalty: return {0x34, 0x3a, 0x40};
    case Family::Goal: return {0xe0, 0xa1, 0x00};
    case Family::Period: return {0x0b, 0x72, 0x85};
    case Family::Neutral: return {0x5c, 0x67, 0x7d};
    }
    // Reached only for a value outside the enumerators; it falls back to the Neutral colour.
    return {0x5c, 0x67, 0x7d};
}

QColor familyLight(Family f) {
    QColor c = familyColour(f);
    // Mixes each channel three parts white to one part colour, with integer division; for Shot,
    // red 0xe8 = 232 gives (232 + 765) / 4 = 249.
    return QColor((c.red() + 3 * 255) / 4, (c.green() + 3 * 255) / 4, (c.blue() + 3 * 255) / 4);
}

QString familyLabel(Family f, bool french) {
    switch (f) {
    case Family::Shot: return french ? QStringLiteral("TIR") : QStringLiteral("SHOT");
    case Family::PassRush: return french ? QStringLiteral("JEU DE PASSE") : QStringLiteral("PASS & RUSH");
    case Family::Defence: return french ? QStringLiteral("DÉFENSE") : QStringLiteral("DEFENCE");
    case Family::Stoppage: return french ? QStringLiteral("ARRÊT DE JEU") : QStringLiteral("STOPPAGE");
    case Family::Penalty: return french ? QStringLiteral("PUNITION") : QStringLiteral("PENALTY");
    case Family::Goal: return french ? QStringLiteral("BUT") : QStringLiteral("GOAL");
    case Family::Period: return french ? QStringLiteral("PÉRIODE") : QStringLiteral("PERIOD");
    // Neutral has no label; fittedText draws nothing for an empty string, so no caption appears.
    case Family::Neutral: return {};
    }
    return {};
}

namespace {
// Round caps and joins make the ink underlay stick out by the same margin at line ends and corners
// as along the sides.
QPen roundPen(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
} // namespace

void limb(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& fill) {
    p.setBrush(Qt::NoBrush);
    // The ink pass is 2 × outline wider, so the fill drawn next leaves an ink rim of `outline` on
    // each side; a limb of width 6 gets an ink stroke of 9.
    p.setPen(roundPen(palette::ink, width + 2 * outline));
    p.drawLine(a, b);
    p.setPen(roundPen(fill, width));
    p.drawLine(a, b);
}

void limbPath(QPainter& p, std::initializer_list<QPointF> points, qreal width, const QColor& fill) {
    QPainterPath path;
    bool first = true;
    for (QPointF pt : points) {
        // The first point starts the path and every later point adds a straight segment to it.
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(palette::ink, width + 2 * outline));
    p.drawPath(path);
    p.setPen(roundPen(fill, width));
    p.drawPath(path);
}

void shape(QPainter& p, const QPainterPath& path, const QColor& fill, qreal edge) {
    p.setBrush(fill);
    // An edge of zero or less fills the shape with no outline at all.
    if (edge > 0) p.setPen(roundPen(palette::ink, edge));
    else p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void disc(QPainter& p, QPointF c, qreal r, const QColor& fill, qreal edge) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    shape(p, path, fill, edge);
}

void puck(QPainter& p, QPointF c, qreal scale) {
    const qreal w = 4.2 * scale, h = 1.9 * scale;
    p.setPen(Qt::NoPen);
    p.setBrush(palette::puck);
    // The body reaches 1.2 × scale further down than the darker top ellipse drawn next, so a strip
    // of side shows under the top face.
    p.drawRoundedRect(QRectF(c.x() - w, c.y() - h, 2 * w, 2 * h + 1.2 * scale), h, h);
    p.setBrush(QColor(0x3a, 0x42, 0x50));
    p.drawEllipse(QRectF(c.x() - w, c.y() - h, 2 * w, 2 * h * 0.9));
}

void motionLines(QPainter& p, QPointF at, QPointF direction, qreal length, qreal spread) {
    const qreal len = std::hypot(direction.x(), direction.y());
    // A zero direction has no unit vector, so nothing is drawn instead of dividing by zero.
    if (len <= 0) return;
    const QPointF d(direction.x() / len, direction.y() / len);
    const QPointF n(-d.y(), d.x());
    p.setPen(roundPen(palette::inkSoft, 1.3));
    for (int i = -1; i <= 1; ++i) {
        // Each line starts 3 units behind `at`, is offset sideways by `spread` and runs against
        // the direction. With the defaults, the middle line is 10 units long and the outer two are
        // 7 units long, 4 units to either side.
        const QPointF start = at - d * 3.0 + n * (spread * i);
        const qreal l = length * (i == 0 ? 1.0 : 0.7);
        p.drawLine(start, start - d * l);
    }
}

namespace {
void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour, qreal width) {
    QLineF line(from, tip);
    const qreal len = line.length();
    if (len <= 0) return;
    const QPointF d = (tip - from) / len;
    const QPointF n(-d.y(), d.x());
    // The head is 2.6 widths long and 1.9 widths to each side of the shaft; the default width 3.2
    // gives 8.32 by 6.08.
    const qreal hl = width * 2.6, hw = width * 1.9;
    QPainterPath head;
    // The apex is pushed 0.6 widths past the given tip, so the shaft's round cap cannot show
    // beyond it.
    head.moveTo(tip + d * (width * 0.6));
    head.lineTo(tip - d * hl + n * hw);
    head.lineTo(tip - d * hl - n * hw);
    head.closeSubpath();
    p.setPen(roundPen(colour, width * 0.5));
    p.setBrush(colour);
    p.drawPath(head);
}
} // namespace

void arrow(QPainter& p, std::initializer_list<QPointF> points, const QColor& colour, qreal width, bool dashed) {
    std::vector<QPointF> pts(points);
    // Fewer than two points give no segment and no direction for a head, so nothing is drawn.
    if (pts.size() < 2) return;
    QPainterPath path(pts[0]);
    for (std::size_t i = 1; i < pts.size(); ++i) {
        QPointF pt = pts[i];
        if (i + 1 == pts.size()) {
            // Stop the shaft short of the tip so the head stays sharp.
            const QPointF d = pts[i] - pts[i - 1];
            const qreal l = std::hypot(d.x(), d.y());
            // The last point is pulled back by 1.8 widths, which is less than the head's length of
            // 2.6 widths, so the rounded shaft end stays under the head; the default width pulls
            // it back 5.76 units.
            if (l > 0) pt = pts[i] - d / l * (width * 1.8);
        }
        path.lineTo(pt);
    }
    QPen pen = roundPen(colour, width);
    // Qt measures dash patterns in pen widths: 1.2-width dashes with 1.6-width gaps.
    if (dashed) pen.setDashPattern({1.2, 1.6});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The head is aimed along the last segment and placed at the true last point, not at the
    // shortened shaft end.
    arrowHead(p, pts.back(), pts[pts.size() - 2], colour, width);
}

void curvedArrow(QPainter& p, QPointF from, QPointF control, QPointF to, const QColor& colour, qreal width,
                 bool dashed) {
    const QPointF d = to - control;
    const qreal l = std::hypot(d.x(), d.y());
    // The end of a quadratic curve points from its control point towards its end, so pulling back
    // along control→to keeps the shaft on that line, and the head lines up with it.
    const QPointF end = l > 0 ? to - d / l * (width * 1.8) : to;
    QPainterPath path(from);
    path.quadTo(control, end);
    QPen pen = roundPen(colour, width);
    if (dashed) pen.setDashPattern({1.2, 1.6});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    arrowHead(p, to, control, colour, width);
}

void starburst(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    QPainterPath star;
    const int points = 8;
    for (int i = 0; i < 2 * points; ++i) {
        // Sixteen vertices π/8 apart alternate between radius r and 0.45 r, starting straight up
        // because y grows downwards.
        const qreal a = M_PI * i / points - M_PI / 2;
        const qreal rr = (i % 2 == 0) ? r : r * 0.45;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0) star.moveTo(pt);
        else star.lineTo(pt);
    }
    star.closeSubpath();
    shape(p, star, colour, outline * 0.8);
}

void crossMark(QPainter& p, QPointF c, qreal r, const QColor& colour) {
    // A paper halo 2 × outline wider goes under the coloured cross, so the cross stays readable
    // over any picture.
    p.setPen(roundPen(palette::paper, r * 0.55 + 2 * outline));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    p.setPen(roundPen(colour, r * 0.55));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
}

void whistle(QPainter& p, QPointF c, qreal s) {
    // A referee's whistle: a round chamber with a mouthpiece, and a cord loop.
    p.setPen(roundPen(palette::inkSoft, s * 0.08));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the cord is a 250° arc starting at 30°, on a
    // circle of 0.9 s left of the chamber.
    p.drawArc(QRectF(c.x() - s * 0.95, c.y() - s * 0.9, s * 0.9, s * 0.9), 30 * 16, 250 * 16);
    QPainterPath body;
    body.addEllipse(c, s * 0.42, s * 0.42);
    QPainterPath mouth;
    mouth.addRoundedRect(QRectF(c.x(), c.y() - s * 0.42, s * 0.9, s * 0.34), s * 0.08, s * 0.08);
    // Uniting chamber and mouthpiece gives one closed outline with no seam where they overlap.
    shape(p, body.united(mouth), palette::steel, s * 0.07);
    disc(p, c + QPointF(-s * 0.05, s * 0.05), s * 0.13, palette::ink, 0);
}

QPainterPath textPath(const QString& text, bool bold, bool condensed) {
    // The same few words (codes, captions) are shaped again and again; keep
    // their outlines. Pictures are drawn on the GUI thread only.
    static QHash<QString, QPainterPath> shaped;
    // The key adds one letter for weight and one for width, so one text in different styles gets
    // separate entries.
    const QString id = text + QLatin1Char(bold ? 'B' : 'r') + QLatin1Char(condensed ? 'c' : 'n');
    if (auto it = shaped.constFind(id); it != shaped.constEnd()) return *it;
    // When the cache passes 4096 entries it is dropped whole rather than trimmed, which keeps it
    // bounded.
    if (shaped.size() > 4096) shaped.clear();
    QFont f(QString::fromLatin1(condensed ? fontCondensed : fontRegular));
    // 100 pixels is the reference size; refTop, refBottom and lineH elsewhere are measured in
    // these units.
    f.setPixelSize(100);
    f.setBold(bold);
    // Without hinting the outline is not snapped to a 100-pixel grid, so it scales evenly to any
    // size.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    QPainterPath path;
    path.addText(0, 0, f, text);
    shaped.insert(id, path);
    return path;
}

void fittedText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, bool bold, bool condensed,
                Qt::Alignment align, qreal maxHeight) {
    // Blank text or a box with no area draws nothing.
    if (text.trimmed().isEmpty() || box.width() <= 0 || box.height() <= 0) return;
    QPainterPath path = textPath(text, bold, condensed);
    // Fit on the cap height plus descenders of the font, not on the ink of this
    // word, so that words of one size line up.
    const qreal refTop = -76, refBottom = 22;
    const QRectF ink = path.boundingRect();
    // The width runs from the origin to the ink's right edge, so it includes the left bearing. It
    // is at least 1, so text with no ink does not divide by zero.
    const qreal width = std::max<qreal>(ink.right(), 1);
    const qreal height = refBottom - refTop;
    // The smaller of the two ratios keeps the text's proportions. In a 200 × 49 box, text 300
    // units wide gives min(0.667, 0.5) = 0.5.
    qreal scale = std::min(box.width() / width, box.height() / height);
    // With maxHeight set, short words stop growing at that height; the default of -1 leaves the
    // scale uncapped.
    if (maxHeight > 0) scale = std::min(scale, maxHeight / height);
    const qreal w = width * scale, h = height * scale;
    qreal x = box.left() + (box.width() - w) / 2;
    // Text is centred by default. When both AlignLeft and AlignRight are set, AlignLeft wins;
    // likewise AlignTop wins over AlignBottom.
    if (align & Qt::AlignLeft) x = box.left();
    else if (align & Qt::AlignRight) x = box.right() - w;
    qreal y = box.top() + (box.height() - h) / 2;
    if (align & Qt::AlignTop) y = box.top();
    else if (align & Qt::AlignBottom) y = box.bottom() - h;
    p.save();
    // Shifting by -refTop × scale puts the reference top at y, so the baseline lands 76 × scale
    // lower.
    p.translate(x, y - refTop * scale);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void fittedCaption(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, qreal maxLineHeight) {
    // Simplifying collapses runs of whitespace, so the split below yields clean words.
    const QString simplified = text.simplified();
    const QStringList words = simplified.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // One line when it reads at a good size; otherwise the most balanced break.
    auto widthOf = [](const QString& s) { return std::max<qreal>(textPath(s, true, true).boundingRect().right(), 1); };
    // Equals refBottom - refTop in fittedText, so both functions measure a line the same way.
    const qreal lineH = 98; // reference height of one line
    const qreal oneScale = std::min(box.width() / widthOf(simplified), box.height() / lineH);
    // One line is kept for a single word, or when one line already reaches 92% of maxLineHeight;
    // with maxLineHeight 20, that means a line at least 18.4 tall.
    if (words.size() < 2 || oneScale * lineH >= maxLineHeight * 0.92) {
        fittedText(p, box, simplified, colour, true, true, Qt::AlignCenter, maxLineHeight);
        return;
    }
    QString best1, best2;
    qreal bestMax = 1e9;
    // Every break between words is tried and the one whose longer line is narrowest is kept; on a
    // tie the earlier break stays.
    for (int i = 1; i < words.size(); ++i) {
        const QString a = words.mid(0, i).join(QLatin1Char(' '));
        const QString b = words.mid(i).join(QLatin1Char(' '));
        const qreal m = std::max(widthOf(a), widthOf(b));
        if (m < bestMax) {
            bestMax = m;
            best1 = a;
            best2 = b;
        }
    }
    const qreal gap = 0.08;
    // The two-line scale is limited by the longer line's width, by two lines plus an 8% gap in
    // height, and by maxLineHeight.
    const qreal twoScale = std::min({box.width() / bestMax, box.height() / (lineH * (2 + gap)), maxLineHeight / lineH});
    // If the break would not make the text larger, the caption stays on one line.
    if (twoScale <= oneScale) {
        fittedText(p, box, simplified, colour, true, true, Qt::AlignCenter, maxLineHeight);
        return;
    }
    const qreal h = lineH * twoScale;
    // The two lines and the gap between them are centred vertically as one block.
    const qreal top = box.top() + (box.height() - h * (2 + gap)) / 2;
    // Each line gets its own box of height h, capped at h, and the second box starts h × (1 + gap)
    // below the first.
    fittedText(p, QRectF(box.left(), top, box.width(), h), best1, colour, true, true, Qt::AlignCenter, h);
    fittedText(p, QRectF(box.left(), top + h * (1 + gap), box.width(), h), best2, colour, true, true,
               Qt::AlignCenter, h);
}

// The transform is changed and not saved, so the caller brackets this call with save and restore.
void mapUnitBox(QPainter& p, const QRectF& target) {
    // The scale fits the 100-unit square inside the shorter side. A 200 × 120 target gives s = 1.2
    // and a 120-unit square, moved to (40, 0) so it is centred across.
    const qreal s = std::min(target.width(), target.height()) / 100.0;
    p.translate(target.center().x() - 50 * s, target.center().y() - 50 * s);
    p.scale(s, s);
}

} // namespace rondor::qt::draw
