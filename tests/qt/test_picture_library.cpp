/*
 * Checks that the picture library draws every catalogue key, marks unknown keys with a placeholder
 * and sizes pixmaps by device pixel ratio. Its cache is keyed by picture, size and ratio, serves a
 * size one pixel off a kept one, is emptied by a new scale, and stays within a byte budget by
 * dropping the least recently used. The helpers measure ink, the share of non-transparent pixels
 * and their distinct colours, to tell a real drawing from an empty or flat one. The contact sheet
 * tests write every picture into one PNG and expect an error text for a path that cannot be
 * written.
 */
#include "qt/art/picture_library.h"

#include "art/picture_catalogue.h"
#include "qt/art/contact_sheet.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace rondor::qt {
namespace {

// The natural proportions of a picture, fitted into a box of `side` pixels.
QSize naturalSize(const art::PictureInfo& info, int side) {
    // Fits the longer side into side and scales the other by the same factor, at least 8 pixels;
    // 1440 × 2520 twips at 72 gives s = 72 / 2520, so 41 × 72. A picture with no extent gets a
    // square.
    if (info.widthTwips <= 0 || info.heightTwips <= 0) return {side, side};
    const double s = double(side) / std::max(info.widthTwips, info.heightTwips);
    return {std::max(8, int(info.widthTwips * s)), std::max(8, int(info.heightTwips * s))};
}

struct Ink {
    double coverage = 0; // share of pixels that are not transparent
    int colours = 0;     // distinct colours among them (capped)
};

Ink inkOf(const QPixmap& pm) {
    // Converted to ARGB32 so qAlpha reads a real alpha whatever the source format.
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> colours;
    long visible = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            if (qAlpha(px) == 0) continue;
            ++visible;
            // Colours stop being collected at 64, well above the three the test needs.
            if (colours.size() < 64) colours.insert(px);
        }
    return {double(visible) / (img.width() * img.height()), int(colours.size())};
}

TEST(PictureLibrary, EveryCatalogueKeyHasARealDrawing) {
    PictureLibrary library;
    for (const art::PictureInfo& info : art::allPictures()) {
        bool placeholder = true;
        // The flag starts true, so the test fails unless pixmap clears it.
        const QPixmap pm = library.pixmap(info.key, naturalSize(info, 72), 1.0, &placeholder);
        EXPECT_FALSE(placeholder) << info.key;
        const Ink ink = inkOf(pm);
        EXPECT_GT(ink.coverage, 0.03) << info.key << " is (nearly) empty";
        EXPECT_GE(ink.colours, 3) << info.key << " is a flat patch";
    }
}

// Each of icons 0 to 62 must differ from its blink picture pixel for pixel.
TEST(PictureLibrary, BlinkIconsDifferFromTheirIcons) {
    PictureLibrary library;
    for (int n = 0; n <= 62; ++n) {
        const QImage a = library.pixmap(art::iconKey(n), {48, 48}, 1.0).toImage();
        const QImage b = library.pixmap(art::iconBlinkKey(n), {48, 48}, 1.0).toImage();
        EXPECT_NE(a, b) << "icon " << n << " would not blink";
    }
}

TEST(PictureLibrary, UnknownKeyDrawsTheMarkedPlaceholder) {
    PictureLibrary library;
    for (const std::string key : {"no/such/picture", "", "card/en/99"}) {
        // The flag starts false here, so only pixmap setting it passes; the placeholder must keep
        // the asked size and cover more than half of it.
        bool placeholder = false;
        const QPixmap pm = library.pixmap(key, {60, 40}, 1.0, &placeholder);
        EXPECT_TRUE(placeholder) << key;
        EXPECT_EQ(pm.size(), QSize(60, 40));
        EXPECT_GT(inkOf(pm).coverage, 0.5) << key;
    }
    EXPECT_FALSE(PictureLibrary::knows("no/such/picture"));
    EXPECT_TRUE(PictureLibrary::knows("card/fr/7"));
}

TEST(PictureLibrary, DegenerateSizesStillGiveAPixmap) {
    PictureLibrary library;
    // A zero size, a negative side with a zero ratio, and an extreme aspect must each still give a
    // pixmap.
    EXPECT_FALSE(library.pixmap("puck", {0, 0}, 1.0).isNull());
    EXPECT_FALSE(library.pixmap("rink/normal", {-5, 10}, 0.0).isNull());
    EXPECT_FALSE(library.pixmap("card/en/1", {3, 4000}, 1.0).isNull());
}

TEST(PictureLibrary, PixmapsAreHiDpi) {
    PictureLibrary library;
    const QPixmap pm = library.pixmap("card/en/30", {100, 176}, 2.0);
    // 100 × 176 at ratio 2 gives 200 × 352 device pixels, and the device-independent size gives
    // back the asked size.
    EXPECT_EQ(pm.devicePixelRatio(), 2.0);
    EXPECT_EQ(pm.size(), QSize(200, 352));
    EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(100, 176));
}

TEST(PictureLibrary, CacheServesTheSamePixmapAndRedrawsForANewSizeOrRatio) {
    PictureLibrary library;
    const QPixmap first = library.pixmap("icon/4", {64, 64}, 1.0);
    const QPixmap again = library.pixmap("icon/4", {64, 64}, 1.0);
    // Equal cache keys mean the same pixmap was served from the cache, not drawn again.
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    EXPECT_EQ(library.cachedCount(), 1);

    const QPixmap larger = library.pixmap("icon/4", {96, 96}, 1.0);
    EXPECT_NE(larger.cacheKey(), first.cacheKey());
    EXPECT_EQ(larger.size(), QSize(96, 96));
    const QPixmap sharper = library.pixmap("icon/4", {64, 64}, 2.0);
    EXPECT_NE(sharper.cacheKey(), first.cacheKey());
    // One entry for each size and ratio pair asked for.
    EXPECT_EQ(library.cachedCount(), 3);
}

TEST(PictureLibrary, ASizeOnePixelOffAKeptOneIsServedByItAndATwoPixelsOffOneIsDrawn) {
    PictureLibrary library;
    const QPixmap kept = library.pixmap("card/en/9", {238, 419}, 1.0);
    // Sizes within one pixel of the kept 238 × 419 on each axis are served by it, adding no entry;
    // 236 is two pixels off and is drawn at its own size.
    for (const QSize near : {QSize(237, 419), QSize(238, 418), QSize(239, 420), QSize(237, 420)})
        EXPECT_EQ(library.pixmap("card/en/9", near, 1.0).cacheKey(), kept.cacheKey()) << near.width() << "x"
                                                                                      << near.height();
    EXPECT_EQ(library.cachedCount(), 1);
    // Another ratio, another picture, or a size further off: drawn anew.
    EXPECT_NE(library.pixmap("card/en/9", {237, 419}, 2.0).cacheKey(), kept.cacheKey());
    EXPECT_NE(library.pixmap("card/en/7", {238, 419}, 1.0).cacheKey(), kept.cacheKey());
    const QPixmap further = library.pixmap("card/en/9", {236, 419}, 1.0);
    EXPECT_NE(further.cacheKey(), kept.cacheKey());
    EXPECT_EQ(further.size(), QSize(236, 419));
}

TEST(PictureLibrary, ANewScaleEmptiesTheCache) {
    PictureLibrary library;
    library.setScale(0.16);
    const QPixmap before = library.pixmap("back/2", {80, 140}, 1.0);
    library.setScale(0.16);
    // Setting the same scale again keeps the cache; only a different scale empties it.
    EXPECT_EQ(library.pixmap("back/2", {80, 140}, 1.0).cacheKey(), before.cacheKey());
    library.setScale(0.2);
    EXPECT_EQ(library.cachedCount(), 0);
    EXPECT_NE(library.pixmap("back/2", {80, 140}, 1.0).cacheKey(), before.cacheKey());
}

TEST(PictureLibrary, CacheStaysWithinItsByteBudgetDroppingTheLeastRecent) {
    // At four bytes a pixel, 128 × 128 is 65,536 bytes, and 262,144 / 65,536 = 4.
    const qint64 budget = 256 * 1024; // room for about four 128 × 128 pictures
    PictureLibrary library(budget);
    const QPixmap kept = library.pixmap("icon/0", {128, 128}, 1.0);
    for (int n = 1; n <= 12; ++n) {
        library.pixmap(art::iconKey(n), {128, 128}, 1.0);
        // Asking for icon 0 after each new icon keeps it the most recent, so eviction drops the
        // others and icon 0 keeps its cache key through all twelve.
        library.pixmap("icon/0", {128, 128}, 1.0); // keep icon 0 the most recent
        EXPECT_LE(library.cachedBytes(), budget);
    }
    EXPECT_EQ(library.pixmap("icon/0", {128, 128}, 1.0).cacheKey(), kept.cacheKey());
    EXPECT_LT(library.cachedCount(), 13);
    // A picture larger than the whole budget is drawn but not kept.
    EXPECT_FALSE(library.pixmap("rink/normal", {800, 368}, 1.0).isNull());
    EXPECT_LE(library.cachedBytes(), budget);
}

TEST(ContactSheet, WritesOnePngWithEveryPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    QString error;
    ASSERT_TRUE(writeContactSheet(path, &error)) << error.toStdString();
    const QImage sheet(path);
    ASSERT_FALSE(sheet.isNull());
    // Twelve cells to a row of 180 pixels, one row per dozen pictures at least.
    EXPECT_GT(sheet.width(), 2000);
    EXPECT_GT(sheet.height(), int(art::allPictures().size() / 12) * 190);
}

TEST(ContactSheet, ReportsAPathItCannotWrite) {
    QString error;
    // The folder does not exist, so the write fails and must say why.
    EXPECT_FALSE(writeContactSheet(QStringLiteral("/nonexistent-dir/sheet.png"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace rondor::qt
