// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// A request to end the program that can come from outside the window (a
// termination signal) or from a window the user cannot otherwise leave (the
// main window closed while an error report covers it). It is never lost:
// whatever holds the user first gives way (an open report closes), a running
// message loop stops, and a loop that starts later does not run at all. The
// program then ends with exit code 0.
namespace ProgramEnd {

void request();

// Whether an end was requested; start-up asks before it runs the message loop.
bool isRequested();

// Something that must give way when an end is requested, such as an open
// modal box; run on every request, in the order subscribed. Subscribing the
// same action twice runs it once.
void onRequest(void (*giveWay)());

// Where an end must be over before the call returns, the program's close
// runs in place: Windows ends the process as soon as its end-of-session
// message has been handled, so the event loops cannot unwind first. The
// program's life sets the close while its window is up (and clears it with
// an empty function); endInPlace() requests the end, runs that close and
// ends the process with exit code 0.
void setCloseInPlace(std::function<void()> close);
[[noreturn]] void endInPlace();

// Ends the process at once with `exitCode`, once the standard streams are
// flushed, and tears nothing down: for an end the program is already on,
// where tearing down would race the window system (a window it has not let
// go of), as browsers' fast shutdown skips teardown.
[[noreturn]] void endProcessNow(int exitCode);

} // namespace ProgramEnd
