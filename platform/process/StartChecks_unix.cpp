// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/StartChecks.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>

namespace StartChecks {
namespace {

// A failed query also gives 0, so callers treat it like having no limit.
std::uint64_t soft(int resource)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return limit.rlim_cur;
}

} // namespace

std::uint64_t addressSpaceLimit()
{
    return soft(RLIMIT_AS);
}

std::uint64_t dataLimit()
{
    return soft(RLIMIT_DATA);
}

std::uint64_t raiseStackLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    if (limit.rlim_cur < LeastStackBytes) {
        rlimit raised = limit;
        // With a hard limit of 4 MB, a soft limit of 128 KB becomes 4 MB; with an unlimited hard
        // limit it becomes 8 MB.
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY
            ? rlim_t{WantedStackBytes}
            : std::min<rlim_t>(limit.rlim_max, WantedStackBytes);
        // If raising fails, the old value stays in limit, so the result is the limit really in
        // force.
        if (::setrlimit(RLIMIT_STACK, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur;
}

int freeDescriptors(int enough)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return enough;
    // New descriptors take the lowest free numbers below the limit; those
    // above it that a launcher left open take none of them.
    int free = 0;
    // Stopping at enough keeps the loop short under a huge limit. With a limit of 16, descriptors
    // 0 to 4 open and enough at 12, the result is 11.
    for (rlim_t descriptor = 0; descriptor < limit.rlim_cur && free < enough; ++descriptor)
        if (::fcntl(int(descriptor), F_GETFD) == -1 && errno == EBADF)
            ++free;
    return free;
}

} // namespace StartChecks
