// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/StartChecks.h"

#include <windows.h>

// What limits a process's memory on Windows is the job object it runs in
// (a service host, a sandbox, a test harness): its per-process limit on
// committed memory plays the part of ulimit -v. The main thread's stack
// is fixed in the executable, and handles are not limited per process as
// descriptors are.
namespace StartChecks {

std::uint64_t addressSpaceLimit()
{
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    if (!::QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &limits,
                                     sizeof limits, nullptr))
        return 0;
    if ((limits.BasicLimitInformation.LimitFlags & JOB_OBJECT_LIMIT_PROCESS_MEMORY) == 0)
        return 0;
    return limits.ProcessMemoryLimit;
}

std::uint64_t dataLimit()
{
    return 0;
}

std::uint64_t raiseStackLimit()
{
    return 0;
}

int freeDescriptors(int enough)
{
    return enough;
}

} // namespace StartChecks
