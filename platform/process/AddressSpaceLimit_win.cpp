#include "platform/process/AddressSpaceLimit.h"

#include <windows.h>

// What limits a process's memory on Windows is the job object it runs in
// (a service host, a sandbox, a test harness): its per-process limit on
// committed memory plays the part of ulimit -v.
std::uint64_t AddressSpaceLimit::current()
{
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    if (!::QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &limits,
                                     sizeof limits, nullptr))
        return 0;
    if ((limits.BasicLimitInformation.LimitFlags & JOB_OBJECT_LIMIT_PROCESS_MEMORY) == 0)
        return 0;
    return limits.ProcessMemoryLimit;
}
