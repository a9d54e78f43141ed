#include "bench/playback/TickRecorder.h"

#include "platform/Timer.h"

TickRecorder::TickRecorder(Timer& timer) : m_timer(timer), m_handler(timer.OnTimer)
{
    // Reserved up front, so that growing the list never lands in a tick.
    m_ticks.reserve(10000);
    m_timer.OnTimer = [this] {
        m_ticks.push_back(Stopwatch::Clock::now());
        if (m_handler)
            m_handler();
    };
}

TickRecorder::~TickRecorder()
{
    m_timer.OnTimer = m_handler;
}

std::vector<double>
TickRecorder::periodsBetween(const std::vector<Stopwatch::Clock::time_point>& ticks)
{
    std::vector<double> periods;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        periods.push_back(Stopwatch::millisecondsBetween(ticks[i - 1], ticks[i]));
    return periods;
}
