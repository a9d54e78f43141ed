// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/playback/TickBench.h"

#include "bench/playback/PlaybackControls.h"
#include "bench/playback/ShownWindow.h"
#include "bench/playback/TickRecorder.h"
#include "bench/support/Statistics.h"
#include "bench/support/TableRow.h"
#include "main/TFormMain.h"
#include "platform/controls/GlyphButton.h"

#include <QTimer>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Measures how evenly timer ticks arrive while the window plays, beside a bare timer at the same
// interval. Ticks become periods, and periods become distances from the interval. The distance is
// absolute, so that early and late ticks cannot cancel out: at 10 ms, periods of 10.4 and 9.7 give
// 0.4 and 0.3.
std::vector<double> deviationsFrom(const std::vector<double>& periods, int intervalMs)
{
    std::vector<double> deviations;
    for (const double period : periods)
        deviations.push_back(std::abs(period - intervalMs));
    return deviations;
}

// A plain precise QTimer on the same event loop with nothing to do: what the
// machine and Qt give without the program's handlers, so that the two can be
// told apart.
std::vector<double> bareTimerPeriods(int intervalMs, std::chrono::milliseconds duration)
{
    std::vector<Stopwatch::Clock::time_point> ticks;
    // Room for far more ticks than a run brings (3 s at 10 ms is about 300), so that the list does
    // not grow during a tick.
    ticks.reserve(10000);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(intervalMs);
    QObject::connect(&timer, &QTimer::timeout,
                     [&ticks] { ticks.push_back(Stopwatch::Clock::now()); });
    timer.start();
    runEventLoopFor(duration);
    timer.stop();
    return TickRecorder::periodsBetween(ticks);
}

} // namespace

void runTickBench(TFormMain& window, int intervalMs, std::chrono::milliseconds duration)
{
    PlaybackControls::setIntervalByClicks(window, intervalMs);
    PlaybackControls::switchRepeatOn(window);
    // Set up after the clicks that choose the speed and before Play, so that it sees playback from
    // its first tick.
    TickRecorder recorder(*window.Timer1);
    window.BPlay->click();
    runEventLoopFor(duration);
    window.BPause->click();

    // Periods lie between ticks, so there is one fewer than ticks recorded.
    const std::vector<double> periods = recorder.periodsMs();
    const std::vector<double> deviations = deviationsFrom(periods, intervalMs);
    // Run after Pause and for the same duration, so that playback does not load the bare timer and
    // both samples are of similar size.
    const std::vector<double> bare
        = deviationsFrom(bareTimerPeriods(intervalMs, duration), intervalMs);
    std::fprintf(
        stderr,
        "ticks: %d ms  deviation p50 %.3f  p90 %.3f  p99 %.3f  max %.3f ms; bare timer p50 "
        "%.3f  p90 %.3f  p99 %.3f  max %.3f ms\n",
        intervalMs, Statistics::percentile(deviations, 50), Statistics::percentile(deviations, 90),
        Statistics::percentile(deviations, 99), Statistics::maximum(deviations),
        Statistics::percentile(bare, 50), Statistics::percentile(bare, 90),
        Statistics::percentile(bare, 99), Statistics::maximum(bare));
    // The mean period can look right while single ticks stray, hence the p99 and maximum deviation
    // beside it.
    TableRow::print(
        TableRow::format("Timer tick at %d ms, real handler load, %.0f s (%zu periods)", intervalMs,
                         static_cast<double>(duration.count()) / 1000.0, periods.size()),
        TableRow::format("mean period %.3f ms", Statistics::mean(periods)),
        TableRow::format("interval %d ms; bare QTimer p99 deviation %.3f ms", intervalMs,
                         Statistics::percentile(bare, 99)),
        TableRow::format("p99 deviation %.3f ms (max %.3f ms)",
                         Statistics::percentile(deviations, 99), Statistics::maximum(deviations)));
}
