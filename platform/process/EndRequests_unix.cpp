// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/EndRequests.h"

#include "core/FailureLine.h"
#include "platform/process/ProgramEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/time.h>
#include <unistd.h>

namespace EndRequests {

namespace {

// Termination signals.

int signalPipe[2] = {-1, -1};

// When the first request arrived (monotonic milliseconds), or 0. It is kept
// once the request is taken up: from then on the program is on its way out,
// and a shutdown that hangs (an X server that no longer answers) must give
// way to the next signal as a stuck loop does. Written by the handler on any
// thread.
std::atomic<std::int64_t> firstRequestAt{0};
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

std::int64_t monotonicMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000 + 1;
}

// Only async-signal-safe work here: the event loop picks the byte up.
extern "C" void onTermination(int)
{
    const int savedErrno = errno;
    const std::int64_t now = monotonicMilliseconds();
    std::int64_t since = 0;
    if (!firstRequestAt.compare_exchange_strong(since, now) && now - since >= TakeUpMilliseconds)
        ::_exit(0);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void takeUpRequests()
{
    char bytes[64];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {}
    ProgramEnd::request();
}

// The shutdown deadline.

extern "C" void onDeadline(int)
{
    ::_exit(0);
}

void armDeadline(int milliseconds)
{
    itimerval timer{};
    timer.it_value.tv_sec = milliseconds / 1000;
    timer.it_value.tv_usec = (milliseconds % 1000) * 1000;
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

// Crashes.

struct Fault
{
    int signal;
    std::string_view line;
    struct sigaction previous;
};

Fault faults[] = {
    {SIGSEGV, "crashed: segmentation fault", {}},
    {SIGBUS, "crashed: bus error", {}},
    {SIGILL, "crashed: illegal instruction", {}},
    {SIGFPE, "crashed: arithmetic exception", {}},
};

// Only async-signal-safe work: one write(2), then the previous handler is
// put back and the signal raised again. It is blocked until this returns;
// then it arrives under the previous handler, as does a fault that happens
// again when the faulting instruction is run once more.
extern "C" void onFault(int signal)
{
    for (Fault& fault : faults) {
        if (fault.signal != signal)
            continue;
        FailureLine::write(fault.line);
        ::sigaction(signal, &fault.previous, nullptr);
        ::raise(signal);
        return;
    }
}

// A stack that has overflowed has no room left for the handler.
alignas(16) char faultStack[64 * 1024];

} // namespace

void catchTerminationSignals()
{
    if (signalPipe[0] >= 0 || ::pipe(signalPipe) != 0)
        return;
    for (int end : signalPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        // A full pipe must not block the handler; the bytes carry nothing.
        ::fcntl(end, F_SETFL, O_NONBLOCK);
    }
    struct sigaction action
    {};
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // One that the program was started ignoring (nohup, Ctrl+C beside
        // a background job) is left ignored, as whoever started it chose.
        struct sigaction inherited
        {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
    // A standard error whose reader has gone must fail the write of the one
    // line, not end the process by SIGPIPE before it can say anything or
    // exit with its own code.
    ::signal(SIGPIPE, SIG_IGN);
}

void deliverToEventLoops()
{
    static QSocketNotifier* notifier = nullptr;
    if (signalPipe[0] < 0 || notifier)
        return;
    notifier
        = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, takeUpRequests);
    QObject::connect(notifier, &QObject::destroyed, [] { notifier = nullptr; });
}

void startShutdownDeadline()
{
    struct sigaction action
    {};
    action.sa_handler = onDeadline;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    armDeadline(ShutdownDeadlineMilliseconds);
}

void cancelShutdownDeadline()
{
    armDeadline(0);
}

void sayWhenCrashing()
{
    stack_t alternate{};
    alternate.ss_sp = faultStack;
    alternate.ss_size = sizeof faultStack;
    const bool onOwnStack = ::sigaltstack(&alternate, nullptr) == 0;
    struct sigaction action
    {};
    action.sa_handler = onFault;
    action.sa_flags = onOwnStack ? SA_ONSTACK : 0;
    sigemptyset(&action.sa_mask);
    for (Fault& fault : faults)
        ::sigaction(fault.signal, &action, &fault.previous);
}

} // namespace EndRequests
