#pragma once
// A card flying from the deck to a hand frame, as geometry only: the step of
// each frame, the growth of the card as it comes nearer, and when it has
// arrived. The dealing concern plays these steps on a timer.

#include <array>

namespace rondor::flight {

// The deck, where every flight starts, and the size of a card lying on it.
inline constexpr int deckLeft = 3360;
inline constexpr int deckTop = 0;
inline constexpr int deckWidth = 1020;
inline constexpr int deckHeight = 1815;
// A hand frame, and the size a card reaches when it lands in one.
inline constexpr int frameWidth = 1980;
inline constexpr int frameHeight = 3495;

struct Point {
    int left, top;
};
// Hand frames 1..8 as the deal finds them (frames 7 and 8 back at 10000).
inline constexpr std::array<Point, 8> frames{{{20, 1950},
                                              {20, 5490},
                                              {2010, 5490},
                                              {4000, 5490},
                                              {6000, 5490},
                                              {8000, 5490},
                                              {10000, 5490},
                                              {10000, 1950}}};

// Steps (across, down) of each frame with the fast game on; a novice's cards
// move half as far per step.
struct Step {
    int across, down;
};
inline constexpr std::array<Step, 8> fastSteps{
    {{80, 60}, {60, 100}, {30, 100}, {30, 100}, {60, 100}, {80, 100}, {100, 100}, {120, 40}}};
Step stepOf(int frame, bool fastGame);

// Frames 1..3 lie left of the deck, 4..8 right of it; all lie below it.
constexpr bool movesLeft(int frame) {
    return frame <= 3;
}

// The six sizes a card takes on its way, 1 the deck's (1020 × 1815), 6 the frame's.
struct Size {
    int width, height;
};
inline constexpr std::array<Size, 6> sizes{
    {{1020, 1815}, {1212, 2151}, {1404, 2487}, {1596, 2823}, {1788, 3159}, {1980, 3495}}};

// The size band of a card of `frame` standing at (left, top): frames 1 and 2
// grow with the left edge, frame 3 with the top edge, frames 4..8 with the way
// covered across and down (ten finer bands between the deck's size and the
// frame's). Gives the width and height.
Size sizeOnTheWay(int frame, int left, int top);

// One step of the flight: moves across while the frame's left edge is not yet
// passed, and down while its top edge is not yet passed.
Point advance(int frame, Point at, Step step);
// The card has passed the frame's left (or, right of the deck, reached it)
// and its top edge.
bool arrived(int frame, Point at);
// Steps a flight from the deck takes; a safety cap for any flight.
int stepsFromDeck(int frame, bool fastGame);
inline constexpr int maxSteps = 400;

} // namespace rondor::flight
