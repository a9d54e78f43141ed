// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/TerminationSignals.h"

// No POSIX signals here: the window system's own requests end the program.
namespace TerminationSignals {

void catchSignals() {}
void deliverToEventLoops() {}

} // namespace TerminationSignals
