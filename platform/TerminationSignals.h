#pragma once

// Ending the session (logging off, shutting down) asks running programs to
// end with SIGTERM or SIGHUP. The program then ends as if its window had been
// closed: the message loop stops and start-up returns 0. Does nothing on
// systems without these signals.
namespace TerminationSignals {

// Call once, after the application object exists.
void quitApplicationOnTermination();

} // namespace TerminationSignals
