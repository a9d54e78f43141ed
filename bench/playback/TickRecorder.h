// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/support/Stopwatch.h"

#include <QObject>

#include <vector>

class Timer;

// Notes the time of every tick of a Timer as the system delivers it, just
// before the window's handler runs, by watching the timer's events.
class TickRecorder : public QObject
{
public:
    explicit TickRecorder(Timer& timer);
    ~TickRecorder() override;
    TickRecorder(const TickRecorder&) = delete;
    TickRecorder& operator=(const TickRecorder&) = delete;

    void clear() { m_ticks.clear(); }
    const std::vector<Stopwatch::Clock::time_point>& ticks() const { return m_ticks; }

    // The times between consecutive ticks, in milliseconds.
    std::vector<double> periodsMs() const { return periodsBetween(m_ticks); }
    static std::vector<double>
    periodsBetween(const std::vector<Stopwatch::Clock::time_point>& ticks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Timer& m_timer;
    std::vector<Stopwatch::Clock::time_point> m_ticks;
};
