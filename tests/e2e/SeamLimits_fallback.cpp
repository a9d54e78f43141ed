// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/SeamLimits.h"

#include <cstdio>
#include <cstdlib>

// Prints the reason to standard error, then exits without returning to the caller.
void SeamLimits::leaveRoomForSmallAllocationsOnly()
{
    std::fputs("trelvane-seams: no address-space limit on this system\n", stderr);
    std::exit(2);
}
