/*
 * Routes picture requests from the skin to the shared PictureLibrary, turning an empty key or
 * empty size into a null pixmap, or into no caption face, before asking it.
 */
#include "qt/picture_source.h"

#include "qt/art/picture_library.h"

namespace rondor::qt {

QPixmap picturePixmap(const std::string& key, QSize logicalSize, qreal dpr) {
    if (key.empty() || logicalSize.isEmpty()) return {};
    return PictureLibrary::shared().pixmap(key, logicalSize, dpr);
}

void paintPicture(QPainter& painter, const std::string& key, const QRectF& target, qreal dpr) {
    PictureLibrary::shared().draw(painter, key, target, dpr);
}

std::optional<QRectF> pictureCaptionFace(const std::string& key, const QRectF& rect) {
    if (key.empty()) return std::nullopt;
    return PictureLibrary::captionFace(key, rect);
}

} // namespace rondor::qt
