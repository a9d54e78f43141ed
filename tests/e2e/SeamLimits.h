// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Limits that the test seams put on their own process.
namespace SeamLimits {

// Leaves the process room for small allocations only, about 16 MB beyond
// what it uses now; where the system has no such limit, ends the process
// with exit code 2, as the case cannot be set up.
void leaveRoomForSmallAllocationsOnly();

} // namespace SeamLimits
