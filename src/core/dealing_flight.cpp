#include "core/dealing_flight.h"

#include <algorithm>
#include <cstddef>

namespace rondor::flight {
namespace {

const Point& frameAt(int frame) {
    return frames[static_cast<std::size_t>(std::clamp(frame, 1, 8) - 1)];
}

// Frames 1 and 2: bands of the left edge, from the deck towards the left wall.
constexpr std::array<int, 5> leftBands{2900, 2300, 1700, 1130, 570}; // size 1 at ≥ 2900 … size 5 at ≥ 570
// Frame 3: bands of the top edge, from the deck down.
constexpr std::array<int, 5> topBands{915, 1830, 2745, 3660, 4575}; // size 2 from 915 … size 6 from 4575
constexpr int frameOneTwoFullSize = 560; // at or left of this a card of frames 1 and 2 is full size
constexpr int finerBands = 10;

Size lerpSize(int band, int bands) {
    const Size& a = sizes.front();
    const Size& b = sizes.back();
    return {a.width + (b.width - a.width) * band / bands, a.height + (b.height - a.height) * band / bands};
}

} // namespace

Step stepOf(int frame, bool fastGame) {
    const Step s = fastSteps[static_cast<std::size_t>(std::clamp(frame, 1, 8) - 1)];
    return fastGame ? s : Step{s.across / 2, s.down / 2};
}

Size sizeOnTheWay(int frame, int left, int top) {
    if (frame == 1 || frame == 2) {
        if (left <= frameOneTwoFullSize) return sizes[5];
        int size = 1;
        for (std::size_t i = 0; i < leftBands.size(); ++i)
            if (left < leftBands[i]) size = static_cast<int>(i) + 2;
        return sizes[static_cast<std::size_t>(std::min(size, 5) - 1)];
    }
    if (frame == 3) {
        int size = 1;
        for (std::size_t i = 0; i < topBands.size(); ++i)
            if (top >= topBands[i]) size = static_cast<int>(i) + 2;
        return sizes[static_cast<std::size_t>(size - 1)];
    }
    // Frames 4..8: the share of the way covered, the lesser of across and down,
    // in ten bands.
    const Point& f = frameAt(frame);
    const int acrossWay = std::max(1, f.left - deckLeft);
    const int downWay = std::max(1, f.top - deckTop);
    const int acrossDone = std::clamp((left - deckLeft) * finerBands / acrossWay, 0, finerBands);
    const int downDone = std::clamp((top - deckTop) * finerBands / downWay, 0, finerBands);
    return lerpSize(std::min(acrossDone, downDone), finerBands);
}

Point advance(int frame, Point at, Step step) {
    const Point& f = frameAt(frame);
    if (movesLeft(frame)) {
        if (at.left > f.left) at.left -= step.across;
    } else {
        if (at.left < f.left) at.left += step.across;
    }
    if (at.top < f.top) at.top += step.down;
    return at;
}

bool arrived(int frame, Point at) {
    const Point& f = frameAt(frame);
    const bool across = movesLeft(frame) ? at.left <= f.left : at.left >= f.left;
    return across && at.top >= f.top;
}

int stepsFromDeck(int frame, bool fastGame) {
    const Step s = stepOf(frame, fastGame);
    Point at{deckLeft, deckTop};
    int n = 0;
    while (!arrived(frame, at) && n < maxSteps) {
        at = advance(frame, at, s);
        ++n;
    }
    return n;
}

} // namespace rondor::flight
