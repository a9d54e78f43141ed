// SPDX-License-Identifier: GPL-3.0-or-later
// Playing as a user plays: the real program in a real window under the
// window manager that runs on $DISPLAY, driven by pointer clicks through
// XTest (Repeat on, "+" until 10 ms a frame, Play), and watched from outside:
// its CPU time and the X server's from the scheduler's counters, and each
// tick as the moment the server draws a new frame into the frame display.
// Beside it, run for run and the same way, the toolkit's floor: a bare
// window that redraws a 288 x 288 picture at the frame display's place every
// 10 ms once it is clicked.
//
// With --scale 2 the screen is one on which both windows come out at twice
// their size (Xft.dpi 192 on 2560x1600), and the clicks and the watched
// frame display are where they then are.
//
//   trelvane-bench-desktop [--runs N] [--scale F] --server-pid PID <trelvane> <redrawing bare
//   window>

#include "bench/desktop/DesktopSession.h"
#include "bench/support/Goals.h"
#include "bench/support/ProcessCpu.h"
#include "bench/support/Statistics.h"
#include "bench/support/TableRow.h"
#include "tests/support/SpawnedProgram.h"
#include "tests/support/WindowTable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// From the 500 ms the window starts with down to 10 ms.
constexpr int FasterClicks = 49;
constexpr auto Measured = 5s;
constexpr auto Idle = 3s;

// The whole factor the windows are shown at; places from the window table
// are at 1.
int scale = 1;

QPoint onScreen(QPoint at)
{
    return at * scale;
}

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

// Clicks (x, y) of `window` until the server draws frames into the frame
// display at the pace of playing: more than 100 in 1.5 s. Should a click be
// lost, it is repeated; false when three were not enough.
bool clickUntilFramesCome(DesktopSession& desktop, xcb_window_t window, QPoint spot)
{
    const QRect frame(onScreen(WindowTable::frameDisplay().topLeft()),
                      WindowTable::frameDisplay().size() * scale);
    desktop.watchDrawing(
        window,
        {static_cast<std::int16_t>(frame.x()), static_cast<std::int16_t>(frame.y()),
         static_cast<std::uint16_t>(frame.width()), static_cast<std::uint16_t>(frame.height())});
    for (int attempt = 0; attempt < 3; ++attempt) {
        desktop.click(window, spot.x(), spot.y());
        if (desktop.drawingsDuring(1500ms).size() > 100)
            return true;
    }
    return false;
}

// The first click into a window the manager has just mapped may only focus
// it, so it goes to the empty ground of the window, in either program.
void focusByClick(DesktopSession& desktop, xcb_window_t window)
{
    const QPoint ground = onScreen(WindowTable::ground());
    desktop.click(window, ground.x(), ground.y());
    std::this_thread::sleep_for(100ms);
}

// Repeat on, "+" until 10 ms a frame, Play, as a user does it.
bool playTrelvane(DesktopSession& desktop, xcb_window_t window)
{
    focusByClick(desktop, window);
    // BMinus is captioned "+".
    const QPoint faster = onScreen(WindowTable::rectOf("BMinus").center());
    for (int i = 0; i < FasterClicks; ++i) {
        desktop.click(window, faster.x(), faster.y());
        // Apart enough that no two clicks make a double click's timing
        // matter; the button reacts to each press and release either way.
        std::this_thread::sleep_for(5ms);
    }
    const QPoint repeat = onScreen(WindowTable::repeatBox());
    desktop.click(window, repeat.x(), repeat.y());
    // Path 1 has 67 frames: more than 100 in 1.5 s means Repeat is on too.
    return clickUntilFramesCome(desktop, window, onScreen(WindowTable::rectOf("BPlay").center()));
}

// The bare window redraws from the first click into it that it receives.
bool startBareRedrawing(DesktopSession& desktop, xcb_window_t window)
{
    focusByClick(desktop, window);
    return clickUntilFramesCome(desktop, window, onScreen(WindowTable::ground()));
}

using StartPlaying = std::function<bool(DesktopSession&, xcb_window_t)>;

Run measureOnce(DesktopSession& desktop, const std::string& program, pid_t server,
                const StartPlaying& startPlaying)
{
    SpawnedProgram child(program);
    const auto window = desktop.waitForClient(child.pid(), 30s);
    if (!window)
        throw std::runtime_error(program + " showed no managed window within 30 s");
    // Past its first paint and whatever the window manager does at a map.
    std::this_thread::sleep_for(1s);
    Run run;
    const CpuSpan idle = cpuDuring(child.pid(), server, [] { std::this_thread::sleep_for(Idle); });
    run.idleOwnPercent = idle.ownMs / idle.wallMs * 100;

    if (!startPlaying(desktop, *window))
        throw std::runtime_error(program + " does not play on after the clicks");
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
    return run;
}

// A run, made again once when its clicks did not start playing (on a loaded
// machine XTest clicks are lost at times); the second failure ends the bench.
Run measureTwice(DesktopSession& desktop, const std::string& program, pid_t server,
                 const StartPlaying& startPlaying)
{
    try {
        return measureOnce(desktop, program, server, startPlaying);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "desktop: %s; the run is made again\n", error.what());
    }
    return measureOnce(desktop, program, server, startPlaying);
}

// The runs of one program, figure by figure.
struct Series
{
    std::vector<double> own, server, idle, rate, meanPeriod, p99;

    void add(const Run& run)
    {
        own.push_back(run.ownPercent);
        server.push_back(run.serverPercent);
        idle.push_back(run.idleOwnPercent);
        rate.push_back(run.ticksPerSecond);
        meanPeriod.push_back(run.meanPeriodMs);
        p99.push_back(run.p99DeviationMs);
    }
};

void report(const char* who, const Run& run)
{
    std::fprintf(stderr,
                 "desktop: %s %.2f %% (idle %.2f %%), X server %.2f %%, %.1f frames/s, "
                 "mean period %.3f ms, p99 deviation %.3f ms\n",
                 who, run.ownPercent, run.idleOwnPercent, run.serverPercent, run.ticksPerSecond,
                 run.meanPeriodMs, run.p99DeviationMs);
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    pid_t server = 0;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (argument == "--scale" && i + 1 < argc)
            scale = std::atoi(argv[++i]);
        else if (argument == "--server-pid" && i + 1 < argc)
            server = static_cast<pid_t>(std::atol(argv[++i]));
        else
            programs.push_back(argument);
    }
    if (programs.size() != 2 || runs < 1 || scale < 1 || server <= 0) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--scale F] --server-pid PID <trelvane> <redrawing "
                     "bare window>\n",
                     argv[0]);
        return 2;
    }
    const std::string& trelvane = programs[0];
    const std::string& bare = programs[1];

    try {
        DesktopSession desktop;
        Series program, reference;
        for (int i = 0; i < runs; ++i) {
            // Alternated, and in alternating order, so that a change in the
            // machine's load falls on both alike.
            const auto runProgram = [&] {
                const Run run = measureTwice(desktop, trelvane, server, playTrelvane);
                report("program", run);
                program.add(run);
            };
            const auto runReference = [&] {
                const Run run = measureTwice(desktop, bare, server, startBareRedrawing);
                report("bare window", run);
                reference.add(run);
            };
            if (i % 2 == 0) {
                runProgram();
                runReference();
            } else {
                runReference();
                runProgram();
            }
        }
        TableRow::print(
            TableRow::format("CPU while playing at 10 ms: the program under a window manager, "
                             "clicked through XTest, %lld s each, median (range) of %d runs%s",
                             static_cast<long long>(Measured.count()), runs,
                             TableRow::atScale(scale).c_str()),
            TableRow::format("%s, X server %s",
                             TableRow::spread(program.own, " % of a core", 2).c_str(),
                             TableRow::spread(program.server, " %", 2).c_str()),
            TableRow::format("bare window redrawing %dx%d every 10 ms, run for run beside it: "
                             "%s, X server %s",
                             WindowTable::frameDisplay().width() * scale,
                             WindowTable::frameDisplay().height() * scale,
                             TableRow::spread(reference.own, " %", 2).c_str(),
                             TableRow::spread(reference.server, " %", 2).c_str()),
            TableRow::format("program %+.2f %% of a core, X server %+.2f %% beside the bare "
                             "window (medians); idle: program %.2f %%, bare window %.2f %%; goal: "
                             "program at most %+.1f %% beside the bare window",
                             Statistics::median(program.own) - Statistics::median(reference.own),
                             Statistics::median(program.server)
                                 - Statistics::median(reference.server),
                             Statistics::median(program.idle), Statistics::median(reference.idle),
                             Goals::PlayingCpuAboveBarePercent));
        TableRow::print(
            TableRow::format("Frames reaching the X server while playing at 10 ms (same runs%s)",
                             TableRow::atScale(scale).c_str()),
            TableRow::format("%s frames/s, mean period %s",
                             TableRow::spread(program.rate, "", 1).c_str(),
                             TableRow::spread(program.meanPeriod, " ms", 3).c_str()),
            TableRow::format("interval 10 ms; bare window %s frames/s, p99 deviation %s",
                             TableRow::spread(reference.rate, "", 1).c_str(),
                             TableRow::spread(reference.p99, " ms", 3).c_str()),
            TableRow::format("p99 deviation %s", TableRow::spread(program.p99, " ms", 3).c_str()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "desktop: %s\n", error.what());
        return 1;
    }
    return 0;
}
