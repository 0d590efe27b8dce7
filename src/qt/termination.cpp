/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call of Stage::endProgram on the event loop: the handler
 * writes one byte into a socket pair, and a notifier on the other end reads it and ends the
 * program.
 */
#include "qt/termination.h"

#include "qt/stage.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rondor::qt {

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Only a write: the one thing a signal handler may safely do here.
    [[maybe_unused]] ssize_t n = ::write(signalPipe[0], &byte, 1);
}

} // namespace

void endOnTermination(Stage* stage) {
    // Set up only once; a failed socketpair leaves the handlers uninstalled.
    if (signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, stage);
    QObject::connect(notifier, &QSocketNotifier::activated, stage, [stage] {
        char buffer[16];
        [[maybe_unused]] ssize_t n = ::read(signalPipe[1], buffer, sizeof buffer);
        stage->endProgram();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

} // namespace rondor::qt
