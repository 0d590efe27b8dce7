#pragma once
// The one look of every picture we draw: palette, line weight, type, and the
// small marks (arrows, pucks, motion lines) that the figures and cards share.
//
// Figures and scenes are drawn in a 100 × 100 unit box; the caller maps it onto
// the target rectangle, so a picture is as sharp at 40 px as at 400 px.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

namespace rondor::qt::draw {

// The colour families of the plays: a player tells a card's role at a glance.
enum class Family { Shot, PassRush, Defence, Stoppage, Penalty, Goal, Period, Neutral };

namespace palette {
inline const QColor ink{0x1b, 0x24, 0x33};
inline const QColor inkSoft{0x4a, 0x55, 0x68};
inline const QColor paper{0xff, 0xff, 0xff};
inline const QColor ice{0xf4, 0xf9, 0xfc};
inline const QColor iceShade{0xd9, 0xe8, 0xf2};
inline const QColor sky{0xe3, 0xee, 0xf6};
inline const QColor blueLine{0x25, 0x63, 0xc9};
inline const QColor redLine{0xd6, 0x28, 0x39};
inline const QColor wood{0xcf, 0x93, 0x4f};
inline const QColor pants{0x25, 0x32, 0x4a};
inline const QColor glove{0x2e, 0x3b, 0x55};
inline const QColor skin{0xf0, 0xc8, 0xa6};
inline const QColor steel{0xc4, 0xcd, 0xd8};
inline const QColor opponent{0x8a, 0x94, 0xa6};
inline const QColor highlight{0xff, 0xe0, 0x66};
inline const QColor puck{0x14, 0x18, 0x20};
inline const QColor lamp{0xff, 0x3b, 0x30};
inline const QColor gold{0xf2, 0xb7, 0x05};
} // namespace palette

QColor familyColour(Family f);
QColor familyLight(Family f);  // tints behind pictures
// A short label of the family in the card's language.
QString familyLabel(Family f, bool french);

// Line weight of every outline, in figure units (a figure box is 100 units).
inline constexpr qreal outline = 1.5;

// The font family of all text on our pictures.
inline const char* const fontCondensed = "DejaVu Sans Condensed";
inline const char* const fontRegular = "DejaVu Sans";

// Stroke from a to b of the given width in `fill`, edged in ink.
void limb(QPainter& p, QPointF a, QPointF b, qreal width, const QColor& fill);
// Same along a polyline (joints drawn round).
void limbPath(QPainter& p, std::initializer_list<QPointF> points, qreal width, const QColor& fill);
// A filled shape edged in ink.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, qreal edge = outline);
void disc(QPainter& p, QPointF c, qreal r, const QColor& fill, qreal edge = outline);

void puck(QPainter& p, QPointF c, qreal scale = 1.0);
// Three short speed lines trailing behind `at`, towards direction (dx, dy).
void motionLines(QPainter& p, QPointF at, QPointF direction, qreal length = 10, qreal spread = 4);
// A thick arrow through the points, head at the last point.
void arrow(QPainter& p, std::initializer_list<QPointF> points, const QColor& colour, qreal width = 3.2,
           bool dashed = false);
void curvedArrow(QPainter& p, QPointF from, QPointF control, QPointF to, const QColor& colour, qreal width = 3.2,
                 bool dashed = false);
void starburst(QPainter& p, QPointF c, qreal r, const QColor& colour);
void crossMark(QPainter& p, QPointF c, qreal r, const QColor& colour);
void whistle(QPainter& p, QPointF c, qreal size);

// Text as a shape, scaled to fit `box` (keeping its proportions), so it fits the
// same way at every size and on every machine.
void fittedText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, bool bold = true,
                bool condensed = true, Qt::Alignment align = Qt::AlignCenter, qreal maxHeight = -1);
// Caption on one or two lines (the break that balances the lines), fitted to `box`.
void fittedCaption(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, qreal maxLineHeight);
// The outline path of a text at a reference size (left baseline at 0, 0).
QPainterPath textPath(const QString& text, bool bold, bool condensed);

// Maps the 100 × 100 figure box onto `target` (centred, keeping the aspect).
void mapUnitBox(QPainter& p, const QRectF& target);

} // namespace rondor::qt::draw
