// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

// How a run of the program ended.
struct Ending
{
    bool ended = false;
    bool normalExit = false;
    int exitCode = -1;
    QStringList errorLines;

    QString describe() const
    {
        if (!ended)
            return QStringLiteral("still running");
        if (!normalExit)
            return QStringLiteral("killed by a signal");
        return QStringLiteral("exit %1%2")
            .arg(exitCode)
            .arg(errorLines.isEmpty() ? QString() : QStringLiteral(": ") + errorLines.join(" | "));
    }
};

// The built program as a child of the test: the command is the executable
// and its arguments, or a launcher and the executable (wine Trelvane.exe),
// run in `environment` with the limits and standard streams a test gives
// it, and killed if it still runs when the test is done with it. Where its
// windows are is the display's affair: ProgramWindow finds and drives them
// on X (Xvfb, Wine), WaylandProgram reads them off the Wayland protocol.
class ProgramUnderTest
{
public:
    static constexpr int ExitTimeoutMs = 30000;

    ProgramUnderTest(const QStringList& command, const QProcessEnvironment& environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(command.value(0));
        m_process.setArguments(command.mid(1));
    }

    virtual ~ProgramUnderTest()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // Before start(): soft and hard limit of `resource`, as prlimit sets them.
    void limit(int resource, rlim_t soft, rlim_t hard)
    {
        inChild([resource, soft, hard] {
            const rlimit limit{soft, hard};
            ::setrlimit(resource, &limit);
        });
    }

    void limitAddressSpace(rlim_t bytes) { limit(RLIMIT_AS, bytes, bytes); }

    // Before start(): standard error a pipe whose reader has gone.
    void deadStandardError()
    {
        inChild([] {
            int ends[2];
            if (::pipe(ends) != 0)
                return;
            ::close(ends[0]);
            ::dup2(ends[1], STDERR_FILENO);
            ::close(ends[1]);
        });
    }

    bool start()
    {
        m_process.start();
        return m_process.waitForStarted(10000);
    }

    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    // Sends `number` to the child, and only to it: false, and nothing sent,
    // when it never started or has ended. QProcess says 0 for the pid of an
    // ended child, and kill(0, ...) would reach the whole process group (the
    // test, CTest and the tests beside it). QProcess reaps the child on this
    // thread, where its state changes, so a child that it still calls
    // running has not been reaped and its pid cannot be anyone else's yet.
    bool signal(int number) const
    {
        const qint64 child = m_process.processId();
        if (m_process.state() != QProcess::Running || child <= 0)
            return false;
        return ::kill(pid_t(child), number) == 0;
    }
    QProcess& process() { return m_process; }

    // How it ended, with the lines it wrote to standard error.
    Ending waitForEnd(int timeoutMs = 10000)
    {
        Ending ending;
        ending.ended = waitForFinished(timeoutMs);
        if (!ending.ended)
            return ending;
        ending.normalExit = m_process.exitStatus() == QProcess::NormalExit;
        ending.exitCode = m_process.exitCode();
        ending.errorLines = QString::fromLocal8Bit(m_process.readAllStandardError())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return ending;
    }

    // The exit code, or -1 when the program does not end normally in time
    // (a crash, SIGSEGV's 139 in a shell, counts as not normal). Standard
    // error is left to be read.
    int waitForExit(int timeoutMs = ExitTimeoutMs)
    {
        if (!waitForFinished(timeoutMs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

protected:
    // Takes up what the program has written so far, for a watch that reads
    // its output while it runs; called while the test waits for its end.
    virtual void readOutput() {}

private:
    bool waitForFinished(int timeoutMs)
    {
        if (m_process.error() == QProcess::FailedToStart)
            return false;
        return QTest::qWaitFor(
            [&] {
                readOutput();
                return m_process.state() == QProcess::NotRunning;
            },
            timeoutMs);
    }

    void inChild(std::function<void()> step)
    {
        m_inChild.push_back(std::move(step));
        m_process.setChildProcessModifier([steps = m_inChild] {
            for (const auto& each : steps)
                each();
        });
    }

    QProcess m_process;
    std::vector<std::function<void()>> m_inChild;
};
