// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ResourceLimits.h"

// No limits that a start-up could fall short of are known here.
namespace ResourceLimits {

std::uint64_t addressSpace()
{
    return 0;
}

std::uint64_t data()
{
    return 0;
}

std::uint64_t raiseStack()
{
    return 0;
}

int freeDescriptors(int enough)
{
    return enough;
}

} // namespace ResourceLimits
