#pragma once
// Where the skin gets the pixels of a picture key. Every picture the stage
// paints goes through this one function, drawn for the exact size it covers.

#include <QPixmap>
#include <QSize>

#include <string>

namespace rondor::qt {

// The picture of `key` at `logicalSize` for a screen of `dpr` device pixels per
// logical pixel (the pixmap carries that ratio). A null pixmap for an empty key.
QPixmap picturePixmap(const std::string& key, QSize logicalSize, qreal dpr);

} // namespace rondor::qt
