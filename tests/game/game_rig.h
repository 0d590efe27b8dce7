#pragma once
// One run of the program on a virtual clock with a sound recorder and a seeded
// random source, as the tests that drive the game from its first window use it.

#include "console/way_in.h"
#include "platform/platform.h"
#include "screens/game.h"
#include "screens/rink_window.h"

#include <cstdint>
#include <functional>
#include <string>

namespace rondor::testing {

struct GameRig {
    explicit GameRig(std::uint64_t seed) : random(seed) {}

    VirtualScheduler clock;
    Random random;
    RecordingSoundPort sound;
    Platform platform{clock, random, sound};
    Game game{platform};

    Window& rink() { return *platform.find(RinkWindow::windowName); }
    Control& c(const std::string& name, int index = -1) { return rink().control(name, index); }
    RinkState& r() { return game.state().rink; }
    ProgramState& p() { return game.state().program; }

    // Starts the program and takes the way into the first match as a person
    // does; returns what stood in the way, or an empty text.
    std::string enter(const WayIn& way = {}) {
        game.start();
        return enterFirstMatch(game, clock, way);
    }

    // Advances the clock in small steps until `done` holds; false after `limitMs`.
    bool advanceUntil(const std::function<bool()>& done, Millis limitMs, Millis stepMs = 10) {
        for (Millis t = 0; t <= limitMs; t += stepMs) {
            if (done()) return true;
            clock.advance(stepMs);
        }
        return done();
    }
};

} // namespace rondor::testing
