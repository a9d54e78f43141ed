// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// Wall time on the monotonic clock, read in milliseconds. Only measures; what
// a benchmark does with the figures is its own business.
class Stopwatch
{
public:
    using Clock = std::chrono::steady_clock;

    Stopwatch() : m_start(Clock::now()) {}

    void restart() { m_start = Clock::now(); }
    double elapsedMs() const { return millisecondsBetween(m_start, Clock::now()); }

    static double millisecondsBetween(Clock::time_point from, Clock::time_point to)
    {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }

private:
    Clock::time_point m_start;
};
