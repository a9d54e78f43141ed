#pragma once

#include "ErrorReport.h"

#include <exception>
#include <utility>

// Runs an event handler so that nothing it throws crosses the event loop: an
// error is shown by the error report and the program carries on with whatever
// state the handler had reached. Every handler of the window is bound through
// this one wrapper.
template <typename Handler> void runGuarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ErrorReport::show(std::current_exception());
    }
}
