// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

// Times the paint events of the widgets it watches: it hands each paint
// event to its widget itself, between two readings of the clock, and stops
// the normal delivery. What the widgets draw is unchanged.
class PaintClock : public QObject
{
public:
    void watch(QObject& widget) { widget.installEventFilter(this); }
    void unwatch(QObject& widget) { widget.removeEventFilter(this); }

    // Milliseconds spent painting since the last call.
    double takeMs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double m_ms = 0;
    bool m_inside = false;
};
