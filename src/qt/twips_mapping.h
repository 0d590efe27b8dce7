#pragma once
// Twips to pixels, the one way: every place and size the game gives in twips
// goes through a TwipsMapping before it is painted or placed, and every pointer
// position comes back through its inverse. Rounding happens only here, and only
// to the device-pixel grid, so adjacent controls meet exactly at any scale and
// a 1-pixel border stays one device pixel sharp on a HiDPI screen.

#include "platform/control.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

namespace rondor::qt {

struct TwipsMapping {
    double scale = 1.0 / 15; // logical pixels per twip
    QPointF origin;          // where twip (0, 0) falls, in logical pixels
    qreal dpr = 1;           // device pixels per logical pixel

    // Fits a virtual screen of `twipsW` × `twipsH` into `area` (logical pixels),
    // keeping its proportions and centring it: the bands left over are the
    // letterbox.
    static TwipsMapping fit(QSizeF area, double twipsW, double twipsH, qreal dpr);

    double snap(double px) const;
    double length(double twips) const { return twips * scale; }
    QPointF point(double x, double y) const { return {origin.x() + x * scale, origin.y() + y * scale}; }
    QPointF snappedPoint(double x, double y) const;
    // A twips rectangle in logical pixels, each edge on the device-pixel grid.
    QRectF rect(const Rect& r) const;
    QRectF rect(double left, double top, double width, double height) const;
    // The same, on whole logical pixels (for placing child widgets).
    QRect wholeRect(const Rect& r) const;
    // Back from logical pixels to twips.
    QPointF twips(QPointF px) const { return {(px.x() - origin.x()) / scale, (px.y() - origin.y()) / scale}; }
    // The mapping of a part whose twip (0, 0) sits at (x, y) of this one, drawn
    // on a surface whose top left is at `surfaceTopLeft` of this one.
    TwipsMapping sub(double x, double y, QPointF surfaceTopLeft = {}) const;
};

} // namespace rondor::qt
