// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bare/redraw/RedrawingWindow.h"

#include "bench/bare/redraw/AlternatingPicture.h"
#include "tests/support/WindowTable.h"

#include <QMouseEvent>

namespace {

constexpr int IntervalMs = 10;

} // namespace

RedrawingWindow::RedrawingWindow() : m_picture(new AlternatingPicture(this))
{
    setWindowTitle(QStringLiteral("Bare window redrawing"));
    resize(WindowTable::clientSize());
    m_picture->move(WindowTable::frameDisplay().topLeft());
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
