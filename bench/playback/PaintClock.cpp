// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/playback/PaintClock.h"

#include "bench/support/Stopwatch.h"

#include <QEvent>

double PaintClock::takeMs()
{
    const double ms = m_ms;
    m_ms = 0;
    return ms;
}

bool PaintClock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || m_inside)
        return false;
    m_inside = true;
    const Stopwatch clock;
    // QObject::event is public and virtual: this is the widget's own paint.
    watched->event(event);
    m_ms += clock.elapsedMs();
    m_inside = false;
    return true;
}
