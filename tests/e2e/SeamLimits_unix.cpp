// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/SeamLimits.h"

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Caps the address space just above present use: the page count from /proc/self/statm, turned into
// bytes, plus some headroom.
rlim_t usedAddressSpace()
{
    rlim_t pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        unsigned long size = 0;
        if (std::fscanf(statm, "%lu", &size) == 1)
            pages = size;
        std::fclose(statm);
    }
    return pages * rlim_t(::sysconf(_SC_PAGESIZE));
}

} // namespace

void SeamLimits::leaveRoomForSmallAllocationsOnly()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    // 16 << 20 is 16,777,216 bytes. Only the soft limit changes.
    limit.rlim_cur = usedAddressSpace() + (rlim_t{16} << 20);
    ::setrlimit(RLIMIT_AS, &limit);
}
