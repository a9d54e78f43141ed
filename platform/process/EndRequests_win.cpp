// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/EndRequests.h"

#include "platform/process/ProgramEnd.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

// Windows has no termination signals, no timer signal and no fault signals
// (it reports a crash its own way). Logging off and shutting down ask
// every top-level window first (WM_QUERYENDSESSION, which Qt answers yes,
// as the program keeps nothing to save) and then tell it the session ends
// (WM_ENDSESSION). The process is killed as soon as that message has been
// handled, so the program closes and ends itself there, with exit code 0,
// an open report included, rather than leave its exit code to the system.
namespace EndRequests {
namespace {

class SessionEnd final : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_ENDSESSION || msg->wParam == FALSE)
            return false;
        ProgramEnd::endInPlace();
    }
};

} // namespace

void catchTerminationSignals() {}

void deliverToEventLoops()
{
    static SessionEnd filter;
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

void startShutdownDeadline() {}
void cancelShutdownDeadline() {}
void sayWhenCrashing() {}

} // namespace EndRequests
