// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// Where a Timer gets its system timers from. The default asks Qt for a precise
// timer on the receiving object; tests install their own source (for example
// one that refuses) to see how a Timer behaves when the system has none left.
class SystemTimers
{
public:
    virtual ~SystemTimers() = default;

    // Starts a repeating timer of `milliseconds` that delivers timer events to
    // `receiver`; returns its id, or 0 when the system cannot provide one.
    virtual int start(QObject& receiver, int milliseconds) = 0;
    virtual void stop(QObject& receiver, int id) = 0;

    static SystemTimers& current();
    // Makes `source` the current source (nullptr restores the default) and
    // returns the one it replaces. The caller keeps ownership.
    static SystemTimers* install(SystemTimers* source);
};
