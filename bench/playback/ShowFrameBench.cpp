#include "bench/playback/ShowFrameBench.h"

#include "animation/FrameSequence.h"
#include "animation/ShowFrame.h"
#include "bench/support/Statistics.h"
#include "bench/support/Stopwatch.h"
#include "bench/support/TableRow.h"
#include "main/TFormMain.h"
#include "platform/Picture.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <sys/resource.h>
#include <vector>

void runShowFrameBench(TFormMain& window, int passes)
{
    std::vector<double> totalMs, showMs, repaintMs;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (int pass = 0; pass < passes; ++pass) {
        for (int path = 0; path < 4; ++path) {
            const FrameSequence& frames = *window.sequenceOfPath(path);
            for (int k = 0; k < frames.count(); ++k) {
                const auto start = Stopwatch::Clock::now();
                showFrame(*window.Image, frames, k);
                const auto shown = Stopwatch::Clock::now();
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
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // Back to what the window showed before.
    showFrame(*window.Image, *window.ImageList1, 0);

    const auto frames = totalMs.size() / static_cast<std::size_t>(passes);
    TableRow::print(TableRow::format("Show-frame + repaint of the stretched 288x288 Image, "
                                     "%zu frames x %d passes (%s)",
                                     frames, passes, qPrintable(QGuiApplication::platformName())),
                    TableRow::format("mean %.3f ms, p99 %.3f ms", Statistics::mean(totalMs),
                                     Statistics::percentile(totalMs, 99)),
                    TableRow::format("showFrame() alone mean %.3f ms, repaint() alone mean %.3f ms",
                                     Statistics::mean(showMs), Statistics::mean(repaintMs)),
                    TableRow::format("max %.3f ms; %.1f page faults a frame",
                                     Statistics::maximum(totalMs),
                                     static_cast<double>(after.ru_minflt - before.ru_minflt)
                                         / static_cast<double>(totalMs.size())));
}
