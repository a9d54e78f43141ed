// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ShutdownDeadline.h"

#include <csignal>
#include <sys/time.h>
#include <unistd.h>

namespace ShutdownDeadline {
namespace {

// _exit() may be called from a signal handler and runs no exit handlers or destructors, which
// could block again.
extern "C" void onDeadline(int)
{
    ::_exit(0);
}

void arm(int milliseconds)
{
    itimerval timer{};
    timer.it_value.tv_sec = milliseconds / 1000;
    // Microseconds must stay below one million, hence the split: 2000 ms gives 2 s and 0 µs.
    timer.it_value.tv_usec = (milliseconds % 1000) * 1000;
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

} // namespace

void start()
{
    struct sigaction action
    {};
    action.sa_handler = onDeadline;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    arm(Milliseconds);
}

void cancel()
{
    // A zero time disarms the timer.
    arm(0);
}

} // namespace ShutdownDeadline
