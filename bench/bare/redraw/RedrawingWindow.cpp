// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bare/redraw/RedrawingWindow.h"

#include "bench/bare/redraw/AlternatingPicture.h"
#include "platform/look/ScalePolicy.h"
#include "tests/support/WindowTable.h"

#include <QMouseEvent>

namespace {

constexpr int IntervalMs = 10;

} // namespace

RedrawingWindow::RedrawingWindow()
{
    // At the whole factor the program's window takes on this screen, the
    // picture as large as the frame display is there.
    const int scale = ScalePolicy::choose(screen(), WindowTable::clientSize());
    m_picture = new AlternatingPicture(this, AlternatingPicture::Side * scale);
    setWindowTitle(QStringLiteral("Bare window redrawing"));
    resize(WindowTable::clientSize() * scale);
    m_picture->move(WindowTable::frameDisplay().topLeft() * scale);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(IntervalMs);
    connect(&m_timer, &QTimer::timeout, m_picture, &AlternatingPicture::showOther);
}

void RedrawingWindow::mousePressEvent(QMouseEvent* event)
{
    // Further presses leave the running timer alone: restarting it would
    // shift its ticks.
    if (!m_timer.isActive())
        m_timer.start();
    event->accept();
}
