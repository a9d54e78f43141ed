#pragma once

#include "platform/SystemTimers.h"

#include <QObject>

#include <vector>

// A system-timer source for tests: it records every start and stop and hands
// out real Qt timers, unless told to refuse, when it answers as a system with
// no timers left does. Installed for its lifetime.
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
        return receiver.startTimer(milliseconds, Qt::PreciseTimer);
    }

    void stop(QObject& receiver, int id) override
    {
        ++stops;
        receiver.killTimer(id);
    }

    bool refuse = false;
    std::vector<int> starts;
    int stops = 0;

private:
    SystemTimers* m_previous;
};
