#pragma once
// Where the skin gets the pixels of a picture key. Every picture the stage
// paints goes through this one function, drawn for the exact size it covers;
// and where on a picture a caption laid over it belongs.

#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <optional>
#include <string>

namespace rondor::qt {

// The picture of `key` at `logicalSize` for a screen of `dpr` device pixels per
// logical pixel (the pixmap carries that ratio). A null pixmap for an empty key.
QPixmap picturePixmap(const std::string& key, QSize logicalSize, qreal dpr);

// Paints the picture of `key` over `target` (logical pixels of `painter`) for
// a screen of `dpr` device pixels per logical pixel; nothing for an empty key.
void paintPicture(QPainter& painter, const std::string& key, const QRectF& target, qreal dpr);

// Where a caption laid on the picture of `key` shown in `rect` belongs (in the
// units of `rect`): the face of a button picture; nothing for other pictures.
std::optional<QRectF> pictureCaptionFace(const std::string& key, const QRectF& rect);

} // namespace rondor::qt
