#pragma once
// Buttons, lights and the small pictures of the windows.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace rondor::qt::draw {

// `ImgBtnz(n)`, n 0..28: resting looks 0..5, then the frames of the blue,
// brown, silver, sun and sun-scan series.
void button(QPainter& p, const QRectF& box, int n);
// Where a caption goes on a button picture (`button`, `playButton`) drawn in
// `box`: the face of the pill, inside its rim and clear of its rounded ends.
QRectF buttonFace(const QRectF& box);
// The start window's play button: 0 at rest, 1..9 a glow running round its rim.
void playButton(QPainter& p, const QRectF& box, int frame);
// The three small round buttons: 0 green, 1 yellow, 2 red.
void smallButton(QPainter& p, const QRectF& box, int colour);
// `ImgLght(n)`: 0 off, 1 yellow, 2 white, 3 green, 4 red, 5 blue.
void light(QPainter& p, const QRectF& box, int n);
void dragIcon(QPainter& p, const QRectF& box, int frame);
void cursorPicture(QPainter& p, const QRectF& box, int frame);
void logo(QPainter& p, const QRectF& box);
void menuColumn(QPainter& p, const QRectF& box, int column, bool white);
void penaltyName(QPainter& p, const QRectF& box, const QString& name);
// The placeholder of a key nobody draws: a crossed box with the key in it.
void placeholder(QPainter& p, const QRectF& box, const QString& key);

} // namespace rondor::qt::draw
