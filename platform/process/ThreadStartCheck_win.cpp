// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ThreadStartCheck.h"

#include <vector>
#include <windows.h>

namespace ThreadStartCheck {
namespace {

DWORD WINAPI doNothing(LPVOID)
{
    return 0;
}

} // namespace

bool canStartThreads(int count)
{
    std::vector<HANDLE> started;
    bool all = true;
    for (int i = 0; i < count && all; ++i) {
        // The default stack size, as Qt's own threads get.
        HANDLE thread = ::CreateThread(nullptr, 0, doNothing, nullptr, 0, nullptr);
        all = thread != nullptr;
        if (all)
            started.push_back(thread);
    }
    for (HANDLE thread : started) {
        ::WaitForSingleObject(thread, INFINITE);
        ::CloseHandle(thread);
    }
    return all;
}

} // namespace ThreadStartCheck
