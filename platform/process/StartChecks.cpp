// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/StartChecks.h"

#include <exception>
#include <thread>
#include <vector>

bool StartChecks::canStartThreads(int count)
{
    std::vector<std::thread> started;
    bool all = true;
    for (int i = 0; i < count && all; ++i) {
        try {
            started.emplace_back([] {});
        } catch (const std::exception&) {
            // A thread that cannot start, or no memory left to say so.
            all = false;
        }
    }
    for (std::thread& thread : started)
        thread.join();
    return all;
}
