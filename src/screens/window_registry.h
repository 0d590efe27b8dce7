#pragma once

namespace rondor {

class Game;

// Registers every window of the game with the platform, by its name.
void registerGameWindows(Game& game);

} // namespace rondor
