#include "screens/window_registry.h"

#include "screens/game.h"
#include "screens/rink_window.h"

#include <memory>

namespace rondor {

void registerGameWindows(Game& game) {
    Platform& p = game.platform();
    p.registerWindow(RinkWindow::windowName,
                     [&game](Platform& pl) { return std::make_unique<RinkWindow>(pl, game); });
}

} // namespace rondor
