// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/EndRequests.h"

// No signals here: the window system's own requests end the program, the
// teardown takes as long as it takes and the system reports a crash its own
// way.
namespace EndRequests {

void catchTerminationSignals() {}
void deliverToEventLoops() {}
void startShutdownDeadline() {}
void cancelShutdownDeadline() {}
void sayWhenCrashing() {}

} // namespace EndRequests
