/*
 * Computes the twips-to-pixels mapping: fit picks the uniform scale and the letterboxed origin,
 * point maps linearly, and the rect functions round the results to device or logical pixels.
 */
#include "qt/twips_mapping.h"

#include <algorithm>
#include <cmath>

namespace rondor::qt {

TwipsMapping TwipsMapping::fit(QSizeF area, double twipsW, double twipsH, qreal dpr) {
    TwipsMapping m;
    m.dpr = dpr > 0 ? dpr : 1;
    // A degenerate screen or area falls back to 15 twips per pixel with the origin at (0, 0).
    if (twipsW <= 0 || twipsH <= 0 || area.width() <= 0 || area.height() <= 0) {
        m.scale = 1.0 / 15;
        return m;
    }
    // For a 1000 × 600 area and a 12000 × 9000 screen, min(0.0833, 0.0667) gives 0.0667: the
    // screen is 800 × 600 and the origin (100, 0).
    m.scale = std::min(area.width() / twipsW, area.height() / twipsH);
    // The screen's corner on a whole logical pixel: the window views placed
    // inside it are widgets, and widgets sit on whole pixels.
    m.origin = QPointF(std::round((area.width() - twipsW * m.scale) / 2),
                       std::round((area.height() - twipsH * m.scale) / 2));
    return m;
}

double TwipsMapping::snap(double px) const {
    return std::round(px * dpr) / dpr;
}

QPointF TwipsMapping::snappedPoint(double x, double y) const {
    QPointF p = point(x, y);
    return {snap(p.x()), snap(p.y())};
}

QRectF TwipsMapping::rect(double left, double top, double width, double height) const {
    QPointF a = snappedPoint(left, top);
    // Both corners are snapped on their own, so two rectangles sharing a twip edge share one pixel
    // edge.
    QPointF b = snappedPoint(left + width, top + height);
    return QRectF(a, b);
}

QRectF TwipsMapping::rect(const Rect& r) const {
    return rect(r.left, r.top, r.width, r.height);
}

QRect TwipsMapping::wholeRect(const Rect& r) const {
    QPointF a = point(r.left, r.top);
    QPointF b = point(r.left + r.width, r.top + r.height);
    int x1 = int(std::lround(a.x())), y1 = int(std::lround(a.y()));
    int x2 = int(std::lround(b.x())), y2 = int(std::lround(b.y()));
    return QRect(QPoint(x1, y1), QSize(std::max(0, x2 - x1), std::max(0, y2 - y1)));
}

TwipsMapping TwipsMapping::sub(double x, double y, QPointF surfaceTopLeft) const {
    TwipsMapping m = *this;
    m.origin = point(x, y) - surfaceTopLeft;
    return m;
}

} // namespace rondor::qt
