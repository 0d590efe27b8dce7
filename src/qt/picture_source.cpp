#include "qt/picture_source.h"

#include "qt/art/picture_library.h"

namespace rondor::qt {

QPixmap picturePixmap(const std::string& key, QSize logicalSize, qreal dpr) {
    if (key.empty() || logicalSize.isEmpty()) return {};
    return PictureLibrary::shared().pixmap(key, logicalSize, dpr);
}

} // namespace rondor::qt
