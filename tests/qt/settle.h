#pragma once
// Lets Qt deliver what is queued (paints, posted refreshes) for `ms` milliseconds
// of real time, as a person's eye would wait for the screen.

#include <QCoreApplication>
#include <QElapsedTimer>

namespace rondor::testing {

inline void settle(int ms = 30) {
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (t.elapsed() < ms);
}

} // namespace rondor::testing
