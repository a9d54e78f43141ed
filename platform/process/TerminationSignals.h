// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ending the session (logging off, shutting down) asks running programs to
// end with SIGTERM or SIGHUP, and Ctrl+C in a terminal sends SIGINT. Each
// ends the program as if its window had been closed, with exit code 0,
// through ProgramEnd: whatever event loop runs takes the request up, and one
// that comes before any loop runs is kept until a loop does.
//
// When the process has not ended within TakeUpMilliseconds of the first
// request (the main thread is stuck inside the platform, before its loop
// took the request up or while it shuts down), the next signal ends the
// process at once, from the signal handler, with exit code 0. SIGPIPE is
// ignored, so that writing to a standard error whose reader has gone fails
// instead of ending the process. Does nothing on systems without these
// signals.
namespace TerminationSignals {

inline constexpr int TakeUpMilliseconds = 1000;

// As early as possible, before the application object exists: from here on
// the signals no longer end the process by their default action.
void catchSignals();

// Once the application object exists: event loops take requests up.
void deliverToEventLoops();

} // namespace TerminationSignals
