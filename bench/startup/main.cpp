// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of trelvane against a bare Qt window, each
// started afresh under the X display in $DISPLAY, which must have a black
// root and no window manager (scripts/bench.sh starts such an Xvfb).
//
// With --scale 2 the screen is one on which both windows come out at twice
// their size (Xft.dpi 192 on 2560x1600).
//
//   trelvane-bench-startup [--runs N] [--scale F] <trelvane> <bare window>

#include "bench/startup/MapWatch.h"
#include "bench/support/Goals.h"
#include "bench/support/Statistics.h"
#include "bench/support/Stopwatch.h"
#include "bench/support/TableRow.h"
#include "core/FrameSize.h"
#include "core/PointTrack.h"
#include "tests/support/SpawnedProgram.h"
#include "tests/support/WindowTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Peak memory is read this long after the first paint, so that whatever the
// program allocates right after showing itself is counted too.
constexpr auto Settle = 500ms;
// Each start begins this long after the one before it ended, as a user's
// starts do. Right after a program exits, the memory it gave back is at hand
// and fast to have again; a few seconds later (a virtual machine hands freed
// memory back to its host within about two) it is not, and a start that came
// straight after another would be measured with memory no user's start gets.
constexpr auto Apart = 3s;

// The whole factor the windows are shown at.
int scale = 1;

struct Launch
{
    double mappedMs = 0;
    double paintedMs = 0;
    double peakMb = 0;
    double maxRssMb = 0;
    // The resident set at the same moment, by kind: private memory, mapped
    // files (the executable, libraries, fonts), and shared memory (the
    // window's MIT-SHM backing store).
    double anonMb = 0;
    double fileMb = 0;
    double shmemMb = 0;
};

struct Series
{
    explicit Series(std::string name) : program(std::move(name)) {}

    std::string program;
    std::vector<double> mappedMs, paintedMs, peakMb, anonMb, fileMb, shmemMb;
};

double megabytes(long kilobytes)
{
    return static_cast<double>(kilobytes) * 1024.0 / 1e6;
}

Launch launch(MapWatch& watch, const std::string& program)
{
    std::this_thread::sleep_for(Apart);
    watch.discardPendingEvents();
    SpawnedProgram child(program);
    const auto mapped = watch.waitForMap(child.pid(), 30s);
    if (!mapped)
        throw std::runtime_error(program + " mapped no window within 30 s");
    // Both programs open a window of the main window's client size; a window
    // of any other size (an error box, say) means the run failed.
    if (QSize(mapped->width, mapped->height) != WindowTable::clientSize() * scale)
        throw std::runtime_error(program + " mapped a window of the wrong size: "
                                 + TableRow::format("%dx%d", mapped->width, mapped->height));
    const auto painted = watch.waitForPaint(*mapped, 10s);
    if (!painted)
        throw std::runtime_error(program + " mapped its window but drew nothing within 10 s");
    std::this_thread::sleep_for(Settle);

    Launch result;
    result.mappedMs = Stopwatch::millisecondsBetween(child.started(), mapped->at);
    result.paintedMs = Stopwatch::millisecondsBetween(child.started(), *painted);
    result.peakMb = megabytes(child.statusKb("VmHWM"));
    result.anonMb = megabytes(child.statusKb("RssAnon"));
    result.fileMb = megabytes(child.statusKb("RssFile"));
    result.shmemMb = megabytes(child.statusKb("RssShmem"));
    result.maxRssMb = megabytes(child.stop());
    return result;
}

void record(Series& series, const Launch& run)
{
    series.mappedMs.push_back(run.mappedMs);
    series.paintedMs.push_back(run.paintedMs);
    series.peakMb.push_back(run.peakMb);
    series.anonMb.push_back(run.anonMb);
    series.fileMb.push_back(run.fileMb);
    series.shmemMb.push_back(run.shmemMb);
    std::fprintf(stderr,
                 "startup: %s\n  mapped %.1f ms, painted %.1f ms, VmHWM %.1f MB (anon %.1f, "
                 "file %.1f, shmem %.1f), ru_maxrss %.1f MB\n",
                 series.program.c_str(), run.mappedMs, run.paintedMs, run.peakMb, run.anonMb,
                 run.fileMb, run.shmemMb, run.maxRssMb);
}

// The frames' write: their bytes put into freshly allocated memory, as the
// program does before its window exists, the median of a few. How long that
// takes depends on the machine (a virtual one pays for every new page), so
// the goal takes it from the same run.
double framesWriteMs()
{
    const std::size_t frames = std::accumulate(PointTrack::FrameCounts.begin(),
                                               PointTrack::FrameCounts.end(), std::size_t{0});
    const std::size_t bytes
        = frames * std::size_t{FrameSize::Width} * std::size_t{FrameSize::Height} * 4;
    const std::unique_ptr<unsigned char[]> source(new unsigned char[bytes]);
    std::memset(source.get(), 0x5a, bytes);
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const Stopwatch watch;
        const std::unique_ptr<unsigned char[]> target(new unsigned char[bytes]);
        std::memcpy(target.get(), source.get(), bytes);
        // Read back, so that the copy cannot be left out.
        [[maybe_unused]] const volatile unsigned char last = target[bytes - 1];
        times.push_back(watch.elapsedMs());
        std::this_thread::sleep_for(Apart);
    }
    return Statistics::median(times);
}

void printTable(const Series& trelvane, const Series& bare, double framesWrite)
{
    const double goal = framesWrite + Goals::StartupAboveFramesWriteMs;
    const auto runs = static_cast<int>(trelvane.mappedMs.size());
    const double mapped = Statistics::median(trelvane.mappedMs);
    const double bareMapped = Statistics::median(bare.mappedMs);
    TableRow::print(
        TableRow::format("Start-up, exec to window mapped, median (range) of %d%s", runs,
                         TableRow::atScale(scale).c_str()),
        TableRow::spread(trelvane.mappedMs, " ms", 1),
        TableRow::format("bare window %s", TableRow::spread(bare.mappedMs, " ms", 1).c_str()),
        TableRow::format("%+.1f ms beside bare, %.2f x bare (goal: at most %+.0f ms, the "
                         "frames' write of %.0f ms and %.0f ms)",
                         mapped - bareMapped, mapped / bareMapped, goal, framesWrite,
                         Goals::StartupAboveFramesWriteMs));
    const double painted = Statistics::median(trelvane.paintedMs);
    const double barePainted = Statistics::median(bare.paintedMs);
    TableRow::print(
        TableRow::format("Start-up, exec to first paint, median (range) of %d%s", runs,
                         TableRow::atScale(scale).c_str()),
        TableRow::spread(trelvane.paintedMs, " ms", 1),
        TableRow::format("bare window %s", TableRow::spread(bare.paintedMs, " ms", 1).c_str()),
        TableRow::format("%+.1f ms beside bare, %.2f x bare (goal: at most %+.0f ms)",
                         painted - barePainted, painted / barePainted, goal));
    const double peak = Statistics::median(trelvane.peakMb);
    const double barePeak = Statistics::median(bare.peakMb);
    TableRow::print(
        TableRow::format(
            "Peak resident memory, VmHWM 0.5 s after first paint, median (range) of %d%s", runs,
            TableRow::atScale(scale).c_str()),
        TableRow::spread(trelvane.peakMb, " MB", 1),
        TableRow::format("bare window %s", TableRow::spread(bare.peakMb, " MB", 1).c_str()),
        TableRow::format(
            "%+.1f MB beside bare (goal: at most %+.0f MB); resident anon %+.1f, file %+.1f, "
            "shmem %+.1f MB",
            peak - barePeak, Goals::PeakAboveBareMb,
            Statistics::median(trelvane.anonMb) - Statistics::median(bare.anonMb),
            Statistics::median(trelvane.fileMb) - Statistics::median(bare.fileMb),
            Statistics::median(trelvane.shmemMb) - Statistics::median(bare.shmemMb)));
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 9;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (argument == "--scale" && i + 1 < argc)
            scale = std::atoi(argv[++i]);
        else
            programs.push_back(argument);
    }
    if (programs.size() != 2 || runs < 1 || scale < 1) {
        std::fprintf(stderr, "usage: %s [--runs N] [--scale F] <trelvane> <bare window>\n",
                     argv[0]);
        return 2;
    }

    try {
        MapWatch watch;
        Series trelvane(programs[0]);
        Series bare(programs[1]);
        // One uncounted start of each fills the page cache and the font cache.
        launch(watch, trelvane.program);
        launch(watch, bare.program);
        for (int round = 0; round < runs; ++round) {
            // The order alternates too, so that neither program always runs
            // right after the other has warmed something up for it.
            if (round % 2 == 0) {
                record(trelvane, launch(watch, trelvane.program));
                record(bare, launch(watch, bare.program));
            } else {
                record(bare, launch(watch, bare.program));
                record(trelvane, launch(watch, trelvane.program));
            }
        }
        printTable(trelvane, bare, framesWriteMs());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
