/*
 * Reads the process's soft address-space limit in bytes; an unlimited or unreadable one gives 0.
 */
#include "platform/process/AddressSpaceLimit.h"

#include <sys/resource.h>

std::uint64_t AddressSpaceLimit::current()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return limit.rlim_cur;
}
