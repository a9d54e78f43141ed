// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/ProgramUnderTest.h"
#include "tests/support/XvfbDisplay.h"

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QTest>

// The built program on an X display (Xvfb, or Wine's windows on it), its
// windows found by their titles, read off the screen and driven with the
// pointer and the keyboard through the X server, as a user drives it.
class ProgramWindow : public ProgramUnderTest
{
public:
    static constexpr int WindowTimeoutMs = 20000;

    // Started at once, `extra` added to the display's environment, and the
    // main window waited for unless told otherwise. `windowTimeoutMs` bounds
    // that wait: a launcher that first starts its own services (Wine's
    // server) may want longer.
    ProgramWindow(const XvfbDisplay& display, const QStringList& command,
                  const QProcessEnvironment& extra = {}, bool waitForMainWindow = true,
                  int windowTimeoutMs = WindowTimeoutMs)
        : ProgramUnderTest(command, withExtra(display.environment(), extra)),
          m_display(display.name())
    {
        start();
        if (waitForMainWindow)
            m_window = findWindow(QStringLiteral("Trelvane"), windowTimeoutMs);
    }

    ProgramWindow(const XvfbDisplay& display, const QString& executable,
                  const QProcessEnvironment& extra = {})
        : ProgramWindow(display, QStringList{executable}, extra)
    {}

    // Made but not started, in the whole of `environment` (the display's
    // when empty), so that limits and streams can be set before start().
    struct NotStarted
    {
        QProcessEnvironment environment;
    };

    ProgramWindow(const XvfbDisplay& display, const QStringList& command, NotStarted notStarted)
        : ProgramUnderTest(command,
                           notStarted.environment.isEmpty() ? display.environment()
                                                            : notStarted.environment),
          m_display(display.name())
    {}

    // The main window, or empty when it did not appear in time.
    QString window() const { return m_window; }

    // A shown window whose title is `title` exactly, or empty. xdotool gives
    // up at once, with an X error, when a window that it walks past is
    // destroyed meanwhile (Wine makes and drops windows of its own while a
    // program starts), so the search is asked again until the time is up.
    QString findWindow(const QString& title, int timeoutMs = WindowTimeoutMs) const
    {
        return findWindowOn(m_display, title, timeoutMs);
    }

    // As findWindow(), on any X display: an Xvfb, or a compositor's Xwayland.
    static QString findWindowOn(const QString& display, const QString& title,
                                int timeoutMs = WindowTimeoutMs)
    {
        const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"),
                                 QLatin1Char('^') + QRegularExpression::escape(title) + '$'};
        QString found;
        const bool shown = QTest::qWaitFor(
            [&] {
                found = QString::fromLatin1(
                            XvfbDisplay::runOn(display, QStringLiteral("xdotool"), search))
                            .section(QLatin1Char('\n'), 0, 0)
                            .trimmed();
                return !found.isEmpty();
            },
            timeoutMs);
        return shown ? found : QString();
    }

    // Whether a window of that title is on show now.
    bool isShown(const QString& title) const { return !findWindow(title, 2000).isEmpty(); }

    QSize size(const QString& window = {}) const
    {
        return sizeOn(m_display, window.isEmpty() ? m_window : window);
    }

    // The size of window `window` on X display `display`.
    static QSize sizeOn(const QString& display, const QString& window)
    {
        const QString info = QString::fromLatin1(XvfbDisplay::runOn(
            display, QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
        const auto width = QRegularExpression(QStringLiteral("Width: (\\d+)")).match(info);
        const auto height = QRegularExpression(QStringLiteral("Height: (\\d+)")).match(info);
        return {width.captured(1).toInt(), height.captured(1).toInt()};
    }

    // A grab of a large window (3066 x 2235 at factor 3) takes ImageMagick
    // seconds on a busy machine, more than an ordinary command is given.
    QImage screenshot() const
    {
        const QByteArray png = XvfbDisplay::runOn(
            m_display, QStringLiteral("import"),
            {QStringLiteral("-window"), m_window, QStringLiteral("png:-")}, 60000);
        return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    }

    // Moves the pointer to `at` in the main window and clicks there.
    bool click(QPoint at, int times = 1) const
    {
        return !run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--window"), m_window,
                     QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                     QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
                     QStringLiteral("1"), QStringLiteral("1")})
                    .isNull();
    }

    // Gives `window` (the main window by default) the keyboard focus and types
    // keys, as xdotool names them ("ctrl+q"). The keys go to the focused
    // window, not to the window by its id: Wine loses the release of a key
    // sent to a window that closes on it, and keeps that key held. Several
    // keys are separated by spaces ("Tab Tab Return").
    bool type(const QString& keys, const QString& window = {}) const
    {
        const QStringList arguments = QStringList{QStringLiteral("windowfocus"),
                                                  QStringLiteral("--sync"),
                                                  window.isEmpty() ? m_window : window,
                                                  QStringLiteral("key"),
                                                  QStringLiteral("--delay"),
                                                  QStringLiteral("50")}
            + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return !run(QStringLiteral("xdotool"), arguments).isNull();
    }

    // What a failed wait for a window reports: whether the program still
    // runs, and what it wrote to standard error.
    QString state()
    {
        const QString error = QString::fromLocal8Bit(process().readAllStandardError()).trimmed();
        return (process().state() == QProcess::NotRunning
                    ? QStringLiteral("the program has ended with exit code %1")
                          .arg(process().exitCode())
                    : QStringLiteral("the program is running"))
            + (error.isEmpty() ? QString() : QStringLiteral("; it wrote: ") + error);
    }

private:
    static QProcessEnvironment withExtra(QProcessEnvironment environment,
                                         const QProcessEnvironment& extra)
    {
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        return environment;
    }

    QByteArray run(const QString& program, const QStringList& arguments) const
    {
        return XvfbDisplay::runOn(m_display, program, arguments);
    }

    QString m_display;
    QString m_window;
};
