// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/report/ErrorReport.h"

#include <exception>
#include <functional>
#include <utility>

class QObject;

// When the report of an error that a guarded handler raised appears.
enum class ReportTiming {
    AfterHandler, // from the event loop, once the handler has returned to it
    Now, // at once, before the guard returns (while the window is built)
};

// Runs an event handler, or start-up itself, so that nothing it throws
// crosses the event loop or leaves main(): an error is shown by the error
// report and the program carries on with whatever state the handler had
// reached. Every handler of the window is bound through this one wrapper,
// and start-up runs inside it too.
template <typename Handler>
void runGuarded(Handler&& handler, ReportTiming timing = ReportTiming::AfterHandler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        // The report itself never throws; a report that cannot be shown
        // becomes one line on standard error.
        if (timing == ReportTiming::Now)
            ErrorReport::show(std::current_exception());
        else
            ErrorReport::post(std::current_exception());
    }
}

// Binds an event handler of `owner` (a member taking the object that raised
// the event) to the event of `sender`, through runGuarded.
template <typename Owner>
std::function<void()> guardedHandler(Owner* owner, void (Owner::*handler)(QObject*),
                                     QObject* sender)
{
    return [owner, handler, sender] { runGuarded([&] { (owner->*handler)(sender); }); };
}
