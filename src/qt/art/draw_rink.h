#pragma once
// The rink seen from above, in its looks, and the spotlight views of the shows.

#include <QPainter>
#include <QRectF>

namespace rondor::qt::draw {

enum class IceLook { Plain, Aged, Water, Colour };

// `shade` picks the aged picture 1..7 or the water picture 1..3; the coloured
// look leaves the ice transparent so the skin lays it over the chosen colour.
void rink(QPainter& p, const QRectF& box, IceLook look, int shade);
// The darkened rink with the beams of frame 0..19 (0: no beam).
void spotlightRink(QPainter& p, const QRectF& box, int frame);
// A spotlight frame in two layers: the darkened rink, the same under every
// frame, then the frame's beams and the boards over them.
void darkRink(QPainter& p, const QRectF& box);
void spotlightBeams(QPainter& p, const QRectF& box, int frame);

void faceOffSpot(QPainter& p, const QRectF& box);
void faceOffCircle(QPainter& p, const QRectF& box);
void puckTop(QPainter& p, const QRectF& box);

} // namespace rondor::qt::draw
