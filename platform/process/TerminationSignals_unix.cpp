#include "platform/process/TerminationSignals.h"

#include "platform/process/ProgramEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace TerminationSignals {

namespace {

int signalPipe[2] = {-1, -1};

// When the oldest request not yet taken up arrived (monotonic milliseconds),
// or 0. Written by the handler on any thread and by the main thread.
std::atomic<std::int64_t> pendingSince{0};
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
    if (!pendingSince.compare_exchange_strong(since, now) && now - since >= TakeUpMilliseconds)
        ::_exit(0);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void takeUpRequests()
{
    char bytes[64];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {}
    pendingSince.store(0);
    ProgramEnd::request();
}

} // namespace

void catchSignals()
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
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);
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

} // namespace TerminationSignals
