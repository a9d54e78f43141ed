// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ThreadStartCheck.h"

// Nothing to ask here: a thread that cannot start is Qt's own warning.
bool ThreadStartCheck::canStartThreads(int)
{
    return true;
}
