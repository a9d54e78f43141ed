// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Ends the process at once with `exitCode`, once the standard streams are
// flushed, and tears nothing down: for an end the program is already on,
// where tearing down would race the window system (a window it has not let
// go of), as browsers' fast shutdown skips teardown.
[[noreturn]] void endProcessNow(int exitCode);

} // namespace ProgramEnd
