// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/ProcessCpu.h"

#include <ctime>

namespace ProcessCpu {

double milliseconds(pid_t pid)
{
    clockid_t clock{};
    timespec time{};
    // The pid test comes first because clock_getcpuclockid takes 0 as the calling process, whose
    // time would pass for a result.
    if (pid <= 0 || clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return -1;
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace ProcessCpu
