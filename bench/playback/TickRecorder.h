#pragma once

#include "bench/support/Stopwatch.h"

#include <functional>
#include <vector>

class Timer;

// Notes the time of every tick of a Timer, just before its own handler runs,
// by wrapping OnTimer; the handler is put back when the recorder goes.
class TickRecorder
{
public:
    explicit TickRecorder(Timer& timer);
    ~TickRecorder();
    TickRecorder(const TickRecorder&) = delete;
    TickRecorder& operator=(const TickRecorder&) = delete;

    void clear() { m_ticks.clear(); }
    const std::vector<Stopwatch::Clock::time_point>& ticks() const { return m_ticks; }

    // The times between consecutive ticks, in milliseconds.
    std::vector<double> periodsMs() const { return periodsBetween(m_ticks); }
    static std::vector<double>
    periodsBetween(const std::vector<Stopwatch::Clock::time_point>& ticks);

private:
    Timer& m_timer;
    std::function<void()> m_handler;
    std::vector<Stopwatch::Clock::time_point> m_ticks;
};
