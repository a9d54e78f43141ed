// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ShutdownDeadline.h"

// No timer signal here: the teardown takes as long as it takes.
namespace ShutdownDeadline {

void start() {}
void cancel() {}

} // namespace ShutdownDeadline
