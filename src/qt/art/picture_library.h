#pragma once
// Draws the game's pictures by key, at the pixel size the skin needs.
//
// Every key of the picture catalogue has a drawing here; a key nobody knows
// draws a crossed box with the key written in it, so a wrong key shows on
// screen instead of crashing or leaving a hole. Drawings are kept in a
// least-recently-used cache bounded in bytes and keyed by key, logical size and
// device pixel ratio; a change of stage scale empties it.

#include <QCache>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

class QPainter;

namespace rondor::qt {

class PictureLibrary {
public:
    static constexpr qint64 defaultCacheBytes = 96ll * 1024 * 1024;

    explicit PictureLibrary(qint64 cacheBytes = defaultCacheBytes);

    // The picture of `key` at `logicalSize`, rendered for `devicePixelRatio`
    // (the pixmap carries that ratio); a picture kept at a size one pixel off
    // (either way, in either direction) is given instead. `placeholder`, when given, tells whether
    // the key was unknown and the crossed box was drawn instead.
    QPixmap pixmap(const std::string& key, QSize logicalSize, qreal devicePixelRatio, bool* placeholder = nullptr);

    // Paints the picture of `key` over `target` (logical pixels of `painter`,
    // drawn for `devicePixelRatio`) as the stage shows it: the kept picture,
    // stretched to `target`. A spotlight frame is the kept darkened rink with
    // its beams and boards drawn over it each time: the show's twenty rink-size
    // frames would fill the cache, and push out what the rink shows around it.
    void draw(QPainter& painter, const std::string& key, const QRectF& target, qreal devicePixelRatio);

    // Paints `key` straight into `rect` without the cache; false when the
    // placeholder was painted.
    static bool paint(QPainter& painter, const std::string& key, const QRectF& rect);
    // Whether `key` has a drawing of its own.
    static bool knows(const std::string& key);
    // Where a caption laid on the picture of `key` drawn in `rect` belongs (in
    // the units of `rect`): the face of a button; nothing for other pictures.
    static std::optional<QRectF> captionFace(const std::string& key, const QRectF& rect);

    // The stage scale the pictures are drawn for; a new value empties the cache.
    void setScale(qreal scale);
    qreal scale() const { return scale_; }
    void clear();

    qint64 cacheLimitBytes() const;
    // Bounds the cache (the least recently used pictures go first).
    void setCacheLimitBytes(qint64 bytes);
    // A bound for a stage whose game screen covers `pixels` device pixels:
    // one screen's worth of pictures, within [minimum, defaultCacheBytes].
    // What one window shows at once fits in it (the rink, the hands, the
    // icons and the buttons cover less than the screen); the passing sizes
    // of an animation and the spotlight show's frames are drawn again when
    // asked again rather than kept.
    static qint64 cacheBytesForStage(qint64 pixels);
    static constexpr qint64 minimumCacheBytes = 4ll * 1024 * 1024;
    qint64 cachedBytes() const;
    int cachedCount() const;

    // The library the skin shares.
    static PictureLibrary& shared();

private:
    struct Entry {
        QPixmap pixmap;
        bool placeholder = false;
    };
    QCache<QString, Entry> cache_; // cost in KiB
    qreal scale_ = 0;
};

} // namespace rondor::qt
