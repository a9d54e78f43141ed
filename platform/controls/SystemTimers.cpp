// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/SystemTimers.h"

#include <QObject>

namespace {

class QtSystemTimers final : public SystemTimers
{
public:
    int start(QObject& receiver, int milliseconds) override
    {
        // A precise timer, so that 10 ms means 10 ms rather than the coarse
        // timer's 5 % slack. Qt returns 0 when it cannot start one.
        return receiver.startTimer(milliseconds, Qt::PreciseTimer);
    }

    void stop(QObject& receiver, int id) override { receiver.killTimer(id); }
};

QtSystemTimers defaultSource;
SystemTimers* currentSource = &defaultSource;

} // namespace

SystemTimers& SystemTimers::current()
{
    return *currentSource;
}

SystemTimers* SystemTimers::install(SystemTimers* source)
{
    SystemTimers* previous = currentSource;
    currentSource = source ? source : &defaultSource;
    return previous == &defaultSource ? nullptr : previous;
}
