// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/playback/PlainRepaintBench.h"

#include "bench/bare/redraw/AlternatingPicture.h"
#include "bench/bare/redraw/RedrawingWindow.h"
#include "bench/playback/ShownWindow.h"
#include "bench/support/Stopwatch.h"

#include <QCoreApplication>

// Times each picture switch together with its repaint(), which paints before it returns, and
// collects one value per round.
std::vector<double> plainRepaintTimes(std::size_t repaints)
{
    std::vector<double> times;
    times.reserve(repaints);
    {
        // Lives in the inner block so that it is destroyed before the event loop runs below.
        RedrawingWindow window;
        showAndExpose(window);
        AlternatingPicture& picture = window.picture();
        for (std::size_t i = 0; i < repaints; ++i) {
            const Stopwatch clock;
            picture.showOther();
            picture.repaint();
            times.push_back(clock.elapsedMs());
            // The time is already stored, so handling pending events does not count towards it.
            QCoreApplication::processEvents();
        }
    }
    // Whatever the window covered is exposed again and repainted now, not in
    // the next measurement.
    runEventLoopFor(std::chrono::milliseconds(200));
    return times;
}
