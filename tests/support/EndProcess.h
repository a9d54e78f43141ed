// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>

// Ends a server that a test started (Xvfb, weston): SIGTERM, and SIGKILL
// when it has not ended within `graceMs`. QProcess signals only a child it
// still runs.
inline void endProcess(QProcess& process, int graceMs)
{
    process.terminate();
    if (!process.waitForFinished(graceMs))
        process.kill();
    process.waitForFinished(2000);
}
