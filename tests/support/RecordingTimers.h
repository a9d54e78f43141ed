// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/SystemTimers.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimerEvent>

#include <map>
#include <stdexcept>
#include <vector>

// A system-timer source for tests: it records every start and stop and hands
// out real Qt timers. deliverTick() brings a tick forward the way the system
// delivers one, as a timer event of the receiver's live system timer, so a
// timer that is off or was refused gets nothing. On request it fails: it refuses new timers as a
// system with none left does, or throws when asked to stop one. Installed for its lifetime.
class RecordingTimers final : public SystemTimers
{
public:
    RecordingTimers() : m_previous(SystemTimers::install(this)) {}
    ~RecordingTimers() override { SystemTimers::install(m_previous); }
    RecordingTimers(const RecordingTimers&) = delete;
    RecordingTimers& operator=(const RecordingTimers&) = delete;

    int start(QObject& receiver, int milliseconds) override
    {
        starts.push_back(milliseconds);
        if (refuse)
            return 0;
        const int id = receiver.startTimer(milliseconds, Qt::PreciseTimer);
        m_live[&receiver] = id;
        return id;
    }

    void stop(QObject& receiver, int id) override
    {
        ++stops;
        m_live.erase(&receiver);
        receiver.killTimer(id);
        if (failStop)
            throw std::runtime_error("The system could not stop a timer");
    }

    // Returns whether there was a live timer to tick.
    bool deliverTick(QObject& receiver)
    {
        const auto live = m_live.find(&receiver);
        if (live == m_live.end())
            return false;
        QTimerEvent event(live->second);
        QCoreApplication::sendEvent(&receiver, &event);
        return true;
    }

    bool refuse = false;
    bool failStop = false;
    std::vector<int> starts;
    int stops = 0;

private:
    SystemTimers* m_previous;
    std::map<QObject*, int> m_live;
};
