// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/XvfbDisplay.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>

// The built program started on an Xvfb display with extra environment
// variables, its window found by its title and read off the screen.
class ProgramWindow
{
public:
    ProgramWindow(const XvfbDisplay& display, const QString& executable,
                  const QProcessEnvironment& extra = {})
        : m_display(display)
    {
        QProcessEnvironment environment = display.environment();
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        m_process.setProcessEnvironment(environment);
        m_process.start(executable, {});
        m_process.waitForStarted(5000);
        const QByteArray found = display.run(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), QStringLiteral("^Trelvane$")},
            20000);
        m_window = QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    ~ProgramWindow()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    QString window() const { return m_window; }

    QSize size() const
    {
        const QString info = QString::fromLatin1(
            m_display.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m_window}));
        const auto width = QRegularExpression(QStringLiteral("Width: (\\d+)")).match(info);
        const auto height = QRegularExpression(QStringLiteral("Height: (\\d+)")).match(info);
        return {width.captured(1).toInt(), height.captured(1).toInt()};
    }

    QImage screenshot() const
    {
        const QByteArray png
            = m_display.run(QStringLiteral("import"),
                            {QStringLiteral("-window"), m_window, QStringLiteral("png:-")});
        return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    }

    // Types keys into the window, as xdotool names them ("ctrl+q").
    bool type(const QString& keys) const
    {
        return !m_display
                    .run(QStringLiteral("xdotool"),
                         {QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_window,
                          QStringLiteral("key"), keys})
                    .isNull();
    }

    // The exit code, or -1 when the program does not end normally in time.
    int waitForExit()
    {
        if (!m_process.waitForFinished(20000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    const XvfbDisplay& m_display;
    QProcess m_process;
    QString m_window;
};
