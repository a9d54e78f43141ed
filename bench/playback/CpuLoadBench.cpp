// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/playback/CpuLoadBench.h"

#include "bench/playback/PlaybackControls.h"
#include "bench/playback/ShownWindow.h"
#include "bench/playback/TickRecorder.h"
#include "bench/support/Stopwatch.h"
#include "bench/support/TableRow.h"
#include "main/TFormMain.h"
#include "platform/controls/GlyphButton.h"

#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Measures CPU use as the difference of two readings around a span of the running event loop, once
// idle and once playing, and prints both as rates. This process is read through getrusage, which
// covers all its threads, the X server through its /proc entry. The interval and Repeat are set
// before the idle span, so the two spans differ in playing alone.
rusage ownUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double cpuMs(const rusage& usage)
{
    // Seconds and microseconds joined: 2 s and 500000 us give 2500 ms.
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// User and system time from /proc/<pid>/stat, fields 14 and 15, in clock
// ticks; -1 when the process cannot be read.
double processCpuMs(pid_t pid)
{
    // Without a server pid both readings are -1, so their difference is 0.
    if (pid <= 0)
        return -1;
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it do not.
    const auto nameEnd = stat.rfind(')');
    // A file that could not be opened leaves the text empty and ends here too.
    if (nameEnd == std::string::npos)
        return -1;
    // Skips the parenthesis and the space after it, so "42 (a b) S 1" goes on at "S", which is
    // field 3.
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string field;
    // Fields 3 to 13 come before utime.
    for (int i = 3; i <= 13; ++i)
        fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    // At 100 clock ticks a second, 250 ticks are 2500 ms, and one tick, 10 ms, is the finest step.
    return (user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Usage
{
    // The times are rates per second of wall time; pageFaults is the plain count over the whole
    // span.
    double ownMsPerSecond = 0;
    double serverMsPerSecond = 0;
    long pageFaults = 0;
};

Usage measure(std::chrono::milliseconds duration, pid_t serverPid)
{
    const rusage ownBefore = ownUsage();
    const double serverBefore = processCpuMs(serverPid);
    Stopwatch wall;
    runEventLoopFor(duration);
    // Divides by the time that really passed, as the event loop may run longer than asked.
    const double seconds = wall.elapsedMs() / 1000.0;
    const rusage ownAfter = ownUsage();
    return {(cpuMs(ownAfter) - cpuMs(ownBefore)) / seconds,
            (processCpuMs(serverPid) - serverBefore) / seconds,
            ownAfter.ru_minflt - ownBefore.ru_minflt};
}

} // namespace

void runCpuLoadBench(TFormMain& window, std::chrono::milliseconds duration, pid_t serverPid)
{
    PlaybackControls::setIntervalByClicks(window, 10);
    PlaybackControls::switchRepeatOn(window);
    const Usage idle = measure(duration, serverPid);

    // Created after the idle span and just before Play is clicked, so that the tick count goes
    // with the playing span.
    TickRecorder recorder(*window.Timer1);
    window.BPlay->click();
    const Usage playing = measure(duration, serverPid);
    window.BPause->click();

    const std::string server = serverPid > 0
        ? TableRow::format("; X server %.1f ms/s playing, %.1f ms/s idle",
                           playing.serverMsPerSecond, idle.serverMsPerSecond)
        : std::string();
    // May be 0, which the faults-per-tick division below guards against. Dividing ms/s by 10 gives
    // percent of a core: 30 ms/s are 3.0 %.
    const auto ticks = recorder.ticks().size();
    TableRow::print(
        TableRow::format("CPU time while playing at 10 ms, in-process, %.0f s (%zu ticks)",
                         static_cast<double>(duration.count()) / 1000.0, ticks),
        TableRow::format("%.1f ms CPU per s of wall (%.1f %% of one core)", playing.ownMsPerSecond,
                         playing.ownMsPerSecond / 10.0),
        TableRow::format("idle window %.1f ms/s", idle.ownMsPerSecond),
        TableRow::format(
            "+%.1f ms/s for playing, %.1f page faults a tick%s",
            playing.ownMsPerSecond - idle.ownMsPerSecond,
            ticks ? static_cast<double>(playing.pageFaults) / static_cast<double>(ticks) : 0.0,
            server.c_str()));
}
