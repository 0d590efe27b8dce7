/*
 * Renders every picture in the catalogue into one PNG grid, each above its key. A first pass
 * places the pictures left to right across a fixed number of columns, gives wide ones several
 * cells, and wraps to a new row when a span does not fit; the sheet's size then follows from the
 * last row. A second pass paints a checkerboard, the picture scaled to fit its cell, and the key,
 * drawn in another colour when the library reports a placeholder.
 */
#include "qt/art/contact_sheet.h"

#include "art/picture_catalogue.h"
#include "qt/art/draw_common.h"
#include "qt/art/picture_library.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace rondor::qt {
namespace {

constexpr int columns = 12;
constexpr int cell = 168;      // picture area of one cell, in pixels
constexpr int label = 22;      // the key under it
constexpr int gap = 12;
constexpr int margin = 24;
constexpr int titleHeight = 40;

// Wide pictures (the rinks) take a whole row of four cells.
int spanOf(const art::PictureInfo& info) {
    // A picture more than twice as wide as tall spans four cells when it is at least 4000 twips
    // wide, and two otherwise. For example, 6000 × 2000 gets 4 and 3000 × 1000 gets 2.
    if (info.widthTwips > 2 * info.heightTwips && info.widthTwips >= 4000) return 4;
    if (info.widthTwips > 2 * info.heightTwips) return 2;
    return 1;
}

QSize fitted(const art::PictureInfo& info, QSize box) {
    // A picture with no known size fills the whole box.
    if (info.widthTwips <= 0 || info.heightTwips <= 0) return box;
    // Scales by the tighter of the two ratios to keep the aspect. Example: 3000 × 1500 twips in a
    // 168 × 168 box gives s = 0.056 and a result of 168 × 84.
    const double s = std::min(double(box.width()) / info.widthTwips, double(box.height()) / info.heightTwips);
    // Each side is kept at one pixel or more, so a tiny picture still draws.
    return QSize(std::max(1, int(std::lround(info.widthTwips * s))), std::max(1, int(std::lround(info.heightTwips * s))));
}

struct Placed {
    const art::PictureInfo* info;
    QRect area;
};

} // namespace

bool writeContactSheet(const QString& path, QString* error) {
    // Find out that the file cannot be written before drawing three hundred pictures.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    const auto& pictures = art::allPictures();
    std::vector<Placed> placed;
    placed.reserve(pictures.size());
    int col = 0, row = 0;
    const int pitchX = cell + gap;
    const int pitchY = cell + label + gap;
    for (const art::PictureInfo& info : pictures) {
        const int span = spanOf(info);
        // A span that would run past the last column starts a new row, so a wide picture can leave
        // empty cells at the end of the row before it.
        if (col + span > columns) {
            col = 0;
            ++row;
        }
        // A multi-cell area includes the gaps between its cells: span 4 is 4 × 180 - 12 = 708
        // pixels wide.
        const QRect area(margin + col * pitchX, margin + titleHeight + row * pitchY, span * pitchX - gap, cell);
        placed.push_back({&info, area});
        col += span;
    }
    const int width = margin * 2 + columns * pitchX - gap;
    // row is the index of the last row, so row + 1 rows are counted; an empty catalogue still gets
    // the height of one row.
    const int height = margin * 2 + titleHeight + (row + 1) * pitchY;

    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xe9, 0xec, 0xef));
    PictureLibrary library;
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        draw::fittedText(p, QRectF(margin, margin / 2.0, width - 2 * margin, titleHeight - 8),
                         QStringLiteral("Rondor — %1 pictures").arg(pictures.size()), draw::palette::ink, true, false,
                         Qt::AlignLeft | Qt::AlignVCenter);
        // A checkerboard behind each picture shows what is transparent.
        for (const Placed& pl : placed) {
            const QSize size = fitted(*pl.info, pl.area.size());
            const QRect target(pl.area.left() + (pl.area.width() - size.width()) / 2,
                               pl.area.top() + (pl.area.height() - size.height()) / 2, size.width(), size.height());
            p.save();
            p.setClipRect(target);
            p.fillRect(target, QColor(0xf8, 0xf9, 0xfa));
            // Squares alternate by row: every second 8-pixel row starts 8 pixels further in, and
            // the clip trims squares at the edge.
            for (int y = target.top(); y < target.bottom(); y += 8)
                for (int x = target.left() + ((y - target.top()) / 8 % 2) * 8; x < target.right(); x += 16)
                    p.fillRect(QRect(x, y, 8, 8), QColor(0xde, 0xe2, 0xe6));
            p.restore();
            bool placeholder = false;
            const QPixmap pm = library.pixmap(pl.info->key, size, 1.0, &placeholder);
            p.drawPixmap(target.topLeft(), pm);
            // The key goes in the label strip just below the cell's picture area.
            draw::fittedText(p, QRectF(pl.area.left(), pl.area.bottom() + 3, pl.area.width(), label - 6),
                             QString::fromStdString(pl.info->key),
                             placeholder ? QColor(0xc9, 0x2a, 0x2a) : draw::palette::ink, false, true, Qt::AlignCenter,
                             label - 8);
        }
    }
    // The image is written through the file opened at the start, and errorString gives that
    // device's reason for the message.
    if (!sheet.save(&file, "PNG")) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace rondor::qt
