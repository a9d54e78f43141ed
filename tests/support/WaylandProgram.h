// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/ProgramUnderTest.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>

// Qt's Wayland platform leaves allocations of the Wayland libraries to the
// end of the process, and under AddressSanitizer a leak report would end
// the program by a signal; the program's own memory is checked by the tests
// on X11 and offscreen.
inline void uncheckedForLeaks(QProcessEnvironment& environment)
{
#if defined(TRELVANE_SANITIZED)
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS"))
                           + QStringLiteral(":detect_leaks=0"));
#else
    Q_UNUSED(environment);
#endif
}

// A program started as a native Wayland client, watched through the
// protocol it speaks: libwayland writes every request and event to standard
// error when WAYLAND_DEBUG is set, so the test reads which toplevels the
// program made, their titles, parents, window geometry and buffer scale, and
// which of them has the keyboard, without any help from the compositor.
class WaylandProgram : public ProgramUnderTest
{
public:
    struct Toplevel
    {
        QString title;
        QString parentTitle;
        QRect geometry; // in surface coordinates, the title bar included
        int bufferScale = 1;
    };

    // Started at once, as a client of the compositor that `environment` names.
    WaylandProgram(const QString& executable, const QStringList& arguments,
                   const QProcessEnvironment& environment, bool watchProtocol = true)
        : ProgramUnderTest(QStringList{executable} + arguments, watched(environment, watchProtocol))
    {
        start();
    }

    // Waits until a toplevel titled `title` has drawn (has its geometry).
    bool waitForToplevel(const QString& title, int timeoutMs = 30000)
    {
        return QTest::qWaitFor([&] { return toplevel(title).geometry.isValid(); }, timeoutMs);
    }

    Toplevel toplevel(const QString& title)
    {
        read();
        for (auto it = m_toplevels.cbegin(); it != m_toplevels.cend(); ++it) {
            if (it->title == title) {
                Toplevel found = *it;
                found.bufferScale = m_scaleOfSurface.value(
                    m_surfaceOfXdg.value(m_xdgOfToplevel.value(it.key())), 1);
                return found;
            }
        }
        return {};
    }

    // The title of the toplevel that Qt has made the active window, or empty.
    // Qt takes the compositor's keyboard enter and leave in only after a round
    // trip to the compositor (QWaylandDisplay's wl_display.sync), and keys
    // that come before it is back find no active window for their shortcuts;
    // so this is the toplevel with the keyboard once every round trip asked
    // for by then has come back. Qt asks for that round trip while it takes
    // the enter in, so its request is the line after the enter's, unless one
    // was on its way already: until that line is read, the round trip it
    // may ask for is not known.
    QString activeWindow()
    {
        read();
        if (m_keyboardSurface.isEmpty() || m_justEntered || !m_awaitedSyncs.isEmpty())
            return {};
        for (auto it = m_toplevels.cbegin(); it != m_toplevels.cend(); ++it) {
            if (m_surfaceOfXdg.value(m_xdgOfToplevel.value(it.key())) == m_keyboardSurface)
                return it->title;
        }
        return {};
    }

    // For a failure's message, once waitForExit() has given up or seen no
    // 0: whether it still runs (and where its main thread waits in the
    // kernel) or was killed, whether its window was destroyed, its last
    // Key presses the program's keyboard has been sent, read from the
    // protocol as far as it has been read.
    int keyPressesReceived() const { return m_keyPresses; }

    // lines that are not the protocol's (Qt's warnings, libwayland's
    // assertions) and the last messages of the protocol, which tell a key
    // that never came from a close that never ended.
    QString howItEnded()
    {
        read();
        const bool running = process().state() != QProcess::NotRunning;
        QString how = running ? QStringLiteral("still running, waiting in %1").arg(kernelWait())
            : process().exitStatus() == QProcess::CrashExit
            ? QStringLiteral("killed by a signal")
            : QStringLiteral("exit %1").arg(process().exitCode());
        how += QStringLiteral(", %1 key press(es) received").arg(m_keyPresses);
        if (m_toplevelsDestroyed > 0)
            how += QStringLiteral(", %1 window(s) destroyed").arg(m_toplevelsDestroyed);
        // Qt 6.4 then destroys the frame's callback while its event thread
        // may be destroying it too.
        if (m_hiddenMidFrame)
            how += QStringLiteral(", its window destroyed with a frame unanswered (") + m_midFrame
                + QLatin1Char(')');
        if (!m_messages.isEmpty())
            how += QStringLiteral(": ") + m_messages.join(QStringLiteral(" | "));
        if (!m_lastProtocol.isEmpty())
            how += QStringLiteral("; the protocol's last: ")
                + m_lastProtocol.join(QStringLiteral(" | "));
        return how;
    }

    // Whether a toplevel of the program was destroyed while a frame of its
    // surface was unanswered: Qt 6.4 then destroys the frame's callback while
    // its frame thread may be destroying it too.
    bool destroyedMidFrame()
    {
        read();
        return m_hiddenMidFrame;
    }
    int toplevelsDestroyed()
    {
        read();
        return m_toplevelsDestroyed;
    }

protected:
    void readOutput() override { read(); }

private:
    static QProcessEnvironment watched(QProcessEnvironment environment, bool watchProtocol)
    {
        if (watchProtocol)
            environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        uncheckedForLeaks(environment);
        return environment;
    }

    void read()
    {
        m_pending += QString::fromUtf8(process().readAllStandardError());
        qsizetype end = 0;
        while ((end = m_pending.indexOf(QLatin1Char('\n'))) >= 0) {
            parse(m_pending.left(end));
            m_pending.remove(0, end + 1);
        }
    }

    // The kernel function the main thread sleeps in, or "?" where /proc
    // does not tell.
    QString kernelWait() const
    {
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid()));
        if (!wchan.open(QIODevice::ReadOnly))
            return QStringLiteral("?");
        const QString where = QString::fromLatin1(wchan.readAll()).trimmed();
        return where.isEmpty() || where == QLatin1String("0") ? QStringLiteral("? (not asleep)")
                                                              : where;
    }

    static void keepLast(QStringList& lines, const QString& line, qsizetype kept)
    {
        lines << line;
        if (lines.size() > kept)
            lines.removeFirst();
    }

    void parse(const QString& line)
    {
        if (!line.startsWith(QLatin1Char('['))) {
            keepLast(m_messages, line, 8);
            return;
        }
        keepLast(m_lastProtocol, line, 6);
        m_justEntered = false;
        static const QRegularExpression xdgSurface(QStringLiteral(
            R"re(-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))re"));
        static const QRegularExpression toplevelMade(QStringLiteral(
            R"re(-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\))re"));
        static const QRegularExpression title(
            QStringLiteral(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re"));
        static const QRegularExpression parent(
            QStringLiteral(R"re(-> xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@(\d+)\))re"));
        static const QRegularExpression geometry(QStringLiteral(
            R"re(-> xdg_surface@(\d+)\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\))re"));
        static const QRegularExpression scale(
            QStringLiteral(R"re(-> wl_surface@(\d+)\.set_buffer_scale\((\d+)\))re"));
        static const QRegularExpression sync(
            QStringLiteral(R"re(-> wl_display@1\.sync\(new id wl_callback@(\d+)\))re"));
        static const QRegularExpression frame(
            QStringLiteral(R"re(-> wl_surface@(\d+)\.frame\(new id wl_callback@(\d+)\))re"));
        static const QRegularExpression toplevelDestroyed(
            QStringLiteral(R"re(-> xdg_toplevel@(\d+)\.destroy\(\))re"));
        // Events: only the compositor sends these.
        static const QRegularExpression done(QStringLiteral(R"re(\] wl_callback@(\d+)\.done\()re"));
        static const QRegularExpression keyboardEnter(
            QStringLiteral(R"re(wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+),)re"));
        static const QRegularExpression keyPress(
            QStringLiteral(R"re(\] wl_keyboard@\d+\.key\(\d+, \d+, \d+, 1\))re"));
        static const QRegularExpression keyboardLeave(
            QStringLiteral(R"re(wl_keyboard@\d+\.leave\(\d+, wl_surface@(\d+)\))re"));
        if (const auto m = xdgSurface.match(line); m.hasMatch()) {
            m_surfaceOfXdg[m.captured(1)] = m.captured(2);
        } else if (const auto m2 = toplevelMade.match(line); m2.hasMatch()) {
            m_xdgOfToplevel[m2.captured(2)] = m2.captured(1);
            m_toplevels[m2.captured(2)] = Toplevel{};
        } else if (const auto m3 = title.match(line); m3.hasMatch()) {
            m_toplevels[m3.captured(1)].title = m3.captured(2);
        } else if (const auto m4 = parent.match(line); m4.hasMatch()) {
            m_toplevels[m4.captured(1)].parentTitle = m_toplevels.value(m4.captured(2)).title;
        } else if (const auto m5 = geometry.match(line); m5.hasMatch()) {
            for (auto it = m_toplevels.begin(); it != m_toplevels.end(); ++it) {
                if (m_xdgOfToplevel.value(it.key()) == m5.captured(1))
                    it->geometry = QRect(m5.captured(2).toInt(), m5.captured(3).toInt(),
                                         m5.captured(4).toInt(), m5.captured(5).toInt());
            }
        } else if (const auto m6 = scale.match(line); m6.hasMatch()) {
            m_scaleOfSurface[m6.captured(1)] = m6.captured(2).toInt();
        } else if (const auto m7 = keyboardEnter.match(line); m7.hasMatch()) {
            m_keyboardSurface = m7.captured(1);
            m_awaitedSyncs = m_pendingSyncs;
            m_justEntered = true;
        } else if (const auto m8 = keyboardLeave.match(line); m8.hasMatch()) {
            if (m8.captured(1) == m_keyboardSurface)
                m_keyboardSurface.clear();
            m_awaitedSyncs = m_pendingSyncs;
        } else if (const auto m9 = sync.match(line); m9.hasMatch()) {
            m_pendingSyncs.insert(m9.captured(1));
            m_awaitedSyncs.insert(m9.captured(1));
        } else if (const auto m10 = done.match(line); m10.hasMatch()) {
            m_pendingSyncs.remove(m10.captured(1));
            m_awaitedSyncs.remove(m10.captured(1));
            m_framesUnanswered.remove(m10.captured(1));
        } else if (const auto m11 = frame.match(line); m11.hasMatch()) {
            m_framesUnanswered[m11.captured(2)] = m11.captured(1);
            m_frameAsked[m11.captured(2)] = line.section(QLatin1Char(']'), 0, 0).mid(1).trimmed();
        } else if (keyPress.match(line).hasMatch()) {
            ++m_keyPresses;
        } else if (const auto m12 = toplevelDestroyed.match(line); m12.hasMatch()) {
            ++m_toplevelsDestroyed;
            const QString surface = m_surfaceOfXdg.value(m_xdgOfToplevel.value(m12.captured(1)));
            for (auto it = m_framesUnanswered.cbegin(); it != m_framesUnanswered.cend(); ++it) {
                if (it.value() != surface || m_hiddenMidFrame)
                    continue;
                m_hiddenMidFrame = true;
                m_midFrame = QStringLiteral("wl_callback@%1 asked at %2 ms, destroyed at %3 ms")
                                 .arg(it.key(), m_frameAsked.value(it.key()),
                                      line.section(QLatin1Char(']'), 0, 0).mid(1).trimmed());
            }
        }
    }

    QString m_pending;
    QStringList m_messages;
    QStringList m_lastProtocol;
    int m_toplevelsDestroyed = 0;
    int m_keyPresses = 0;
    QHash<QString, QString> m_surfaceOfXdg; // xdg_surface -> wl_surface
    QHash<QString, QString> m_xdgOfToplevel; // xdg_toplevel -> xdg_surface
    QHash<QString, Toplevel> m_toplevels; // by xdg_toplevel
    QHash<QString, int> m_scaleOfSurface; // wl_surface -> buffer scale
    QString m_keyboardSurface; // the wl_surface with the keyboard focus
    bool m_justEntered = false; // the keyboard's enter was the last line read
    QSet<QString> m_pendingSyncs; // wl_display.sync callbacks not yet done
    QSet<QString> m_awaitedSyncs; // those asked for by the last keyboard change
    QHash<QString, QString> m_framesUnanswered; // frame wl_callback -> wl_surface
    QHash<QString, QString> m_frameAsked; // frame wl_callback -> when, in the log's time
    bool m_hiddenMidFrame = false;
    QString m_midFrame;
};
