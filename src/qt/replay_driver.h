#pragma once
// A recorded run played back in the window (`rondor --replay FILE`): each of
// its inputs is given to the game at the game's time it was recorded at, the
// game's clock held there until it has been (however late the real clock is),
// through the console's own commands. The person's mouse and keyboard reach
// nothing meanwhile; at the end they do again, and the window stays.

#include "console/console.h"
#include "console/recorder.h"
#include "qt/scheduler_driver.h"
#include "qt/stage.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

namespace rondor::qt {

class ReplayDriver : public QObject {
  public:
    ReplayDriver(RecordedRun run, Game& game, RealTimeScheduler& scheduler, SchedulerDriver& driver, Stage& stage,
                 QObject* parent = nullptr);

    // Gives the first steps that are due (`start` at time 0).
    void begin();
    bool finished() const { return next_ >= run_.steps.size(); }
    std::size_t stepsGiven() const { return next_; }
    // A step the game refused (the run went another way than recorded): its
    // console message. The replay stops there.
    std::function<void(const std::string&)> onRefused;
    // Once, after the last step.
    std::function<void()> onFinished;

  private:
    void step();
    void end();

    RecordedRun run_;
    RealTimeScheduler& scheduler_;
    SchedulerDriver& driver_;
    Stage& stage_;
    // The console's commands give the inputs; its own clock and sound
    // recorder are never used here (the real clock and sound are the app's).
    VirtualScheduler unusedClock_;
    RecordingSoundPort unusedSounds_;
    Console console_;
    QTimer timer_;
    std::size_t next_ = 0;
    bool ended_ = false;
};

} // namespace rondor::qt
