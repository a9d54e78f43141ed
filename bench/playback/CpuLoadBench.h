// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <sys/types.h>

class TFormMain;

// CPU time that playing at the fastest speed (10 ms) costs, per second of
// wall time, of this process (all its threads) and, when `serverPid` is
// positive, of the X server that shows the frames. The idle window over the
// same span is the baseline. Prints one table row.
void runCpuLoadBench(TFormMain& window, std::chrono::milliseconds duration, pid_t serverPid);
