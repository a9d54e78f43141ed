// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/playback/ShowFrameBench.h"

#include "animation/FrameSequence.h"
#include "animation/MarkerPlacement.h"
#include "animation/ShowFrame.h"
#include "bench/playback/PaintClock.h"
#include "bench/playback/PlainRepaintBench.h"
#include "bench/support/Goals.h"
#include "bench/support/Statistics.h"
#include "bench/support/Stopwatch.h"
#include "bench/support/TableRow.h"
#include "main/TFormMain.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/Picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>

#include <sys/resource.h>
#include <vector>

// Times what it costs to put each frame of the window's four sequences on its Image, in two ways.
// The first function forces a repaint after each frame and then runs as many repaints of a plain
// widget for comparison. The second also moves the marker and delivers the window's posted update,
// splitting the time into parts. Both gather one sample per frame in parallel vectors, put the
// window back to the first frame of ImageList1 and print one table row. Call them on a shown
// window with at least one pass.
void runShowFrameBench(TFormMain& window, int passes)
{
    std::vector<double> totalMs, showMs, repaintMs;
    // The counters run from the start of the process, so only the difference between two readings
    // belongs to the loop. That difference takes in the untimed event handling between frames too.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (int pass = 0; pass < passes; ++pass) {
        for (int path = 0; path < 4; ++path) {
            const FrameSequence& frames = *window.sequenceOfPath(path);
            for (int k = 0; k < frames.count(); ++k) {
                // Three clock readings give all three figures, so the parts add up to the total:
                // with shown at 0.2 ms and painted at 1.5 ms after start, the samples are 0.2, 1.3
                // and 1.5.
                const auto start = Stopwatch::Clock::now();
                showFrame(*window.Image, frames, k);
                const auto shown = Stopwatch::Clock::now();
                // repaint() paints before it returns. update() would only post an event, and the
                // painting would then fall outside the timed span.
                window.Image->repaint();
                const auto painted = Stopwatch::Clock::now();
                showMs.push_back(Stopwatch::millisecondsBetween(start, shown));
                repaintMs.push_back(Stopwatch::millisecondsBetween(shown, painted));
                totalMs.push_back(Stopwatch::millisecondsBetween(start, painted));
                // Between ticks the program is back in its event loop; so is
                // this, untimed.
                QCoreApplication::processEvents();
            }
        }
    }
    // Read before the window is restored and the plain widget runs, so that their page faults are
    // not charged to the frames.
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // Back to what the window showed before.
    showFrame(*window.Image, *window.ImageList1, 0);

    // The same number of repaints of a plain widget, right after, on the
    // same display: what any paint and flush of that size costs here.
    const std::vector<double> plainMs = plainRepaintTimes(totalMs.size());

    // The samples cover every pass: 400 samples in 5 passes are 80 frames. Zero passes would
    // divide by zero here; main() turns away anything below 1.
    const auto frames = totalMs.size() / static_cast<std::size_t>(passes);
    // The last cell sets the two means against each other: 1.8 ms here and 1.2 ms for the plain
    // widget print as +0.600 ms.
    TableRow::print(
        TableRow::format("Show-frame + repaint of the stretched 288x288 Image, "
                         "%zu frames x %d passes (%s)",
                         frames, passes, qPrintable(QGuiApplication::platformName())),
        TableRow::format("mean %.3f ms, p99 %.3f ms", Statistics::mean(totalMs),
                         Statistics::percentile(totalMs, 99)),
        TableRow::format("plain QWidget repaint() of a 288x288 opaque child drawing a ready "
                         "image 1:1, as many times: mean %.3f ms, p99 %.3f ms",
                         Statistics::mean(plainMs), Statistics::percentile(plainMs, 99)),
        TableRow::format(
            "showFrame() alone mean %.3f ms, repaint() alone mean %.3f ms; max "
            "%.3f ms; %.1f page faults a frame; mean %+.3f ms beside the plain "
            "repaint (goal: at most %+.2f ms)",
            Statistics::mean(showMs), Statistics::mean(repaintMs), Statistics::maximum(totalMs),
            static_cast<double>(after.ru_minflt - before.ru_minflt)
                / static_cast<double>(totalMs.size()),
            Statistics::mean(totalMs) - Statistics::mean(plainMs), Goals::ShowFrameAboveBareMs));
}

void runTickBreakdown(TFormMain& window, int passes)
{
    std::vector<double> showMs, markerMs, paintMs, flushMs, totalMs;
    // Adds up paint time across the three watched widgets, which lets painting be told apart from
    // the rest of the update that contains it.
    PaintClock paints;
    for (QWidget* widget :
         {static_cast<QWidget*>(window.Image), static_cast<QWidget*>(window.ImagePath),
          static_cast<QWidget*>(window.Point)})
        paints.watch(*widget);
    for (int pass = 0; pass < passes; ++pass) {
        for (int path = 0; path < 4; ++path) {
            const FrameSequence& frames = *window.sequenceOfPath(path);
            for (int k = 0; k < frames.count(); ++k) {
                // Whatever the previous tick left waiting is handled before the clock starts, so
                // that the update delivered below stands for this tick's changes.
                QCoreApplication::processEvents();
                // The result is dropped on purpose: paint time gathered while those events ran
                // must not count towards this tick.
                paints.takeMs();
                const auto start = Stopwatch::Clock::now();
                showFrame(*window.Image, frames, k);
                const auto shown = Stopwatch::Clock::now();
                placeMarker(*window.Point, path, k);
                const auto placed = Stopwatch::Clock::now();
                // What the event loop does next: the one update the tick
                // posted paints what changed and flushes it to the server.
                QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
                const auto flushed = Stopwatch::Clock::now();
                // Taken after the last clock reading, so that fetching the figure adds nothing to
                // the measured span.
                const double painted = paints.takeMs();
                showMs.push_back(Stopwatch::millisecondsBetween(start, shown));
                markerMs.push_back(Stopwatch::millisecondsBetween(shown, placed));
                paintMs.push_back(painted);
                // Painting happens inside the update, so it is subtracted: 2.0 ms from placed to
                // flushed with 1.4 ms of painting leaves 0.6 ms. The four parts of a tick
                // therefore add up to its total.
                flushMs.push_back(Stopwatch::millisecondsBetween(placed, flushed) - painted);
                totalMs.push_back(Stopwatch::millisecondsBetween(start, flushed));
            }
        }
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(window.Image), static_cast<QWidget*>(window.ImagePath),
          static_cast<QWidget*>(window.Point)})
        paints.unwatch(*widget);
    // Picture and marker both go back to the start, since the loop moved both.
    showFrame(*window.Image, *window.ImageList1, 0);
    placeMarker(*window.Point, 0, 0);

    TableRow::print(
        TableRow::format("One tick's work, in-process (%s): show-frame, marker move, the "
                         "coalesced update, %zu ticks",
                         qPrintable(QGuiApplication::platformName()), totalMs.size()),
        TableRow::format("mean %.3f ms, p99 %.3f ms", Statistics::mean(totalMs),
                         Statistics::percentile(totalMs, 99)),
        TableRow::format("show-frame %.3f, marker move %.3f, painting the two pictures and the "
                         "marker %.3f, the rest of the update with the flush to the X server "
                         "%.3f ms (means)",
                         Statistics::mean(showMs), Statistics::mean(markerMs),
                         Statistics::mean(paintMs), Statistics::mean(flushMs)),
        TableRow::format("max %.3f ms", Statistics::maximum(totalMs)));
}
