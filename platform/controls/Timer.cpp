// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Timer.h"

#include "platform/controls/SystemTimers.h"

#include <QTimerEvent>

#include <stdexcept>
#include <utility>

Timer::Timer(QObject* parent) : QObject(parent) {}

Timer::~Timer()
{
    try {
        release();
    } catch (...) {
        // Going away regardless; the system timer is forgotten either way.
    }
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // The flag changes even when no system timer can be had.
    m_enabled = enabled;
    restart();
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == m_interval)
        return;
    m_interval = milliseconds;
    try {
        if (m_enabled)
            restart();
    } catch (...) {
        emit intervalChanged(m_interval);
        throw;
    }
    emit intervalChanged(m_interval);
}

void Timer::restart()
{
    release();
    if (!m_enabled || m_interval <= 0)
        return;
    m_source = &SystemTimers::current();
    m_timerId = m_source->start(*this, m_interval);
    if (m_timerId == 0)
        throw std::runtime_error("Not enough timers available");
}

void Timer::release()
{
    // Forgotten first: even if the system fails to stop it, no tick of the
    // old timer is delivered.
    const int id = std::exchange(m_timerId, 0);
    SystemTimers* source = std::exchange(m_source, nullptr);
    if (id != 0)
        source->stop(*this, id);
}

void Timer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QObject::timerEvent(event);
        return;
    }
    emit tick();
}
