// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

// A program started for one measurement: spawned with no arguments and its
// output thrown away, read through /proc while it runs, and stopped with
// SIGTERM. It knows nothing of windows; MapWatch does.
class SpawnedProgram
{
public:
    // Spawns `program`; started() is the moment just before the spawn, which
    // with posix_spawn is as close to the exec as the parent can see.
    explicit SpawnedProgram(const std::string& program);
    ~SpawnedProgram();
    SpawnedProgram(const SpawnedProgram&) = delete;
    SpawnedProgram& operator=(const SpawnedProgram&) = delete;

    pid_t pid() const { return m_pid; }
    std::chrono::steady_clock::time_point started() const { return m_started; }

    // A line of /proc/<pid>/status in kB, e.g. "VmHWM" for the peak resident
    // set so far; -1 when it cannot be read.
    long statusKb(const std::string& field) const;

    // Sends SIGTERM, reaps the process and returns its ru_maxrss in kB.
    long stop();

private:
    pid_t m_pid = -1;
    std::chrono::steady_clock::time_point m_started;
};
