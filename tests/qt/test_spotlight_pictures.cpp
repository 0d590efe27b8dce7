// The spotlight show on screen: every frame the parade's spotlight can take is
// drawn as the darkened rink under its beams, and on the stage the rink stays
// in sight from one pass of the show to the next, before and after "Brasser".

#include "console/way_in.h"
#include "art/picture_catalogue.h"
#include "settle.h"
#include "core/parade.h"
#include "core/shuffle.h"
#include "core/tokens.h"
#include "qt/art/picture_library.h"
#include "qt/stage.h"
#include "screens/game.h"
#include "screens/rink_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace rondor {
using rondor::testing::settle;

namespace {

// Every frame a pass can show: each pattern's opening frame and the frames it
// steps through.
std::set<int> paradeFrames() {
    std::set<int> frames;
    for (int s = parade::firstSpotPattern; s < parade::firstSpotPattern + int(parade::spotPatterns.size());
         ++s) {
        const parade::SpotPattern& p = parade::spotPattern(s);
        frames.insert(p.start);
        for (int i = 0; i < p.count; ++i)
            frames.insert(p.frames[static_cast<std::size_t>(i)]);
    }
    return frames;
}

int luminance(QRgb px) {
    return qGray(px);
}

// The boards' rim is drawn in the same yellow on the live ice and on every
// spotlight frame: where it shows, the rink is on screen.
bool rimYellow(QRgb px) {
    return std::abs(qRed(px) - 0xf0) < 40 && std::abs(qGreen(px) - 0xc4) < 40 && qBlue(px) < 90;
}

TEST(SpotlightPictures, EveryFrameTheParadeCanShowIsTheRinkUnderItsBeams) {
    // The rink's picture box at 800 × 600.
    const QSize rinkSize(int(std::lround(art::rinkWidthTwips / 15.0)),
                         int(std::lround(art::rinkHeightTwips / 15.0)));
    qt::PictureLibrary library;
    std::vector<QImage> drawn;
    const std::set<int> frames = paradeFrames();
    ASSERT_GE(frames.size(), 15u);
    for (int f : frames) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const std::string key = art::spotlightKey(f);
        ASSERT_NE(art::findPicture(key), nullptr) << key << " is not in the catalogue";
        bool placeholder = true;
        const QImage image =
            library.pixmap(key, rinkSize, 1.0, &placeholder).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_FALSE(placeholder) << key;
        long opaque = 0, rim = 0, lit = 0;
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                opaque += qAlpha(px) == 255;
                rim += rimYellow(px);
                lit += luminance(px) > 170 && !rimYellow(px);
                if (colours.size() < 200) colours.insert(px);
            }
        const double area = double(image.width()) * image.height();
        // It stands in for the live rink: nothing shows through it.
        EXPECT_GT(opaque / area, 0.99) << key;
        // The rink is there under the dark: its boards, and the lines on the ice.
        EXPECT_GT(rim, 2 * (rinkSize.width() + rinkSize.height())) << key << ": no boards";
        EXPECT_GE(colours.size(), 200u) << key << ": a flat dark patch, not the rink";
        // A beam lights a pool of ice; only frame 0 is without one.
        if (f != 0) {
            EXPECT_GT(lit / area, 0.01) << key << ": no beam";
            EXPECT_LT(lit / area, 0.6) << key << ": the whole rink is lit";
        }
        drawn.push_back(image);
    }
    // The spotlight flickers: no two frames are the same picture.
    for (std::size_t a = 0; a < drawn.size(); ++a)
        for (std::size_t b = a + 1; b < drawn.size(); ++b)
            EXPECT_NE(drawn[a], drawn[b]) << "frames " << a << " and " << b << " look the same";
}


// On the stage a frame is the kept darkened rink with its beams and boards
// drawn over it: it must look like the frame drawn whole.
TEST(SpotlightPictures, TheStageDrawsEachFrameAsTheDarkRinkWithItsBeamsOver) {
    const QSize rinkSize(int(std::lround(art::rinkWidthTwips / 15.0)),
                         int(std::lround(art::rinkHeightTwips / 15.0)));
    qt::PictureLibrary library;
    for (int f = 0; f < art::spotlightFrames; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const QImage whole = library.pixmap(art::spotlightKey(f), rinkSize, 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage staged(rinkSize, QImage::Format_ARGB32_Premultiplied);
        staged.fill(Qt::transparent);
        {
            QPainter p(&staged);
            library.draw(p, art::spotlightKey(f), QRectF(QPointF(0, 0), QSizeF(rinkSize)), 1.0);
        }
        long apart = 0;
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb a = whole.pixel(x, y), b = staged.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                worst = std::max(worst, d);
                apart += d > 6;
            }
        EXPECT_EQ(apart, 0) << "worst difference " << worst;
    }
}

TEST(SpotlightOnStage, TheRinkStaysInSightAtEveryPassOfTheShow) {
    VirtualScheduler clock;
    Random random{3};
    RecordingSoundPort sound;
    Platform platform{clock, random, sound, Screen{800, 600, 15, 15}};
    Game game(platform);
    qt::Stage stage(platform);
    stage.resize(800, 600);
    stage.show();
    game.start();
    ASSERT_EQ(enterFirstMatch(game, clock), "");

    auto rinkWindow = [&] { return platform.find(RinkWindow::windowName); };
    auto advanceUntil = [&](const std::function<bool()>& done, Millis limit, Millis step) {
        for (Millis t = 0; t < limit && !done(); t += step)
            clock.advance(step);
        return done();
    };
    ASSERT_TRUE(advanceUntil(
        [&] {
            return rinkWindow() && game.state().rink.rinkShowPhase == RinkShowPhase::parade &&
                   game.state().rink.passCount > 0;
        },
        60000, 10));
    Window& rink = *rinkWindow();
    const Colour back = rink.backColor();
    const QColor backColour(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF);

    // Right at the start of a pass, where the skater waits for his first step.
    auto lookAtTheNextPassStart = [&](const std::string& when) {
        const int pass = game.state().rink.passCount;
        ASSERT_TRUE(advanceUntil([&] { return game.state().rink.passCount != pass; }, 5000, 1));
        stage.refresh();
        settle(5);
        const QImage shot = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = stage.controlRect(rink.control("PicBxPUCK"));
        long rim = 0, blank = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb px = shot.pixel(x, y);
                rim += rimYellow(px);
                blank += QColor(px) == backColour;
            }
        const double size = double(area.width()) * area.height();
        EXPECT_GT(rim, area.width() + area.height())
            << "no rink at the start of pass " << pass + 1 << " " << when;
        EXPECT_LT(blank / size, 0.1) << "the rink is blank at the start of pass " << pass + 1 << " " << when;
    };
    for (int i = 0; i < 6; ++i)
        lookAtTheNextPassStart("before the shuffle");
    ASSERT_TRUE(advanceUntil([&] { return rink.control("LblShuffle").shown(); }, 20000, 1));
    ASSERT_EQ(platform.click(rink.control("LblShuffle")), InputResult::Delivered);
    for (int i = 0; i < 6; ++i)
        lookAtTheNextPassStart("after the shuffle");
}

} // namespace
} // namespace rondor
