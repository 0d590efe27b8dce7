#pragma once
// SIGTERM, SIGINT and SIGHUP close the stage from the event loop, exactly as
// the window's own close button does, so the game ends cleanly and the sound
// device is released in order.

class QWidget;

namespace rondor::qt {

void closeOnTermination(QWidget* stage);

} // namespace rondor::qt
