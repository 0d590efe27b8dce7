/*
 * Paints the game's drawn controls and window chrome with QPainter, from twip positions mapped to
 * device pixels by a TwipsMapping. paintWindow draws the frame and caption bar, then the client
 * colour and picture, then each shown non-widget control in paint order, clipped by its
 * containers, and the focus marks last. Along the way it tracks the picture buttons already
 * painted, so a centred label lying over one is drawn on that button's face. paintControl rebuilds
 * the same list to repaint one control alone. fitText finds, and caches, the largest twip size at
 * which text fits its box.
 */
#include "qt/control_painter.h"

#include "art/picture_catalogue.h"
#include "qt/colours.h"
#include "qt/font_map.h"
#include "qt/picture_source.h"
#include "qt/window_frame.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace rondor::qt {

namespace {

// Fifteen twips make one pixel of the game's screen; the borders, insets and line widths below are
// counted in these.
constexpr double twipsPerGamePixel = 15;
const QColor disabledText(128, 128, 128);
const QColor shadow(128, 128, 128);
const QColor darkShadow(64, 64, 64);
const QColor light(255, 255, 255);
const QColor faceLight(223, 223, 223);

// One pixel of the game's screen, never thinner than one device pixel.
double unitOf(const TwipsMapping& m, double gamePixels = 1) {
    // Example: with dpr 2 the result is never below 0.5, which is one device pixel; above that,
    // the snapped mapped length decides.
    return std::max(1.0 / m.dpr, m.snap(m.length(twipsPerGamePixel * gamePixels)));
}

QString plainText(const std::string& s) {
    QString t = QString::fromStdString(s);
    // Dropping carriage returns leaves line breaks to the newlines alone.
    t.remove(QLatin1Char('\r'));
    return t;
}

Qt::Alignment horizontal(Alignment a) {
    switch (a) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Top and left strips take the first colour, bottom and right the second. The last two are filled
// afterwards, so the top-right and bottom-left corners get the second colour. u is each strip's
// thickness.
void edges(QPainter& p, const QRectF& r, double u, const QColor& topLeft, const QColor& bottomRight) {
    p.fillRect(QRectF(r.left(), r.top(), r.width(), u), topLeft);
    p.fillRect(QRectF(r.left(), r.top(), u, r.height()), topLeft);
    p.fillRect(QRectF(r.left(), r.bottom() - u, r.width(), u), bottomRight);
    p.fillRect(QRectF(r.right() - u, r.top(), u, r.height()), bottomRight);
}

// The outer ring goes from faceLight to darkShadow and the inner ring, u further in, from white to
// shadow, so the face looks raised. sunken swaps the roles so the face looks pressed in.
void raised(QPainter& p, const QRectF& r, double u) {
    edges(p, r, u, faceLight, darkShadow);
    edges(p, r.adjusted(u, u, -u, -u), u, light, shadow);
}

void sunken(QPainter& p, const QRectF& r, double u) {
    edges(p, r, u, shadow, light);
    edges(p, r.adjusted(u, u, -u, -u), u, darkShadow, faceLight);
}

// The natural size of a picture in twips, when the art table gives one.
QSizeF naturalSize(const std::string& key) {
    if (const art::PictureInfo* info = art::findPicture(key))
        if (info->widthTwips > 0 && info->heightTwips > 0) return QSizeF(info->widthTwips, info->heightTwips);
    // An empty size tells callers to stretch the picture over its target instead.
    return {};
}

void drawPicture(QPainter& p, const std::string& key, const QRectF& target, qreal dpr) {
    paintPicture(p, key, target, dpr);
}

// Where a picture control shows its picture, in client twips: stretched over
// the control, or at the picture's own size from the control's corner.
Rect pictureRect(const Control& c) {
    const Rect abs = c.absoluteRect();
    // An unstretched picture with a known size sits at that size from the control's corner and may
    // reach past the control. paintedBounds widens the repaint area to cover it.
    if (!c.stretch()) {
        const QSizeF natural = naturalSize(c.picture());
        if (!natural.isEmpty()) return Rect{abs.left, abs.top, natural.width(), natural.height()};
    }
    return abs;
}

void drawControlPicture(QPainter& p, const Control& c, const TwipsMapping& m) {
    drawPicture(p, c.picture(), m.rect(pictureRect(c)), m.dpr);
}

QRectF toQRectF(const Rect& r) {
    return QRectF(r.left, r.top, r.width, r.height);
}

// The buttons painted so far in a window, under the controls still to come:
// where each shows its picture and the face a caption on it belongs on.
struct PaintedButton {
    QRectF picture;
    QRectF face;
};

void noteButton(std::vector<PaintedButton>& buttons, const Control& c) {
    // Only shown Picture and PictureBox controls that have a picture, and for which
    // pictureCaptionFace gives a face, count as buttons.
    if (c.kind() != ControlKind::Picture && c.kind() != ControlKind::PictureBox) return;
    if (!c.shown() || c.picture().empty()) return;
    const QRectF picture = toQRectF(pictureRect(c));
    if (auto face = pictureCaptionFace(c.picture(), picture)) buttons.push_back({picture, *face});
}

double area(const QRectF& r) {
    return r.isEmpty() ? 0.0 : r.width() * r.height();
}

// A centred label that lies mostly over a button (or the button mostly under
// it) is that button's caption: the face of the topmost such button, if any.
std::optional<QRectF> captionFace(const Control& label, const std::vector<PaintedButton>& buttons) {
    if (label.kind() != ControlKind::Label || label.alignment() != Alignment::Center) return std::nullopt;
    const QRectF box = toQRectF(label.absoluteRect());
    // Walks back from the last painted button, so the topmost match wins. Example: a 100 by 40
    // label sharing 2400 square twips with a 200 by 100 button matches, because 2400 is at least
    // half of 4000, the smaller of the two areas.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        const double shared = area(box.intersected(it->picture));
        if (shared > 0 && shared >= 0.5 * std::min(area(box), area(it->picture))) return it->face;
    }
    return std::nullopt;
}

// Draws `text` at the fitted size `fit` in `box` (client twips).
void drawTextIn(QPainter& p, const TwipsMapping& m, const Rect& box, const QString& text, const Font& font,
                const TextFit& fit, int flags, const QColor& colour) {
    p.save();
    // Text that fits is not clipped; only text still too large at the smallest tried size is cut
    // to its box.
    if (!fit.fits) p.setClipRect(m.rect(box), Qt::IntersectClip);
    // Text is laid out in twips and drawn through the stage's scale, so it
    // keeps the same line breaks and proportions at every window size.
    p.translate(m.point(box.left, box.top));
    p.scale(m.scale, m.scale);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(skinFont(font, fit.sizeTwips));
    p.setPen(colour);
    p.drawText(QRectF(0, 0, box.width, box.height), flags, text);
    p.restore();
}

// A button's caption: centred on the button's face both ways, within the
// largest box about the face's middle that stays on the face and inside the
// label's own box (where the label takes its clicks and is repainted); a
// caption too large for that box shrinks to fit it.
void drawCaptionOnFace(QPainter& p, const TwipsMapping& m, const Rect& box, const QRectF& face,
                       const QString& text, const Font& font, const QColor& colour) {
    // Example: a face centred at x 500 over an area from 300 to 800 gives halfWidth min(200, 300)
    // = 200, so the room runs from 300 to 700, centred on the face. If the middle lies outside the
    // area, the half is negative and nothing is drawn.
    const QRectF area = face.intersected(toQRectF(box));
    const QPointF middle = face.center();
    const double halfWidth = std::min(middle.x() - area.left(), area.right() - middle.x());
    const double halfHeight = std::min(middle.y() - area.top(), area.bottom() - middle.y());
    if (text.isEmpty() || halfWidth <= 0 || halfHeight <= 0) return;
    const QSizeF room(2 * halfWidth, 2 * halfHeight);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const TextFit fit = fitText(font, room, text, flags);
    const QRectF laidOut =
        QFontMetricsF(skinFont(font, fit.sizeTwips)).boundingRect(QRectF(QPointF(0, 0), room), flags, text);
    // The laid-out height, capped at the room, centres the block of lines vertically on the face's
    // middle.
    const double height = std::min(laidOut.height(), room.height());
    drawTextIn(p, m, Rect{middle.x() - halfWidth, middle.y() - height / 2, room.width(), height}, text, font,
               fit, flags, colour);
}

void paintLabel(QPainter& p, const Control& c, const TwipsMapping& m, const std::optional<QRectF>& face) {
    const Rect abs = c.absoluteRect();
    const QRectF r = m.rect(abs);
    if (!c.backTransparent()) p.fillRect(r, toQColor(c.backColor()));
    Rect box = abs;
    // A border is one game pixel in the border colour on all four sides. The text box shrinks by
    // that pixel on each side, never below zero.
    if (c.borderStyle() != 0) {
        edges(p, r, unitOf(m), toQColor(c.borderColor()), toQColor(c.borderColor()));
        box = Rect{abs.left + twipsPerGamePixel, abs.top + twipsPerGamePixel,
                   std::max(0.0, abs.width - 2 * twipsPerGamePixel),
                   std::max(0.0, abs.height - 2 * twipsPerGamePixel)};
    }
    const QString text = plainText(c.caption());
    if (text.isEmpty()) return;
    const QColor colour = c.effectivelyEnabled() ? toQColor(c.foreColor()) : disabledText;
    if (face) {
        drawCaptionOnFace(p, m, box, *face, text, c.font(), colour);
        return;
    }
    // A label wraps its text at word boundaries inside its fixed box, from the top.
    const int flags = int(horizontal(c.alignment())) | Qt::AlignTop | Qt::TextWordWrap;
    drawFittedText(p, m, box, text, c.font(), flags, colour);
}

void paintShape(QPainter& p, const Control& c, const TwipsMapping& m) {
    QRectF r = m.rect(c.absoluteRect());
    const ShapeKind kind = c.shape();
    const bool square =
        kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare;
    // Square kinds use the smaller side, centred in the bounds and snapped to the pixel grid.
    if (square) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(m.snap(r.center().x() - side / 2), m.snap(r.center().y() - side / 2), side, side);
    }
    // The outline is always drawn, borderWidth pixels of the game's screen
    // wide and inside the shape's bounds; a width of 0 draws none.
    const double bw = c.borderWidth() > 0 ? unitOf(m, c.borderWidth()) : 0.0;
    QBrush brush = Qt::NoBrush;
    // A solid fill colour takes precedence over the back colour. With neither, only the outline is
    // drawn.
    if (c.fillSolid())
        brush = toQColor(c.fillColor());
    else if (!c.backTransparent())
        brush = toQColor(c.backColor());
    const QColor border = toQColor(c.borderColor());

    if (kind == ShapeKind::Rectangle || kind == ShapeKind::Square) {
        if (brush.style() != Qt::NoBrush) p.fillRect(r, brush);
        // The edge width is capped at half the smaller side, so opposite edges can meet but never
        // cross.
        if (bw > 0) edges(p, r, std::min(bw, std::min(r.width(), r.height()) / 2), border, border);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(brush);
    if (bw > 0)
        p.setPen(QPen(border, bw, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    // A pen is centred on its path, so insetting by half its width keeps the whole stroke inside
    // r.
    const QRectF inner = r.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    if (kind == ShapeKind::RoundedRectangle || kind == ShapeKind::RoundedSquare) {
        // The corner radius is a sixth of the smaller inner side.
        const double radius = std::min(inner.width(), inner.height()) / 6;
        p.drawRoundedRect(inner, radius, radius);
    } else {
        p.drawEllipse(inner);
    }
    p.restore();
}

QPointF lineOffset(const Control& c) {
    // A line's end points are relative to its container's corner, or to the client's origin when
    // it has no container.
    if (Control* box = c.container()) {
        Rect r = box->absoluteRect();
        return {r.left, r.top};
    }
    return {};
}

void paintLine(QPainter& p, const Control& c, const TwipsMapping& m) {
    const QPointF o = lineOffset(c);
    // A line is at least one game pixel wide, even with a border width of 0 or less.
    const double w = unitOf(m, std::max(1, c.borderWidth()));
    const QColor colour = toQColor(c.borderColor());
    QPointF a = m.point(o.x() + c.x1(), o.y() + c.y1());
    QPointF b = m.point(o.x() + c.x2(), o.y() + c.y2());
    // A horizontal or vertical line becomes a filled band on the pixel grid instead of an
    // antialiased stroke. The band starts at the snapped coordinate and grows right or down by the
    // width.
    if (std::abs(a.y() - b.y()) < 1e-9 || std::abs(a.x() - b.x()) < 1e-9) {
        // Straight across or down: a crisp band on the pixel grid.
        const double left = m.snap(std::min(a.x(), b.x())), top = m.snap(std::min(a.y(), b.y()));
        const double right = m.snap(std::max(a.x(), b.x())), bottom = m.snap(std::max(a.y(), b.y()));
        p.fillRect(QRectF(left, top, std::max(w, right - left), std::max(w, bottom - top)), colour);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(colour, w, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    p.restore();
}

void paintPictureBox(QPainter& p, const Control& c, const TwipsMapping& m) {
    const Rect abs = c.absoluteRect();
    const QRectF r = m.rect(abs);
    if (!c.backTransparent()) p.fillRect(r, toQColor(c.backColor()));
    drawControlPicture(p, c, m);
    if (c.borderStyle() != 0) sunken(p, r, unitOf(m));
}

void paintFrame(QPainter& p, const Control& c, const TwipsMapping& m) {
    const Rect abs = c.absoluteRect();
    const QRectF r = m.rect(abs);
    if (!c.backTransparent()) p.fillRect(r, toQColor(c.backColor()));
    const QString caption = plainText(c.caption());
    // Font sizes are in points, 20 twips each.
    const double textTwips = c.font().size * 20;
    if (c.borderStyle() != 0) {
        // An etched edge, its top through the middle of the caption.
        const double u = unitOf(m);
        // The edge's top drops to 0.6 of the caption's height, so the line runs through the
        // caption.
        const double top = caption.isEmpty() ? 0 : textTwips * 0.6;
        QRectF edge = m.rect(abs.left, abs.top + top, abs.width, std::max(0.0, abs.height - top));
        // A shadow rectangle, and a white one offset one unit down and right, make the etched
        // double line.
        edges(p, edge.adjusted(0, 0, -u, -u), u, shadow, shadow);
        edges(p, edge.adjusted(u, u, 0, 0), u, light, light);
    }
    if (!caption.isEmpty()) {
        const Font& f = c.font();
        QFontMetricsF fm(skinFont(f, int(std::lround(textTwips))));
        // The caption box starts 120 twips in and is the text's advance plus 60 twips wide, but
        // never more than the frame's width minus 180. It is filled with the back colour to break
        // the edge under the text, which starts 30 twips further in.
        const double textWidth = std::min(fm.horizontalAdvance(caption) + 60, std::max(0.0, abs.width - 180));
        Rect box{abs.left + 120, abs.top, textWidth, std::min(abs.height, textTwips * 1.3)};
        p.fillRect(m.rect(box), toQColor(c.backColor()));
        drawFittedText(p, m, Rect{box.left + 30, box.top, std::max(0.0, box.width - 30), box.height}, caption,
                       f, Qt::AlignLeft | Qt::AlignTop,
                       c.effectivelyEnabled() ? toQColor(c.foreColor()) : disabledText);
    }
}

void paintScrollBar(QPainter& p, const Control& c, const TwipsMapping& m) {
    const Rect abs = c.absoluteRect();
    const QRectF r = m.rect(abs);
    const double u = unitOf(m);
    p.fillRect(r, QColor(0xe8, 0xe8, 0xe8));
    // Example: a bar 3000 by 240 twips with min 0, max 100 and value 50 has 240-twip arrows and
    // thumb. Travel is 3000 - 720 = 2280, putting the thumb 1140 twips past the left arrow. A span
    // of zero or less keeps the thumb against the left arrow.
    const double button = std::min(abs.height, abs.width / 3);
    const QRectF left = m.rect(abs.left, abs.top, button, abs.height);
    const QRectF right = m.rect(abs.left + abs.width - button, abs.top, button, abs.height);
    for (const QRectF& b : {left, right}) {
        p.fillRect(b, toQColor(colours::buttonFace));
        raised(p, b, u);
    }
    const int span = c.max() - c.min();
    const double travel = std::max(0.0, abs.width - 3 * button);
    const double at = span > 0 ? travel * double(c.value() - c.min()) / span : 0;
    const QRectF thumb = m.rect(abs.left + button + at, abs.top, button, abs.height);
    p.fillRect(thumb, toQColor(colours::buttonFace));
    raised(p, thumb, u);
}

// The page view shows its address until the pages have their own viewer.
void paintPageView(QPainter& p, const Control& c, const TwipsMapping& m) {
    const Rect abs = c.absoluteRect();
    const QRectF r = m.rect(abs);
    p.fillRect(r, Qt::white);
    sunken(p, r, unitOf(m));
    // A default Font draws the address in a 300-twip-high box, 60 twips in from the sunken edge.
    Font f;
    drawFittedText(p, m, Rect{abs.left + 60, abs.top + 60, std::max(0.0, abs.width - 120), 300},
                   plainText(c.address()), f, Qt::AlignLeft | Qt::AlignTop, disabledText);
}

void paintCaptionBar(QPainter& p, const Window& w, const TwipsMapping& outer, bool active) {
    const Rect bar = captionRect(w);
    const QRectF r = outer.rect(bar);
    // The bar shades from its left colour to its right one, in grey when the window is inactive.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, active ? QColor(10, 36, 106) : QColor(128, 128, 128));
    g.setColorAt(1, active ? QColor(166, 202, 240) : QColor(192, 192, 192));
    p.fillRect(r, g);
    const Rect close = closeBoxRect(w);
    Font f;
    f.bold = true;
    // The title starts 60 twips in and ends 30 twips before the close box.
    drawFittedText(
        p, outer,
        Rect{bar.left + 60, bar.top + 30, std::max(0.0, close.left - bar.left - 90), bar.height - 30},
        plainText(w.caption()), f, Qt::AlignLeft | Qt::AlignTop, Qt::white);
    const QRectF box = outer.rect(close);
    const double u = unitOf(outer);
    p.fillRect(box, toQColor(colours::buttonFace));
    raised(p, box, u);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, std::max(u * 1.5, 1.0), Qt::SolidLine, Qt::FlatCap));
    // The cross spans the middle 40% of the box's width and 44% of its height.
    const QRectF x =
        box.adjusted(box.width() * 0.3, box.height() * 0.28, -box.width() * 0.3, -box.height() * 0.28);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.bottomLeft(), x.topRight());
    p.restore();
}

QString fitKey(const Font& f, QSizeF box, const QString& text, int flags) {
    // The key holds every input that changes the fit: the font's name, weight, slant and size, the
    // box, the flags, and last the text.
    return QStringLiteral("%1|%2%3|%4|%5x%6|%7|")
               .arg(QString::fromStdString(f.name))
               .arg(f.bold ? 'b' : '-')
               .arg(f.italic ? 'i' : '-')
               .arg(f.size)
               .arg(box.width())
               .arg(box.height())
               .arg(flags) +
           text;
}

bool fitsAt(const Font& f, int size, QSizeF box, const QString& text, int flags) {
    QFontMetricsF fm(skinFont(f, size));
    QRectF br = fm.boundingRect(QRectF(0, 0, box.width(), box.height()), flags, text);
    // Half a twip of slack keeps rounding in the measures from rejecting a size that fits.
    return br.width() <= box.width() + 0.5 && br.height() <= box.height() + 0.5;
}

} // namespace

// These kinds are left to real widgets, so paintWindow skips them.
bool isWidgetKind(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        return true;
    default:
        return false;
    }
}

TextFit fitText(const Font& font, QSizeF box, const QString& text, int flags) {
    // Sizes in twips: 1 point is 20 twips. Measured at that size the layout is
    // the same at every scale of the stage.
    const int full = std::max(1, int(std::lround(font.size * 20)));
    // Example: a 10-point font gives full = 200 twips. Empty text, or a box without area, reports
    // the full size as fitting.
    if (text.isEmpty() || box.width() <= 0 || box.height() <= 0) return {full, true};
    // One cache serves every call for the whole run.
    static QHash<QString, TextFit> cache;
    const QString key = fitKey(font, box, text, flags);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    TextFit fit{full, true};
    if (!fitsAt(font, full, box, text, flags)) {
        // The search goes no lower than a quarter of the full size. If even that overflows, the
        // result is that quarter with fits false, and drawTextIn clips it.
        int lo = std::max(1, full / 4), hi = full; // lo..hi brackets the largest size that fits
        if (!fitsAt(font, lo, box, text, flags)) {
            fit = {lo, false};
        } else {
            // Binary search in which lo always fits and hi never does. For full 200, lo starts at
            // 50 and the loop ends when hi is lo + 1, so lo is the answer.
            while (hi - lo > 1) {
                int mid = (lo + hi) / 2;
                if (fitsAt(font, mid, box, text, flags))
                    lo = mid;
                else
                    hi = mid;
            }
            fit = {lo, true};
        }
    }
    // Past 8192 entries the whole cache is dropped, rather than evicting single keys.
    if (cache.size() > 8192) cache.clear();
    cache.insert(key, fit);
    return fit;
}

void drawFittedText(QPainter& p, const TwipsMapping& m, const Rect& box, const QString& text,
                    const Font& font, int flags, const QColor& colour) {
    if (text.isEmpty() || box.width <= 0 || box.height <= 0) return;
    drawTextIn(p, m, box, text, font, fitText(font, QSizeF(box.width, box.height), text, flags), flags,
               colour);
}

namespace {

void paintOne(QPainter& p, const Control& c, const TwipsMapping& m, const std::optional<QRectF>& face) {
    switch (c.kind()) {
    case ControlKind::Picture: {
        drawControlPicture(p, c, m);
        // A bordered Picture gets a one-game-pixel black edge around its control's bounds, not
        // around the picture.
        if (c.borderStyle() != 0) edges(p, m.rect(c.absoluteRect()), unitOf(m), Qt::black, Qt::black);
        break;
    }
    case ControlKind::Label:
        paintLabel(p, c, m, face);
        break;
    case ControlKind::Shape:
        paintShape(p, c, m);
        break;
    case ControlKind::Line:
        paintLine(p, c, m);
        break;
    case ControlKind::PictureBox:
        paintPictureBox(p, c, m);
        break;
    case ControlKind::Frame:
        paintFrame(p, c, m);
        break;
    case ControlKind::HScrollBar:
        paintScrollBar(p, c, m);
        break;
    case ControlKind::HtmlView:
        paintPageView(p, c, m);
        break;
    default:
        break; // real widgets, and the picture list, which is never drawn
    }
}

} // namespace

QRectF paintedBounds(const Control& c, const TwipsMapping& m) {
    if (c.kind() == ControlKind::Line) {
        const QPointF o = lineOffset(c);
        // A line's bounds are the box of its end points, padded by its width plus one so that wide
        // or antialiased strokes are covered.
        const double pad = unitOf(m, std::max(1, c.borderWidth())) + 1;
        QRectF r(m.point(o.x() + c.x1(), o.y() + c.y1()), m.point(o.x() + c.x2(), o.y() + c.y2()));
        return r.normalized().adjusted(-pad, -pad, pad, pad);
    }
    QRectF r = m.rect(c.absoluteRect());
    // An unstretched picture can reach past its control, so its rectangle is included. One unit on
    // each side covers antialiasing.
    if (c.kind() == ControlKind::Picture || c.kind() == ControlKind::PictureBox)
        r = r.united(m.rect(pictureRect(c)));
    return r.adjusted(-1, -1, 1, 1);
}

void paintControl(QPainter& p, const Control& c, const TwipsMapping& m) {
    // A caption finds its button among the controls painted before it.
    std::vector<PaintedButton> buttons;
    // Only labels can be captions, so only they need the buttons below them. The walk stops at the
    // label itself, so buttons painted after it are ignored. This path applies no container clip
    // and no window background.
    if (c.kind() == ControlKind::Label)
        for (const Control* below : c.window().paintOrder()) {
            if (below == &c) break;
            noteButton(buttons, *below);
        }
    paintOne(p, c, m, captionFace(c, buttons));
}

namespace {

// The keyboard's marks, above every control: a golden ring with a dark edge
// inside the marked control's own area (so that the control's repaint covers
// it), five of the game's pixels wide, while a person could reach it.
void paintFocusMarks(QPainter& p, const Window& w, const TwipsMapping& client, const QRectF& exposed) {
    // A disabled window shows no marks.
    if (!w.enabled()) return;
    for (const auto& c : w.controls()) {
        if (!c->focusMark() || !c->shown() || !c->effectivelyEnabled()) continue;
        const QRectF r = client.rect(c->absoluteRect());
        if (!r.intersects(exposed)) continue;
        const double ring = unitOf(client, 5);
        const double edge = unitOf(client);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        // The ring's pen runs half a ring in, so the ring lies just inside the control; the dark
        // edge is drawn just inside the ring, without antialiasing.
        p.setPen(QPen(QColor(255, 200, 0), ring, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(r.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
        p.setPen(QPen(QColor(40, 30, 0), edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(r.adjusted(ring + edge / 2, ring + edge / 2, -ring - edge / 2, -ring - edge / 2));
        p.restore();
    }
}

} // namespace

void paintWindow(QPainter& p, const Window& w, const TwipsMapping& outer, const QRectF& exposed,
                 bool active) {
    const Rect sr = w.screenRect();
    const FrameMetrics f = frameMetrics(w.borderStyle());
    // Windows without caption or edge skip the frame. Otherwise the whole outer rectangle is
    // filled and raised before the caption bar is drawn on it.
    if (f.caption > 0 || f.edge > 0) {
        const QRectF whole = outer.rect(0, 0, sr.width, sr.height);
        p.fillRect(whole, toQColor(colours::buttonFace));
        raised(p, whole, unitOf(outer));
        if (f.caption > 0) paintCaptionBar(p, w, outer, active);
    }
    const double clientW = std::max(0.0, sr.width - 2 * f.edge);
    const double clientH = std::max(0.0, sr.height - 2 * f.edge - f.caption);
    // Client coordinates start inside the edge and below the caption bar.
    const TwipsMapping client = outer.sub(f.edge, f.edge + f.caption);
    const QRectF clientPx = client.rect(0, 0, clientW, clientH);
    // When the exposed area misses the client, only the frame is repainted.
    if (!clientPx.intersects(exposed)) return;

    p.save();
    p.setClipRect(clientPx, Qt::IntersectClip);
    p.fillRect(clientPx, toQColor(w.backColor()));
    if (!w.picture().empty()) {
        QSizeF natural = naturalSize(w.picture());
        // The window's picture sits at its natural size from the client's corner, or stretches
        // over the client when the table gives no size.
        QRectF target = natural.isEmpty() ? clientPx : client.rect(0, 0, natural.width(), natural.height());
        drawPicture(p, w.picture(), target, client.dpr);
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    std::vector<PaintedButton> buttons;
    for (const Control* c : w.paintOrder()) {
        // Widgets, the picture list and hidden controls are not drawn here.
        if (isWidgetKind(c->kind()) || c->kind() == ControlKind::ImageList || !c->shown()) continue;
        // Buttons are noted before the exposure test, so a caption being repainted still finds a
        // button that lies outside the exposed area.
        noteButton(buttons, *c);
        if (!paintedBounds(*c, client).intersects(exposed)) continue;
        const std::optional<QRectF> face = captionFace(*c, buttons);
        if (c->container()) {
            // Children are clipped by every container they sit in.
            QRectF clip = clientPx;
            // Each container up the chain narrows the clip; a child wholly outside one of them is
            // skipped.
            for (const Control* box = c->container(); box; box = box->container())
                clip = clip.intersected(client.rect(box->absoluteRect()));
            if (clip.isEmpty()) continue;
            p.save();
            p.setClipRect(clip, Qt::IntersectClip);
            paintOne(p, *c, client, face);
            p.restore();
        } else {
            paintOne(p, *c, client, face);
        }
    }
    // Focus marks come last so they lie over every control, still clipped to the client.
    paintFocusMarks(p, w, client, exposed);
    p.restore();
}

} // namespace rondor::qt
