#pragma once
// One run of the program on a virtual clock, shown on a real stage (offscreen):
// the skin's tests drive the game as the console does and look at what Qt
// shows.

#include "platform/platform.h"
#include "qt/stage.h"
#include "screens/game.h"

#include <cstdint>

namespace rondor::testing {

struct StageRig {
    explicit StageRig(std::uint64_t seed, int width = 800, int height = 600) : random(seed) {
        stage.resize(width, height);
        stage.show();
    }

    VirtualScheduler clock;
    Random random;
    RecordingSoundPort sound;
    Platform platform{clock, random, sound, Screen{800, 600, 15, 15}};
    Game game{platform};
    qt::Stage stage{platform};
};

} // namespace rondor::testing
