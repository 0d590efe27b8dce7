// The frame-time measure (RONDOR_FRAME_TIMES): a tick that changes what the
// stage shows is timed to the repaint that shows it; a refresh that changes
// nothing asks for no repaint and times nothing.

#include "app/demo_window.h"
#include "settle.h"

#include "platform/platform.h"
#include "qt/frame_times.h"
#include "qt/stage.h"

#include <gtest/gtest.h>

using namespace rondor;
using rondor::testing::settle;

namespace {

TEST(FrameTimes, ATickThatChangesTheScreenIsTimedToItsRepaintAndAStillOneIsNot) {
    VirtualScheduler scheduler;
    Random random{7};
    RecordingSoundPort sound;
    Platform platform{scheduler, random, sound};
    registerDemoWindow(platform);
    qt::Stage stage(platform);
    Window& demo = platform.load(DemoWindow::windowName);
    demo.show();
    stage.resize(800, 600);
    stage.show();
    stage.refresh();
    settle();

    qt::FrameTimes times;
    stage.frameTimes = &times;
    // Nothing changed: no repaint asked for, nothing timed.
    EXPECT_FALSE(stage.refresh());
    settle();
    EXPECT_EQ(times.figures().frames, 0u);

    // Two ticks change the clock's label before the stage repaints: one frame,
    // timed from the first of them.
    const std::int64_t first = times.now();
    demo.control("LblClock").setCaption("12:34");
    ASSERT_TRUE(stage.refresh());
    times.tickShown(first);
    demo.control("LblClock").setCaption("12:35");
    ASSERT_TRUE(stage.refresh());
    times.tickShown(times.now());
    settle();
    const qt::FrameTimes::Figures f = times.figures();
    EXPECT_EQ(f.frames, 1u);
    EXPECT_GT(f.longestMs, 0.0);
    EXPECT_LE(f.longestMs * 1e6, double(times.now() - first));

    // A repaint with no tick waiting for it is not a frame of the game's.
    stage.update();
    settle();
    EXPECT_EQ(times.figures().frames, 1u);
}

} // namespace
