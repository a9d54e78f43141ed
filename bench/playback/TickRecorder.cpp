// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/playback/TickRecorder.h"

#include "platform/controls/Timer.h"

#include <QEvent>

TickRecorder::TickRecorder(Timer& timer) : m_timer(timer)
{
    // Reserved up front, so that growing the list never lands in a tick.
    m_ticks.reserve(10000);
    m_timer.installEventFilter(this);
}

TickRecorder::~TickRecorder()
{
    m_timer.removeEventFilter(this);
}

bool TickRecorder::eventFilter(QObject* watched, QEvent* event)
{
    // Event filters see the system timer's event before the timer does.
    if (watched == &m_timer && event->type() == QEvent::Timer)
        m_ticks.push_back(Stopwatch::Clock::now());
    return false;
}

std::vector<double>
TickRecorder::periodsBetween(const std::vector<Stopwatch::Clock::time_point>& ticks)
{
    std::vector<double> periods;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        periods.push_back(Stopwatch::millisecondsBetween(ticks[i - 1], ticks[i]));
    return periods;
}
