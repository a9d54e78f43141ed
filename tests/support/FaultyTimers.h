#pragma once

#include "platform/SystemTimers.h"

#include <QObject>

#include <stdexcept>

// A system-timer source that fails on request: it refuses new timers as a
// system with none left does, or throws when asked to stop one. Installed for
// its lifetime; otherwise it hands out real Qt timers.
class FaultyTimers final : public SystemTimers
{
public:
    FaultyTimers() : m_previous(SystemTimers::install(this)) {}
    ~FaultyTimers() override { SystemTimers::install(m_previous); }
    FaultyTimers(const FaultyTimers&) = delete;
    FaultyTimers& operator=(const FaultyTimers&) = delete;

    int start(QObject& receiver, int milliseconds) override
    {
        return refuse ? 0 : receiver.startTimer(milliseconds, Qt::PreciseTimer);
    }

    void stop(QObject& receiver, int id) override
    {
        receiver.killTimer(id);
        if (failStop)
            throw std::runtime_error("The system could not stop a timer");
    }

    bool refuse = false;
    bool failStop = false;

private:
    SystemTimers* m_previous;
};
