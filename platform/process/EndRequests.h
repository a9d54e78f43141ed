// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the process is asked to end from outside its window, and what it
// does when it ends other than by its own choice. Each does nothing where
// the system has no such request (no POSIX signals, no timer signal).
namespace EndRequests {

// Ending the session (logging off, shutting down) asks running programs to
// end with SIGTERM or SIGHUP, and Ctrl+C in a terminal sends SIGINT; on
// Windows it sends the program's windows WM_ENDSESSION. Each ends the
// program as if its window had been closed, with exit code 0, through
// ProgramEnd: whatever event loop runs takes the request up, and one that
// comes before any loop runs is kept until a loop does. A signal that the
// program was started ignoring stays ignored.
//
// When the process has not ended within TakeUpMilliseconds of the first
// signal (the main thread is stuck inside the platform, before its loop
// took the request up or while it shuts down), the next signal ends the
// process at once, from the signal handler, with exit code 0. SIGPIPE is
// ignored, so that writing to a standard error whose reader has gone fails
// instead of ending the process.
inline constexpr int TakeUpMilliseconds = 1000;

// As early as possible, before the application object exists: from here on
// the signals no longer end the process by their default action.
void catchTerminationSignals();

// Once the application object exists: event loops take requests up.
void deliverToEventLoops();

// Once the message loop has ended, the program has been asked to end and
// only tears down: the window goes, the connection to the window system is
// closed. Qt waits for the window system's answers while it does so, and a
// window system that no longer answers (an X server stopped, a compositor
// hung) would hold the process for ever. The deadline ends it instead, with
// exit code 0, the code of the end that was asked for.
inline constexpr int ShutdownDeadlineMilliseconds = 2000;

// When the loop has ended.
void startShutdownDeadline();

// When the teardown is done, before the process exits normally.
void cancelShutdownDeadline();

// A crash inside a library under the program (Qt's X set-up when the
// server goes away in the middle of it, for one) would otherwise end the
// process with nothing on standard error. When the process receives a
// signal of a fault, one line names it ("trelvane: crashed: segmentation
// fault"); then whatever handled the signal before takes it over (the
// system's default, which ends the process by the signal and may dump
// core, or a sanitizer's report). As early as possible; the line needs no
// memory and no locks.
void sayWhenCrashing();

} // namespace EndRequests
