// Playing as a user plays: the real program in a real window under the
// window manager that runs on $DISPLAY, driven by pointer clicks through
// XTest (Repeat on, "+" until 10 ms a frame, Play), and watched from outside:
// its CPU time and the X server's from the scheduler's counters, and each
// tick as the moment the server draws a new frame into the frame display.
//
//   trelvane-bench-desktop [--runs N] --server-pid PID <trelvane>

#include "bench/desktop/DesktopSession.h"
#include "bench/startup/ChildProcess.h"
#include "bench/support/ProcessCpu.h"
#include "bench/support/Statistics.h"
#include "bench/support/TableRow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Where the window's controls are, in client pixels (the layout of the main
// window at scale 1): the middle of each.
constexpr int GroundX = 60, GroundY = 400;
constexpr int RepeatX = 300, RepeatY = 665;
constexpr int FasterX = 730, FasterY = 590; // BMinus, captioned "+"
constexpr int PlayX = 327, PlayY = 590;
// From the 500 ms the window starts with down to 10 ms.
constexpr int FasterClicks = 49;
// The frame display: 288 x 288 at (613, 202) of the client area.
constexpr xcb_rectangle_t FrameArea{613, 202, 288, 288};
constexpr auto Measured = 5s;
constexpr auto Idle = 3s;

struct Run
{
    double ownPercent = 0;
    double serverPercent = 0;
    double idleOwnPercent = 0;
    double ticksPerSecond = 0;
    double meanPeriodMs = 0;
    double p99DeviationMs = 0;
};

struct CpuSpan
{
    double ownMs = 0;
    double serverMs = 0;
    double wallMs = 0;
};

template <typename Work> CpuSpan cpuDuring(pid_t own, pid_t server, Work&& work)
{
    const double ownBefore = ProcessCpu::milliseconds(own);
    const double serverBefore = ProcessCpu::milliseconds(server);
    Stopwatch wall;
    work();
    return {ProcessCpu::milliseconds(own) - ownBefore,
            ProcessCpu::milliseconds(server) - serverBefore, wall.elapsedMs()};
}

Run measureOnce(DesktopSession& desktop, const std::string& program, pid_t server)
{
    ChildProcess child(program);
    const auto window = desktop.waitForClient(child.pid(), 30s);
    if (!window)
        throw std::runtime_error(program + " showed no managed window within 30 s");
    // Past its first paint and whatever the window manager does at a map.
    std::this_thread::sleep_for(1s);
    Run run;
    const CpuSpan idle = cpuDuring(child.pid(), server, [] { std::this_thread::sleep_for(Idle); });
    run.idleOwnPercent = idle.ownMs / idle.wallMs * 100;

    // The first click into a window the manager has just mapped may only
    // focus it, so it goes to the empty ground of the window.
    desktop.click(*window, GroundX, GroundY);
    std::this_thread::sleep_for(100ms);
    for (int i = 0; i < FasterClicks; ++i) {
        desktop.click(*window, FasterX, FasterY);
        // Apart enough that no two clicks make a double click's timing
        // matter; the button reacts to each press and release either way.
        std::this_thread::sleep_for(5ms);
    }
    desktop.click(*window, RepeatX, RepeatY);
    desktop.watchDrawing(*window, FrameArea);
    // Should a click be lost all the same, Play is pressed again until the
    // frames come.
    bool playing = false;
    for (int attempt = 0; attempt < 3 && !playing; ++attempt) {
        desktop.click(*window, PlayX, PlayY);
        // Path 1 has 67 frames: more than that means Repeat is on too.
        playing = desktop.drawingsDuring(1500ms).size() > 100;
    }
    if (!playing && std::system("import -window root /tmp/wt13/dbg.png") >= 0)
        throw std::runtime_error("the window does not play on with Repeat after the clicks");
    std::vector<Stopwatch::Clock::time_point> ticks;
    const CpuSpan played
        = cpuDuring(child.pid(), server, [&] { ticks = desktop.drawingsDuring(Measured); });
    desktop.stopWatching();
    child.stop();

    run.ownPercent = played.ownMs / played.wallMs * 100;
    run.serverPercent = played.serverMs / played.wallMs * 100;
    run.ticksPerSecond = static_cast<double>(ticks.size()) / (played.wallMs / 1000);
    std::vector<double> periods, deviations;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        periods.push_back(Stopwatch::millisecondsBetween(ticks[i - 1], ticks[i]));
        deviations.push_back(std::abs(periods.back() - 10.0));
    }
    run.meanPeriodMs = Statistics::mean(periods);
    run.p99DeviationMs = Statistics::percentile(deviations, 99);
    std::fprintf(stderr,
                 "desktop: program %.2f %% (idle %.2f %%), X server %.2f %%, %.1f frames/s, "
                 "mean period %.3f ms, p99 deviation %.3f ms\n",
                 run.ownPercent, run.idleOwnPercent, run.serverPercent, run.ticksPerSecond,
                 run.meanPeriodMs, run.p99DeviationMs);
    return run;
}

std::string spread(const std::vector<double>& values, const char* unit, int decimals)
{
    std::vector<double> sorted = values;
    return TableRow::format("%.*f%s (%.*f to %.*f)", decimals, Statistics::median(values), unit,
                            decimals, *std::min_element(sorted.begin(), sorted.end()), decimals,
                            Statistics::maximum(values));
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    pid_t server = 0;
    std::string program;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (argument == "--server-pid" && i + 1 < argc)
            server = static_cast<pid_t>(std::atol(argv[++i]));
        else
            program = argument;
    }
    if (program.empty() || runs < 1 || server <= 0) {
        std::fprintf(stderr, "usage: %s [--runs N] --server-pid PID <trelvane>\n", argv[0]);
        return 2;
    }

    try {
        DesktopSession desktop;
        std::vector<double> own, serverShare, idle, rate, mean, p99;
        for (int i = 0; i < runs; ++i) {
            const Run run = measureOnce(desktop, program, server);
            own.push_back(run.ownPercent);
            serverShare.push_back(run.serverPercent);
            idle.push_back(run.idleOwnPercent);
            rate.push_back(run.ticksPerSecond);
            mean.push_back(run.meanPeriodMs);
            p99.push_back(run.p99DeviationMs);
        }
        TableRow::print(
            TableRow::format("CPU while playing at 10 ms: the program under a window manager, "
                             "clicked through XTest, %lld s each, median (range) of %d runs",
                             static_cast<long long>(Measured.count()), runs),
            spread(own, " % of a core", 2),
            TableRow::format("idle window %s", spread(idle, " %", 2).c_str()),
            TableRow::format("X server %s beside it (target: program at most 3 %%)",
                             spread(serverShare, " %", 2).c_str()));
        TableRow::print(
            TableRow::format("Frames reaching the X server while playing at 10 ms (same runs)"),
            TableRow::format("%s frames/s, mean period %s", spread(rate, "", 1).c_str(),
                             spread(mean, " ms", 3).c_str()),
            "interval 10 ms", TableRow::format("p99 deviation %s", spread(p99, " ms", 3).c_str()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "desktop: %s\n", error.what());
        return 1;
    }
    return 0;
}
