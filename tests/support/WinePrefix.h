// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/XvfbDisplay.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The run's prefix, copied for this test alone: its wineserver is ended
// after every case, so that nothing (a key held down, a desktop of another
// display, a DPI setting) carries over to the next, and tests that run
// beside it in the run's prefix are not touched.
class WinePrefix
{
public:
    bool copyFrom(const QString& prefix)
    {
        m_path = m_folder.filePath(QStringLiteral("prefix"));
        QProcess copy;
        copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), prefix, m_path});
        return copy.waitForFinished(120000) && copy.exitStatus() == QProcess::NormalExit
            && copy.exitCode() == 0;
    }

    bool isMade() const { return !m_path.isEmpty(); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("WINEPREFIX"), m_path);
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
        return environment;
    }

    // Runs a Wine command (wine reg ..., wineboot ..., wineserver ...) on
    // `display` to its end: whether it succeeded.
    bool run(const XvfbDisplay& display, const QStringList& command, int timeoutMs = 30000) const
    {
        return !XvfbDisplay::runOn(display.name(), command.value(0), command.mid(1), timeoutMs,
                                   environment())
                    .isNull();
    }

    void endServer(const XvfbDisplay& display) const
    {
        if (!isMade())
            return;
        run(display, {QStringLiteral("wineserver"), QStringLiteral("-k")});
        run(display, {QStringLiteral("wineserver"), QStringLiteral("-w")});
    }

    bool setLogPixels(const XvfbDisplay& display, int dpi) const
    {
        return run(display,
                   {QStringLiteral("wine"), QStringLiteral("reg"), QStringLiteral("add"),
                    QStringLiteral("HKCU\\Control Panel\\Desktop"), QStringLiteral("/v"),
                    QStringLiteral("LogPixels"), QStringLiteral("/t"), QStringLiteral("REG_DWORD"),
                    QStringLiteral("/d"), QString::number(dpi), QStringLiteral("/f")});
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
};
