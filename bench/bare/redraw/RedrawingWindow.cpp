// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bare/redraw/RedrawingWindow.h"

#include "bench/bare/redraw/AlternatingPicture.h"

#include <QMouseEvent>

namespace {

// The frame display's place in the main window's client area: its panel
// sits at (607, 196), the panel's client area begins 2 pixels inside it, past
// its border, and the picture 4 pixels into that.
constexpr QPoint FrameDisplayCorner{613, 202};
constexpr int IntervalMs = 10;

} // namespace

RedrawingWindow::RedrawingWindow() : m_picture(new AlternatingPicture(this))
{
    setWindowTitle(QStringLiteral("Bare window redrawing"));
    resize(1022, 745);
    m_picture->move(FrameDisplayCorner);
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
