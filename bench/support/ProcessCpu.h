// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

// CPU time of a process, all its threads together, in milliseconds, from the
// kernel's process CPU clock (nanoseconds, far finer than the 10 ms clock
// ticks of /proc/<pid>/stat). -1 when it cannot be read.
namespace ProcessCpu {

double milliseconds(pid_t pid);

} // namespace ProcessCpu
