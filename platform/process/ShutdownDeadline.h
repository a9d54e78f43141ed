// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Once the message loop has ended, the program has been asked to end and
// only tears down: the window goes, the connection to the window system is
// closed. Qt waits for the window system's answers while it does so, and a
// window system that no longer answers (an X server stopped, a compositor
// hung) would hold the process for ever. The deadline ends it instead, with
// exit code 0, the code of the end that was asked for. Does nothing where
// there is no timer signal.
namespace ShutdownDeadline {

inline constexpr int Milliseconds = 2000;

// When the loop has ended.
void start();

// When the teardown is done, before the process exits normally.
void cancel();

} // namespace ShutdownDeadline
