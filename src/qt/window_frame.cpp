/*
 * Derives a window's frame geometry from its border style: frameMetrics looks up the edge and
 * caption sizes, and the rectangle functions take them off the window's screen rectangle.
 */
#include "qt/window_frame.h"

#include <algorithm>
#include <array>

namespace rondor::qt {

namespace {

// By border style: 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed
// tool window, 5 sizable tool window. A tool window has the thin caption.
constexpr std::array<FrameMetrics, 6> frames{{
    {0, 0},
    {60, 285},
    {60, 285},
    {60, 285},
    {45, 225},
    {45, 225},
}};

} // namespace

FrameMetrics frameMetrics(int borderStyle) {
    // Styles out of range get the sizable frame's metrics.
    if (borderStyle < 0 || borderStyle >= int(frames.size())) return frames[2];
    return frames[std::size_t(borderStyle)];
}

Rect clientRect(const Window& w) {
    const FrameMetrics f = frameMetrics(w.borderStyle());
    const Rect r = w.screenRect();
    // For style 1 at (1000, 500), 3000 × 2000: the client area is (1060, 845), 2880 × 1595; the
    // sizes stop at zero.
    return Rect{r.left + f.edge, r.top + f.edge + f.caption, std::max(0.0, r.width - 2 * f.edge),
                std::max(0.0, r.height - 2 * f.edge - f.caption)};
}

Rect captionRect(const Window& w) {
    const FrameMetrics f = frameMetrics(w.borderStyle());
    if (f.caption <= 0) return {};
    const Rect r = w.screenRect();
    // Unlike clientRect, this is measured from the window's outer top left, so r.left and r.top
    // are not added.
    return Rect{f.edge, f.edge, std::max(0.0, r.width - 2 * f.edge), f.caption};
}

Rect closeBoxRect(const Window& w) {
    const Rect c = captionRect(w);
    if (c.height <= 0) return {};
    const double inset = 30;
    const double side = c.height - 2 * inset;
    return Rect{c.left + c.width - inset - side * 1.15, c.top + inset, side * 1.15, side};
}

} // namespace rondor::qt
