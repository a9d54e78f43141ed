// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/support/Stopwatch.h"

#include <string>
#include <sys/types.h>

// A program started for one measurement: spawned with no arguments and its
// output thrown away, read through /proc while it runs, and stopped with
// SIGTERM. It knows nothing of windows; MapWatch does.
class ChildProcess
{
public:
    // Spawns `program`; started() is the moment just before the spawn, which
    // with posix_spawn is as close to the exec as the parent can see.
    explicit ChildProcess(const std::string& program);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    Stopwatch::Clock::time_point started() const { return m_started; }

    // A line of /proc/<pid>/status in kB, e.g. "VmHWM" for the peak resident
    // set so far; -1 when it cannot be read.
    long statusKb(const std::string& field) const;

    // Sends SIGTERM, reaps the process and returns its ru_maxrss in kB.
    long stop();

private:
    pid_t m_pid = -1;
    Stopwatch::Clock::time_point m_started;
};
