/*
 * Reports the process's soft address-space limit in bytes on Unix; 0 means unlimited, unreadable
 * or another system.
 */
#include "platform/process/AddressSpaceLimit.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

std::uint64_t AddressSpaceLimit::current()
{
#if defined(Q_OS_UNIX)
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return limit.rlim_cur;
#else
    return 0;
#endif
}
