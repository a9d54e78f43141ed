// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/CrashSignals.h"

// No fault signals to catch here: the system reports a crash its own way.
void CrashSignals::sayWhenCrashing() {}
