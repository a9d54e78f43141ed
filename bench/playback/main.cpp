// SPDX-License-Identifier: GPL-3.0-or-later
// Playback costs measured inside one process that drives the real main
// window: the show-frame operation, the timer's accuracy under the handlers'
// load, and the CPU time that playing takes. Runs on whatever platform Qt
// picks (xcb under scripts/bench.sh's Xvfb).
//
//   trelvane-bench-playback [--passes N] [--server-pid PID]

#include "app/Application.h"
#include "bench/playback/CpuLoadBench.h"
#include "bench/playback/ShowFrameBench.h"
#include "bench/playback/ShownWindow.h"
#include "bench/playback/TickBench.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

int main(int argc, char** argv)
{
    using namespace std::chrono_literals;
    int passes = 5;
    pid_t serverPid = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--passes") == 0)
            passes = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--server-pid") == 0)
            serverPid = static_cast<pid_t>(std::atol(argv[i + 1]));
    }

    if (passes < 1) {
        std::fprintf(stderr, "usage: %s [--passes N >= 1] [--server-pid PID]\n", argv[0]);
        return 2;
    }

    // The program's own set-up, with only the program's name for Qt.
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};
    Application application(argumentCount, arguments);

    try {
        const auto window = showMainWindow();
        runShowFrameBench(*window, passes);
        runTickBreakdown(*window, passes);
        runTickBench(*window, 10, 3s);
        runTickBench(*window, 50, 3s);
        runTickBench(*window, 500, 5s);
        runCpuLoadBench(*window, 5s, serverPid);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playback: %s\n", error.what());
        return 1;
    }
    return 0;
}
