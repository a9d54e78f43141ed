// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/StartChecks.h"

// No limits that a start-up could fall short of are known here.
namespace StartChecks {

std::uint64_t addressSpaceLimit()
{
    return 0;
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
