#pragma once

#include "platform/SystemTimers.h"

#include <QObject>

#include <stdexcept>
#include <vector>

// A system-timer source for tests: it records every start and stop and hands
// out real Qt timers. On request it fails: it refuses new timers as a system
// with none left does, or throws when asked to stop one. Installed for its
// lifetime.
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
        if (failStop)
            throw std::runtime_error("The system could not stop a timer");
    }

    bool refuse = false;
    bool failStop = false;
    std::vector<int> starts;
    int stops = 0;

private:
    SystemTimers* m_previous;
};
