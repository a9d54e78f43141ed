#include "platform/process/AddressSpaceLimit.h"

// No limit that a start-up could fall short of is known here.
std::uint64_t AddressSpaceLimit::current()
{
    return 0;
}
