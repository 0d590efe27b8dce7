#pragma once
// Card faces and backs.

#include <QPainter>
#include <QRectF>

namespace rondor::qt::draw {

// The face of card kind 1..33, stretched over `box`; `french` picks the caption of
// the French list. Below about 90 device pixels wide the caption gives way to a
// larger code and picture, so the computer's row still reads.
void cardFace(QPainter& p, const QRectF& box, int kind, bool french);
// Card back 0..5 ("IceAge BACK" … "REF BACK").
void cardBack(QPainter& p, const QRectF& box, int n);

} // namespace rondor::qt::draw
