#pragma once
// The frame the skin draws around a window that has a border style: a raised
// edge and a caption bar with a close box. A window's size in twips is its
// outer size, frame included; its controls are placed from the top left of the
// inside (the client area), as the windows were laid out.

#include "platform/window.h"

#include <QRectF>

namespace rondor::qt {

struct FrameMetrics {
    double edge = 0;    // twips on each side
    double caption = 0; // twips of caption bar under the top edge
};

FrameMetrics frameMetrics(int borderStyle);

// The client area in screen twips.
Rect clientRect(const Window& w);
// The caption bar and the close box in window twips (from the outer top left);
// empty rectangles for a window without a border.
Rect captionRect(const Window& w);
Rect closeBoxRect(const Window& w);

} // namespace rondor::qt
