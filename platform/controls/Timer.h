// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class SystemTimers;

// A repeating timer with the semantics the playback handlers rely on:
// - switching it on while it is on changes nothing; its countdown runs on;
// - a new interval while it is on starts a fresh countdown of that length,
//   while it is off the value is only stored; the interval it already has
//   changes nothing;
// - ticks arrive on the thread that owns it, from its event loop, as the
//   signal tick(), so a tick never interrupts another handler. An error report
//   opened after a failed tick runs a nested event loop, and ticks go on
//   under it: the timer keeps ticking while the user reads the report.
// If the system cannot provide a timer, switching on (or a new interval while
// on) throws "Not enough timers available"; the timer then counts as on but
// delivers no ticks until it is switched off and on again or given a new
// interval. QTimer is not used because its start() and setInterval() restart
// an active timer even for the same value.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);

    // Whether a system timer is behind the enabled flag right now.
    bool isTicking() const { return m_timerId != 0; }

signals:
    // Once per interval while a system timer is behind the enabled flag.
    void tick();
    // After Interval took a new value (not for the value it had).
    void intervalChanged(int milliseconds);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void restart();
    void release();

    bool m_enabled = false;
    int m_interval = 1000;
    int m_timerId = 0;
    // The source that started m_timerId, which alone can stop it.
    SystemTimers* m_source = nullptr;
};
