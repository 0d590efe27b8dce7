#include "screens/game.h"

#include "screens/rink_window.h"

namespace rondor {

// Until the start window and the menu exist, the program opens on the rink.
void Game::start() {
    Window& rink = platform_.load(RinkWindow::windowName);
    rink.show();
}

} // namespace rondor
