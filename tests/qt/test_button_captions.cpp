// Captions on buttons: a centred label laid over a button picture is painted
// in the middle of the button as it is drawn, at every scale of the stage and
// on a HiDPI screen, and a caption too wide for the button shrinks or wraps
// onto its face rather than running past its edges. Measured on the pixels:
// the button is what hiding its picture takes away, the caption what emptying
// the label takes away.

#include "console/way_in.h"
#include "art/picture_catalogue.h"
#include "settle.h"
#include "core/tokens.h"
#include "platform/platform.h"
#include "qt/control_painter.h"
#include "qt/stage.h"
#include "qt/twips_mapping.h"
#include "screens/game.h"
#include "screens/rink_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace rondor {
using rondor::testing::settle;

namespace {

// The pixels where two pictures of the same place differ, in logical pixels.
QRectF differences(const QImage& a, const QImage& b) {
    int left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    const double dpr = a.devicePixelRatio();
    return QRectF(left / dpr, top / dpr, (right + 1 - left) / dpr, (bottom + 1 - top) / dpr);
}

struct Measured {
    QRectF button;
    QRectF caption;
};

// Paints with the caption and the picture, without the caption, and without
// either, and returns where the button and where the caption were drawn.
Measured measure(const std::function<QImage()>& render, Control& picture, Control& label) {
    const std::string caption = label.caption();
    const QImage both = render();
    label.setCaption("");
    const QImage buttonAlone = render();
    picture.setVisible(false);
    const QImage neither = render();
    picture.setVisible(true);
    label.setCaption(caption);
    return {differences(buttonAlone, neither), differences(both, buttonAlone)};
}

// `hang`: how far below the middle the ink may sit because letters hang below
// the last line (the lines themselves are centred, not their descenders).
void expectCentredInside(const Measured& m, const std::string& what, double hang = 0) {
    ASSERT_FALSE(m.button.isEmpty()) << what << ": no button drawn";
    ASSERT_FALSE(m.caption.isEmpty()) << what << ": no caption drawn";
    EXPECT_LE(std::abs(m.caption.center().x() - m.button.center().x()), 1.5)
        << what << ": caption at " << m.caption.center().x() << ", button's middle at "
        << m.button.center().x();
    const double below = m.caption.center().y() - m.button.center().y();
    EXPECT_TRUE(below >= -2.0 && below <= 2.0 + hang) << what << ": caption at " << m.caption.center().y()
                                                      << ", button's middle at " << m.button.center().y();
    // Not only inside the picture: clear of the button's rim.
    const QRectF face = m.button.adjusted(m.button.height() * 0.08, m.button.height() * 0.08,
                                          -m.button.height() * 0.08, -m.button.height() * 0.08);
    EXPECT_TRUE(face.contains(m.caption))
        << what << ": the caption runs past the button (caption " << m.caption.left() << ".."
        << m.caption.right() << ", button " << m.button.left() << ".." << m.button.right() << ")";
}

struct Scale {
    QSize area;
    qreal dpr;
};
constexpr Scale scales[] = {{{800, 600}, 1}, {{1920, 1440}, 1}, {{1920, 1080}, 1}, {{800, 600}, 2}};

std::string named(const Scale& s) {
    return std::to_string(s.area.width()) + "x" + std::to_string(s.area.height()) + "@" +
           std::to_string(int(s.dpr));
}

// A button picture and a centred caption over it, as the game's windows lay them out.
struct ButtonCase {
    const char* what;
    Rect picture;
    bool stretch;
    int buttonPicture;
    Rect label;
    const char* caption;
    double size;
    bool descenders; // its last line has letters that hang below the line
};

TEST(ButtonCaptions, ACentredCaptionSitsInTheMiddleOfItsButtonAtEveryScale) {
    const ButtonCase cases[] = {
        // A picture shown at its own size, smaller than the box the caption was given.
        {"at its own size",
         {3000, 3000, 1335, 735},
         false,
         6,
         {3000, 3090, 1335, 480},
         "Brasser",
         9.75,
         false},
        // A stretched picture, the caption's box a little off it; two lines on the button.
        {"stretched",
         {3000, 3000, 1215, 600},
         true,
         0,
         {3020, 3080, 1215, 480},
         " Jouer Équipier",
         8.25,
         true},
        {"small", {3000, 3000, 645, 420}, true, 2, {3045, 3105, 585, 255}, "OUI", 8.25, false},
        // Far too long for its button: it must shrink onto the face.
        {"too long",
         {3000, 3000, 1335, 735},
         false,
         6,
         {3000, 3090, 1335, 480},
         "Brassez encore une fois toutes les CARTES",
         9.75,
         false},
    };
    for (const ButtonCase& bc : cases) {
        VirtualScheduler scheduler;
        Random random{1};
        RecordingSoundPort sound;
        Platform platform{scheduler, random, sound};
        platform.registerWindow("CaptionForm", [](Platform& p) {
            auto w = std::make_unique<Window>(p, "CaptionForm");
            w->setBorderStyle(0);
            w->move(0, 0, 12000, 9000);
            w->setBackColor(rgb(0x1B, 0x2A, 0x44));
            return w;
        });
        Window& w = platform.load("CaptionForm");
        w.show();
        Control& picture = w.add(ControlKind::Picture, "ImgButton");
        picture.move(bc.picture.left, bc.picture.top, bc.picture.width, bc.picture.height);
        picture.setStretch(bc.stretch).setPicture(art::buttonKey(bc.buttonPicture));
        Control& label = w.add(ControlKind::Label, "LblButton");
        label.move(bc.label.left, bc.label.top, bc.label.width, bc.label.height);
        label.setCaption(bc.caption).setAlignment(Alignment::Center).setBackTransparent(true);
        label.setForeColor(colours::white).setFont(Font{"MS Sans Serif", bc.size, true});

        for (const Scale& s : scales) {
            const qt::TwipsMapping m = qt::TwipsMapping::fit(QSizeF(s.area), 12000, 9000, s.dpr);
            auto render = [&] {
                QImage image(s.area * s.dpr, QImage::Format_RGB32);
                image.setDevicePixelRatio(s.dpr);
                image.fill(Qt::black);
                QPainter p(&image);
                qt::paintWindow(p, w, m, QRectF(QPointF(0, 0), QSizeF(s.area)));
                return image;
            };
            // A tenth of the type's height (a point is 20 twips).
            const double hang = bc.descenders ? 0.1 * m.length(bc.size * 20) : 0;
            expectCentredInside(measure(render, picture, label), std::string(bc.what) + " at " + named(s),
                                hang);
        }
    }
}

TEST(ButtonCaptions, ACentredLabelOffAnyButtonKeepsToItsOwnBox) {
    VirtualScheduler scheduler;
    Random random{1};
    RecordingSoundPort sound;
    Platform platform{scheduler, random, sound};
    platform.registerWindow("CaptionForm", [](Platform& p) {
        auto w = std::make_unique<Window>(p, "CaptionForm");
        w->setBorderStyle(0);
        w->move(0, 0, 12000, 9000);
        w->setBackColor(colours::black);
        return w;
    });
    Window& w = platform.load("CaptionForm");
    w.show();
    // A button elsewhere on the window does not pull the label to it.
    w.add(ControlKind::Picture, "ImgButton").move(600, 600, 1335, 735).setPicture(art::buttonKey(6));
    Control& label = w.add(ControlKind::Label, "LblTitle");
    label.move(4000, 4000, 3000, 900).setCaption("Période").setAlignment(Alignment::Center);
    label.setBackTransparent(true).setForeColor(colours::white).setFont(Font{"Arial", 12, true});
    const qt::TwipsMapping m = qt::TwipsMapping::fit(QSizeF(800, 600), 12000, 9000, 1);
    auto render = [&] {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        qt::paintWindow(p, w, m, QRectF(0, 0, 800, 600));
        return image;
    };
    const QImage with = render();
    label.setCaption("");
    const QRectF ink = differences(with, render());
    const QRectF box = m.rect(label.absoluteRect());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(std::abs(ink.center().x() - box.center().x()), 1.5);
    // From the top of its box, as every label writes.
    EXPECT_LT(ink.top() - box.top(), 8);
}


// The shuffle button of the rink window as a new player first sees it.
TEST(ButtonCaptions, BrasserSitsInTheMiddleOfItsButtonOnTheRink) {
    VirtualScheduler clock;
    Random random{3};
    RecordingSoundPort sound;
    Platform platform{clock, random, sound, Screen{800, 600, 15, 15}};
    Game game(platform);
    qt::Stage stage(platform);
    stage.show();
    game.start();
    ASSERT_EQ(enterFirstMatch(game, clock), "");
    Window* rink = nullptr;
    for (Millis t = 0; t < 60000; t += 10) {
        rink = platform.find(RinkWindow::windowName);
        if (rink && rink->control("LblShuffle").shown() &&
            game.state().rink.rinkShowPhase == RinkShowPhase::parade)
            break;
        clock.advance(10);
    }
    ASSERT_TRUE(rink && rink->control("LblShuffle").shown());
    Control& label = rink->control("LblShuffle");
    Control& picture = rink->control("ImgShuffle");
    for (QSize size : {QSize(800, 600), QSize(1600, 1200), QSize(1920, 1080)}) {
        stage.resize(size);
        settle(10);
        auto render = [&] {
            stage.refresh();
            settle(5);
            return stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        expectCentredInside(measure(render, picture, label), "\"Brasser\" at " +
                                                                 std::to_string(size.width()) + "x" +
                                                                 std::to_string(size.height()));
    }
}

} // namespace
} // namespace rondor
