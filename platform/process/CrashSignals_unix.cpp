// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/CrashSignals.h"

#include "core/FailureLine.h"

#include <csignal>
#include <string_view>

namespace CrashSignals {
namespace {

struct Fault
{
    int signal;
    std::string_view line;
    struct sigaction previous;
};

Fault faults[] = {
    {SIGSEGV, "crashed: segmentation fault", {}},
    {SIGBUS, "crashed: bus error", {}},
    {SIGILL, "crashed: illegal instruction", {}},
    {SIGFPE, "crashed: arithmetic exception", {}},
};

// Only async-signal-safe work: one write(2), then the previous handler is
// put back and the signal raised again. It is blocked until this returns;
// then it arrives under the previous handler, as does a fault that happens
// again when the faulting instruction is run once more.
extern "C" void onFault(int signal)
{
    for (Fault& fault : faults) {
        if (fault.signal != signal)
            continue;
        FailureLine::write(fault.line);
        ::sigaction(signal, &fault.previous, nullptr);
        ::raise(signal);
        return;
    }
}

// A stack that has overflowed has no room left for the handler.
alignas(16) char faultStack[64 * 1024];

} // namespace

void sayWhenCrashing()
{
    stack_t alternate{};
    alternate.ss_sp = faultStack;
    alternate.ss_size = sizeof faultStack;
    const bool onOwnStack = ::sigaltstack(&alternate, nullptr) == 0;
    struct sigaction action
    {};
    action.sa_handler = onFault;
    action.sa_flags = onOwnStack ? SA_ONSTACK : 0;
    sigemptyset(&action.sa_mask);
    for (Fault& fault : faults)
        ::sigaction(fault.signal, &action, &fault.previous);
}

} // namespace CrashSignals
