#include "qt/art/program_icon.h"

#include "art/picture_catalogue.h"
#include "qt/art/draw_common.h"
#include "qt/art/picture_library.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace rondor::qt {

namespace {

// The card on the icon: a shot, the game's most recognisable play.
constexpr int iconCardKind = 1;

} // namespace

QImage drawProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size / 100.0, size / 100.0);

    // A rounded tile of ice with its red and blue lines.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(4, 4, 92, 92), 18, 18);
    QLinearGradient ice(0, 4, 0, 96);
    ice.setColorAt(0, draw::palette::ice);
    ice.setColorAt(1, draw::palette::iceShade);
    p.fillPath(tile, ice);
    p.save();
    p.setClipPath(tile);
    p.fillRect(QRectF(4, 47, 92, 6), draw::palette::redLine);
    p.fillRect(QRectF(4, 24, 92, 4), draw::palette::blueLine);
    p.fillRect(QRectF(4, 72, 92, 4), draw::palette::blueLine);
    p.restore();
    p.setPen(QPen(draw::palette::ink, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);

    // A card leaning on the ice; at the smallest sizes its face is only a
    // white shape with a coloured band, which still reads as a card.
    p.save();
    p.translate(44, 50);
    p.rotate(-12);
    const QRectF card(-22, -32, 44, 64);
    if (size >= 48) {
        PictureLibrary::paint(p, art::cardKey(iconCardKind, art::CardLanguage::French), card);
    } else {
        p.setPen(QPen(draw::palette::ink, 2.5));
        p.setBrush(draw::palette::paper);
        p.drawRoundedRect(card, 4, 4);
        p.fillRect(QRectF(-18, -28, 36, 14), draw::familyColour(draw::Family::Shot));
    }
    p.restore();

    // The puck, sliding out from under the card.
    draw::puck(p, QPointF(72, 78), 3.2);
    return image;
}

QIcon programIcon() {
    // The sizes a window's title bar and a task list ask for; the large ones
    // are the installed files' business.
    QIcon icon;
    for (int size : programIconSizes)
        if (size <= 64) icon.addPixmap(QPixmap::fromImage(drawProgramIcon(size)));
    return icon;
}

bool writeProgramIcons(const QString& folder, QString* error) {
    for (int size : programIconSizes) {
        const QString dir = QDir(folder).filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (!QDir().mkpath(dir)) {
            if (error) *error = QStringLiteral("le dossier %1 n'a pas pu être créé").arg(dir);
            return false;
        }
        const QString file = QDir(dir).filePath(QStringLiteral("rondor.png"));
        if (!drawProgramIcon(size).save(file, "PNG")) {
            if (error) *error = QStringLiteral("%1 n'a pas pu être écrit").arg(file);
            return false;
        }
    }
    return true;
}

} // namespace rondor::qt
