// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/EndProcess.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

// A private X display for one end-to-end test: an Xvfb server on a free
// display number (Xvfb picks it and writes it to standard output), stopped
// when the object goes. It keeps its state, such as the resources set on its
// root window, when its last client leaves (-noreset). Commands run through
// it see DISPLAY set to it.
class XvfbDisplay
{
public:
    // The screen is `screen` pixels large at `depth` bits a pixel.
    explicit XvfbDisplay(QSize screen = QSize(1280, 1024), int depth = 24)
    {
        const QString geometry
            = QStringLiteral("%1x%2x%3").arg(screen.width()).arg(screen.height()).arg(depth);
        m_server.setProgram(QStringLiteral("Xvfb"));
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-screen"), QStringLiteral("0"), geometry,
                               QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start();
        if (!m_server.waitForStarted(5000))
            return;
        while (!m_server.canReadLine() && m_server.waitForReadyRead(10000)) {}
        const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
        if (!number.isEmpty())
            m_display = QLatin1Char(':') + number;
    }

    ~XvfbDisplay() { endProcess(m_server, 5000); }

    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    QString name() const { return m_display; }

    QProcessEnvironment environment() const { return environmentOf(m_display); }

    // Runs a command on this display and returns its standard output, or a
    // null array when it fails or takes longer than `timeoutMs`.
    QByteArray run(const QString& program, const QStringList& arguments,
                   int timeoutMs = 10000) const
    {
        return runOn(m_display, program, arguments, timeoutMs);
    }

    // The environment of a client of X display `display` (":5"), on X only.
    static QProcessEnvironment environmentOf(const QString& display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return environment;
    }

    // As run(), on any X display: one of this class or another's (Xwayland),
    // `extra` added to the display's environment (a Wine prefix's, say).
    static QByteArray runOn(const QString& display, const QString& program,
                            const QStringList& arguments, int timeoutMs = 10000,
                            const QProcessEnvironment& extra = {})
    {
        QProcess process;
        QProcessEnvironment environment = environmentOf(display);
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return {};
        QByteArray output = process.readAllStandardOutput();
        return output.isNull() ? QByteArray("") : output;
    }

private:
    QProcess m_server;
    QString m_display;
};
