// Painting a full 800 × 600 window of 150 controls (labels in the game's
// fonts, card pictures, shapes and lines) offscreen into an image, as the
// stage does when a window is shown; and repainting one small label that
// changed, as it does on every tick of the clock.
#include "platform/platform.h"
#include "qt/control_painter.h"
#include "qt/twips_mapping.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

using namespace rondor;

// Members are built in declaration order, so the platform, which takes the scheduler, random
// source and sound port, must stay declared after them; window and clock point into the window the
// constructor loads.
struct Busy {
    VirtualScheduler scheduler;
    Random random{1};
    RecordingSoundPort sound;
    Platform platform{scheduler, random, sound};
    Window* window = nullptr;
    Control* clock = nullptr;

    // The window is registered as a factory, then loaded and shown; it holds 60 labels, 50
    // pictures, 30 shapes, 10 lines and the clock label, 151 controls in all.
    Busy() {
        platform.registerWindow("BenchForm", [](Platform& p) {
            auto w = std::make_unique<Window>(p, "BenchForm");
            w->setBorderStyle(0);
            w->move(0, 0, 12000, 9000);
            w->setBackColor(rgb(0x2B, 0x5D, 0x8C));
            const std::array<const char*, 6> fonts{"MS Sans Serif",   "Impact", "Comic Sans MS",
                                                   "Times New Roman", "Tahoma", "LongIsland"};
            // 60 labels in a 6 × 10 grid.
            for (int i = 0; i < 60; ++i) {
                Control& c = w->add(ControlKind::Label, "LblCell", i);
                // Column is i % 6 and row is i / 6; for example i = 13 is column 1, row 2, at left
                // 2080 and top 5940.
                c.move(120 + (i % 6) * 1960, 5200 + (i / 6) * 370, 1900, 350);
                c.setCaption("Équipe " + std::to_string(i) + " — Arrêt");
                // Fonts cycle through the six names, sizes step through 8.25, 9.75, 11.25 and
                // 12.75 with i % 4, and every third label is bold.
                c.setFont(Font{fonts[std::size_t(i) % fonts.size()], 8.25 + (i % 4) * 1.5, i % 3 == 0});
                c.setBackTransparent(i % 2 == 0)
                    .setBackColor(rgb(0xF0, 0xF0, 0xE0))
                    .setForeColor(colours::black);
                c.setAlignment(Alignment(i % 3));
            }
            // 50 pictures: two rows of cards and a row of small icons.
            for (int i = 0; i < 50; ++i) {
                Control& c = w->add(ControlKind::Picture, "ImgPic", i);
                // The first 32 pictures form two rows of sixteen cards; every fifth shows a back,
                // e.g. i = 9 gives back/3 and i = 10 gives card/fr/11.
                if (i < 32) {
                    c.move(120 + (i % 16) * 735, 120 + (i / 16) * 1300, 700, 1240);
                    c.setPicture(i % 5 == 4 ? "back/" + std::to_string(i % 6)
                                            : "card/fr/" + std::to_string(1 + i % 33));
                } else {
                    // Pictures 32 to 49 become eighteen icons, icon/0 to icon/17, in one row.
                    c.move(120 + (i - 32) * 650, 2800, 600, 600);
                    c.setPicture("icon/" + std::to_string(i - 32));
                }
            }
            // 40 shapes and lines.
            for (int i = 0; i < 30; ++i) {
                // Two rows of fifteen shapes, whose kind cycles with i % 6 and whose border width
                // goes 1, 2, 3.
                Control& c = w->add(ControlKind::Shape, "ShpMark", i);
                c.move(120 + (i % 15) * 790, 3600 + (i / 15) * 780, 700, 700);
                c.setShape(ShapeKind(i % 6)).setBorderColor(rgb(0xFF, 0xE0, 0x66)).setBorderWidth(1 + i % 3);
                c.setFillSolid(i % 2 == 0).setFillColor(rgb(0xD6, 0x28, 0x39));
            }
            for (int i = 0; i < 10; ++i) {
                Control& c = w->add(ControlKind::Line, "LinMark", i);
                // Lines run along the bottom edge; odd ones rise by 600 twips at their right end.
                c.setLine(120 + i * 1180, 8950, 1100 + i * 1180, 8950 - (i % 2) * 600);
                c.setBorderColor(colours::white).setBorderWidth(2);
            }
            // This is the only control BM_RepaintOneLabel changes between paints.
            Control& clock = w->add(ControlKind::Label, "LblClock");
            clock.move(10200, 8900 - 600, 1680, 420);
            clock.setFont(Font{"MS Sans Serif", 18, true})
                .setCaption("20 : 00")
                .setAlignment(Alignment::Center);
            clock.setBackColor(colours::black).setForeColor(colours::yellow);
            return w;
        });
        window = &platform.load("BenchForm");
        window->show();
        clock = &window->control("LblClock");
    }
};

void BM_PaintFullWindow(benchmark::State& state) {
    const qreal dpr = state.range(0) / 100.0;
    Busy busy;
    // The image is sized in device pixels, 1600 × 1200 at a ratio of 2, while the painter still
    // works in 800 × 600 logical units.
    QImage image(QSize(800, 600) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    rondor::qt::TwipsMapping m;
    m.dpr = dpr;
    const QRectF all(0, 0, 800, 600);
    for (auto _ : state) {
        QPainter p(&image);
        rondor::qt::paintWindow(p, *busy.window, m, all);
        // Ending the painter before ClobberMemory makes the iteration include the whole paint into
        // the image.
        p.end();
        benchmark::ClobberMemory();
    }
    state.counters["controls"] = double(busy.window->controls().size());
}
BENCHMARK(BM_PaintFullWindow)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RepaintOneLabel(benchmark::State& state) {
    Busy busy;
    // No ratio is set here, so this benchmark paints at 1.0 only.
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    rondor::qt::TwipsMapping m;
    {
        QPainter p(&image);
        // The whole window is painted once, untimed, so each clipped repaint lands on a finished
        // picture.
        rondor::qt::paintWindow(p, *busy.window, m, QRectF(0, 0, 800, 600));
    }
    int tick = 0;
    for (auto _ : state) {
        // The clock moves on; only its rectangle is repainted, clipped as a paint event clips.
        busy.clock->setCaption(std::to_string(19 - tick % 20) + " : " + std::to_string(10 + tick % 50));
        ++tick;
        // The clock's twips rectangle is mapped to pixels and widened by 2 pixels on each side, so
        // the repaint covers a margin around the label.
        const QRectF dirty = m.rect(busy.clock->absoluteRect()).adjusted(-2, -2, 2, 2);
        QPainter p(&image);
        // Clipping the painter and passing the same rectangle to paintWindow mirrors a paint
        // event, where only the dirty area reaches the image.
        p.setClipRect(dirty);
        rondor::qt::paintWindow(p, *busy.window, m, dirty);
        p.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RepaintOneLabel)->Unit(benchmark::kMicrosecond);

} // namespace
