#pragma once
// SIGTERM, SIGINT and SIGHUP end the game from the event loop without asking
// (the window's own close button asks first), so the game ends cleanly and
// the sound device is released in order.

namespace rondor::qt {

class Stage;

void endOnTermination(Stage* stage);

} // namespace rondor::qt
