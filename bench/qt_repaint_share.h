#pragma once
// The benchmarks' measure of one repaint: the stage learns what changed, Qt
// paints it (offscreen), and the share of the window that was painted.

#include "qt/stage.h"
#include "qt/window_view.h"

#include <QCoreApplication>

namespace rondor::bench {

inline double paintAndMeasure(qt::Stage& stage, qt::WindowView& view) {
    stage.refresh();
    // The paint itself: Qt delivers the paint events for what was marked.
    QCoreApplication::processEvents();
    double painted = 0;
    for (const QRect& rect : view.paintedRegion())
        painted += double(rect.width()) * rect.height();
    return painted / (double(view.width()) * view.height());
}

} // namespace rondor::bench
