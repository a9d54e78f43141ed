// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ThreadStartCheck.h"

#include <pthread.h>
#include <vector>

namespace ThreadStartCheck {
namespace {

extern "C" void* doNothing(void*)
{
    return nullptr;
}

} // namespace

bool canStartThreads(int count)
{
    std::vector<pthread_t> started;
    bool all = true;
    for (int i = 0; i < count && all; ++i) {
        pthread_t thread{};
        // pthread_create() returns its error number directly, and the first failure ends the loop.
        all = ::pthread_create(&thread, nullptr, doNothing, nullptr) == 0;
        if (all)
            started.push_back(thread);
    }
    // Joined even after a failure. Until then an ended thread keeps its stack, so the stacks of
    // all those started exist together.
    for (pthread_t thread : started)
        ::pthread_join(thread, nullptr);
    return all;
}

} // namespace ThreadStartCheck
