/*
 * Draws catalogue pictures by key and keeps them as pixmaps. paint looks the key up in the art
 * catalogue and dispatches on its family to the draw functions; a key the catalogue lacks gets the
 * skin's own dark rink if it matches darkRinkKey, and otherwise gets the placeholder. pixmap wraps
 * paint with a QCache whose keys join key, logical size and pixel ratio, and whose costs are
 * counted in KiB. draw stretches a cached pixmap over its target, and for a spotlight frame it
 * caches only the shared dark rink and paints the beams on each call. setScale empties the cache
 * whenever the scale changes.
 */
#include "qt/art/picture_library.h"

#include "art/picture_catalogue.h"
#include "qt/art/draw_cards.h"
#include "qt/art/draw_common.h"
#include "qt/art/draw_figures.h"
#include "qt/art/draw_misc.h"
#include "qt/art/draw_rink.h"
#include "qt/art/draw_scenes.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace rondor::qt {
namespace {

using art::PictureFamily;
using art::PictureInfo;

// Everything body draws goes through the transform that mapUnitBox sets for rect; save/restore
// undoes that transform, plus any pen, brush or flip that body adds, before the next picture is
// drawn.
template <class Body>
void inUnitBox(QPainter& p, const QRectF& rect, Body&& body) {
    p.save();
    draw::mapUnitBox(p, rect);
    body();
    p.restore();
}

// The key alone selects the pose and kit. A Skater, Coach or Goalie key that matches none of these
// branches paints nothing, yet paintInfo still returns true for it.
void figure(QPainter& p, const QRectF& rect, const PictureInfo& info) {
    using namespace draw;
    const std::string& key = info.key;
    inUnitBox(p, rect, [&] {
        const Kit blue = teamKit(familyColour(Family::PassRush));
        if (key == "skater/front" || key == "skater/puckhandler") {
            skater(p, pose(PoseName::Carry), blue);
            puck(p, QPointF(90, 88));
        } else if (key == "skater/side") {
            skater(p, pose(PoseName::Reach), blue);
        } else if (key == "skater/skate") {
            skater(p, pose(PoseName::Glide), blue);
        } else if (key == "skater/player") {
            skater(p, pose(PoseName::Stand), blue);
        } else if (key == "skater/scorer") {
            skater(p, pose(PoseName::StickUp), teamKit(familyColour(Family::Goal)));
        } else if (key == "skater/stride/1" || key == "skater/stride/2") {
            Pose s = pose(PoseName::Carry);
            // The second stride frame swaps the front and back legs and then moves each one
            // further along its own side, so that alternating the two frames shows the legs
            // trading places.
            if (key == "skater/stride/2") {
                std::swap(s.kneeFront, s.kneeBack);
                std::swap(s.ankleFront, s.ankleBack);
                s.kneeFront += QPointF(8, 0);
                s.ankleFront += QPointF(14, 0);
                s.kneeBack += QPointF(-6, 0);
                s.ankleBack += QPointF(-10, 0);
            }
            skater(p, s, blue);
        } else if (key == "skater/red") {
            skater(p, pose(PoseName::Glide), teamKit(palette::redLine));
        } else if (key == "coach/assistant") {
            coach(p);
        } else if (key == "goalie/stance") {
            goalie(p, teamKit(familyColour(Family::Defence)), GoalieAction::Stance);
        } else if (key == "goalie/crease") {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x9f, 0xd3, 0xf5));
            p.drawEllipse(QPointF(50, 92), 40, 6);
            goalie(p, teamKit(familyColour(Family::Defence)), GoalieAction::Glove);
        }
    });
}

void refereeFrame(QPainter& p, const QRectF& rect, int frame) {
    using namespace draw;
    // Frames 34–37 face left, 38–41 right; within a look the referee points,
    // points again, whistles and waves.
    const bool left = frame <= 37;
    // step counts from art::firstRefereeFrame modulo 4, so each four-frame look runs point, point
    // again, whistle, wave. The flip below is the only difference between the left look and the
    // right look.
    const int step = (frame - art::firstRefereeFrame) % 4;
    inUnitBox(p, rect, [&] {
        if (left) {
            // With translate(100,0) and scale(-1,1), x becomes 100 - x, so a drawing in a box
            // 0..100 wide is mirrored in place.
            p.translate(100, 0);
            p.scale(-1, 1);
        }
        switch (step) {
        case 0: referee(p, RefereeSignal::Point, 0); break;
        case 1: referee(p, RefereeSignal::Point, 1); break;
        case 2: referee(p, RefereeSignal::Whistle); break;
        default: referee(p, RefereeSignal::Washout); break;
        }
    });
}

// Returns false only when the family matches no case, which is what sends paint to its fallbacks.
bool paintInfo(QPainter& p, const PictureInfo& info, const QRectF& rect) {
    using namespace draw;
    switch (info.family) {
    case PictureFamily::CardFace: cardFace(p, rect, info.index, info.variant == "fr"); return true;
    case PictureFamily::CardBack: cardBack(p, rect, info.index); return true;
    case PictureFamily::Icon: icon(p, rect, info.index, false); return true;
    case PictureFamily::IconBlink: icon(p, rect, info.index, true); return true;
    case PictureFamily::Button: button(p, rect, info.index); return true;
    case PictureFamily::SmallButton: smallButton(p, rect, info.index); return true;
    case PictureFamily::PlayButton: playButton(p, rect, info.index); return true;
    case PictureFamily::Net:
        // The net's argument is the frame's offset from art::firstNetFrame in quarters, so an
        // index four past the first frame passes 1.0.
        netFront(p, rect, (info.index - art::firstNetFrame) / 4.0, info.variant == "x");
        return true;
    case PictureFamily::Light: light(p, rect, info.index); return true;
    case PictureFamily::Rink:
        // Only the aged and water looks use the index; the colour look and the plain default
        // always get 0.
        if (info.variant == "aged") rink(p, rect, IceLook::Aged, info.index);
        else if (info.variant == "water") rink(p, rect, IceLook::Water, info.index);
        else if (info.variant == "colour") rink(p, rect, IceLook::Colour, 0);
        else rink(p, rect, IceLook::Plain, 0);
        return true;
    case PictureFamily::Spotlight: spotlightRink(p, rect, info.index); return true;
    case PictureFamily::Lamp: goalLamp(p, rect, info.index); return true;
    case PictureFamily::Referee: refereeFrame(p, rect, info.index); return true;
    case PictureFamily::Skater:
    case PictureFamily::Coach:
    case PictureFamily::Goalie: figure(p, rect, info); return true;
    case PictureFamily::Puck: puckTop(p, rect); return true;
    case PictureFamily::FaceOffMark:
        if (info.variant == "circle") faceOffCircle(p, rect);
        else faceOffSpot(p, rect);
        return true;
    case PictureFamily::Logo: logo(p, rect); return true;
    case PictureFamily::DragIcon: dragIcon(p, rect, info.index); return true;
    case PictureFamily::Cursor: cursorPicture(p, rect, info.index); return true;
    case PictureFamily::MenuColumn: menuColumn(p, rect, info.index, info.variant == "white"); return true;
    case PictureFamily::PenaltyName: penaltyName(p, rect, QString::fromStdString(info.tag)); return true;
    }
    return false;
}

// The spotlight frames' common layer, kept under a name of the skin's own
// (not a key of the game's).
constexpr std::string_view darkRinkKey = "skin:spot/dark";

QString cacheKey(const std::string& key, QSize size, qreal dpr) {
    return QString::fromStdString(key) + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height()) + QLatin1Char('@') + QString::number(dpr, 'g', 6);
}

} // namespace

// Costs are in KiB, and the floor of 1 keeps the budget from reaching 0 when the byte count is
// small. The default 96 MiB gives 98304.
PictureLibrary::PictureLibrary(qint64 cacheBytes) { cache_.setMaxCost(std::max<qint64>(1, cacheBytes / 1024)); }

bool PictureLibrary::knows(const std::string& key) { return art::findPicture(key) != nullptr; }

// Only Button and PlayButton pictures have a caption face. An unknown key also gives nullopt.
std::optional<QRectF> PictureLibrary::captionFace(const std::string& key, const QRectF& rect) {
    const PictureInfo* info = art::findPicture(key);
    if (!info) return std::nullopt;
    switch (info->family) {
    case PictureFamily::Button:
    case PictureFamily::PlayButton: return draw::buttonFace(rect);
    default: return std::nullopt;
    }
}

bool PictureLibrary::paint(QPainter& painter, const std::string& key, const QRectF& rect) {
    // The render hints are set inside save/restore so they don't leak into the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const PictureInfo* info = art::findPicture(key);
    bool drawn = info && paintInfo(painter, *info, rect);
    // darkRinkKey is tried only when the catalogue has no entry for the key.
    if (!info && key == darkRinkKey) {
        draw::darkRink(painter, rect);
        drawn = true;
    }
    if (!drawn) draw::placeholder(painter, rect, QString::fromStdString(key));
    painter.restore();
    return drawn;
}

QPixmap PictureLibrary::pixmap(const std::string& key, QSize logicalSize, qreal devicePixelRatio, bool* placeholder) {
    // A ratio of zero or less is treated as 1, and the logical size is raised to at least 1x1, so
    // the image below is never empty.
    if (devicePixelRatio <= 0) devicePixelRatio = 1;
    logicalSize = logicalSize.expandedTo(QSize(1, 1));
    const QString ck = cacheKey(key, logicalSize, devicePixelRatio);
    if (Entry* hit = cache_.object(ck)) {
        if (placeholder) *placeholder = hit->placeholder;
        return hit->pixmap;
    }
    // A size one pixel off a kept one (a moving picture's edges rounded the
    // other way) is served by the kept picture: the painter stretches it by
    // that pixel, and the cache does not hold two copies that look the same.
    for (int dw = -1; dw <= 1; ++dw)
        for (int dh = -1; dh <= 1; ++dh) {
            const QSize near = logicalSize + QSize(dw, dh);
            // The exact size has already missed. An empty neighbour, for example width 0 when the
            // width is 1, is skipped.
            if ((dw == 0 && dh == 0) || near.isEmpty()) continue;
            if (Entry* close = cache_.object(cacheKey(key, near, devicePixelRatio))) {
                if (placeholder) *placeholder = close->placeholder;
                return close->pixmap;
            }
        }
    // Rounding up covers fractional ratios: 101x51 at 1.5 gives 152x77.
    const QSize pixels(std::max(1, qCeil(logicalSize.width() * devicePixelRatio)),
                       std::max(1, qCeil(logicalSize.height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(devicePixelRatio);
    bool drawn = false;
    {
        // The painter lives in its own scope so it has finished with the image before the image is
        // turned into a pixmap.
        QPainter painter(&image);
        drawn = paint(painter, key, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    }
    auto* entry = new Entry;
    entry->pixmap = QPixmap::fromImage(std::move(image));
    entry->pixmap.setDevicePixelRatio(devicePixelRatio);
    entry->placeholder = !drawn;
    if (placeholder) *placeholder = entry->placeholder;
    // The result is copied before insert, because QCache takes ownership of the entry and may
    // delete it at once if its cost is over the budget.
    const QPixmap result = entry->pixmap;
    // For 152x77 the cost is 46816 bytes, counted as 45 KiB, with a floor of 1 for tiny pictures.
    const qint64 kib = std::max<qint64>(1, qint64(pixels.width()) * pixels.height() * 4 / 1024);
    cache_.insert(ck, entry, kib); // a picture larger than the whole budget is simply not kept
    return result;
}

void PictureLibrary::draw(QPainter& painter, const std::string& key, const QRectF& target, qreal devicePixelRatio) {
    // Targets under half a pixel would round to a zero size, so nothing is drawn for them.
    if (key.empty() || target.width() < 0.5 || target.height() < 0.5) return;
    const QSize logical(std::max(1, qRound(target.width())), std::max(1, qRound(target.height())));
    const PictureInfo* info = art::findPicture(key);
    const bool beams = info && info->family == PictureFamily::Spotlight;
    // A spotlight key fetches the shared dark rink at this size. The frame's own index is used
    // only for the beams.
    const QPixmap pm = pixmap(beams ? std::string(darkRinkKey) : key, logical, devicePixelRatio);
    if (pm.isNull()) return;
    // The whole pixmap is stretched to target, which also absorbs the one-pixel neighbour that
    // pixmap may return.
    painter.drawPixmap(target, pm, QRectF(pm.rect()));
    if (beams) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        draw::spotlightBeams(painter, target, info->index);
        painter.restore();
    }
}

void PictureLibrary::setScale(qreal scale) {
    // The +1 is there because qFuzzyCompare does not work near zero. Since scale_ starts at 0, the
    // first nonzero scale clears the cache.
    if (!qFuzzyCompare(scale + 1, scale_ + 1)) clear();
    scale_ = scale;
}

void PictureLibrary::clear() { cache_.clear(); }

qint64 PictureLibrary::cacheLimitBytes() const { return qint64(cache_.maxCost()) * 1024; }

void PictureLibrary::setCacheLimitBytes(qint64 bytes) { cache_.setMaxCost(std::max<qint64>(1, bytes / 1024)); }

// A 1920x1080 stage gives 2073600 pixels times 4, which is 8294400 bytes. That lies between the 4
// MiB floor and the 96 MiB ceiling, so it is returned as is.
qint64 PictureLibrary::cacheBytesForStage(qint64 pixels) {
    constexpr qint64 screens = 1, bytesPerPixel = 4;
    return std::clamp(screens * bytesPerPixel * pixels, minimumCacheBytes, defaultCacheBytes);
}
// Each entry's cost was rounded down to whole KiB, with a minimum of 1, so this is an estimate and
// not an exact byte count.
qint64 PictureLibrary::cachedBytes() const { return qint64(cache_.totalCost()) * 1024; }
int PictureLibrary::cachedCount() const { return static_cast<int>(cache_.count()); }

PictureLibrary& PictureLibrary::shared() {
    // The function-local static is built on the first call with the default budget; C++ guarantees
    // this initialisation runs only once, even across threads.
    static PictureLibrary library;
    return library;
}

} // namespace rondor::qt
