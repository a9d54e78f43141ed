// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/EndRequests.h"
#include "platform/process/StartChecks.h"
#include "tests/support/ProgramWindow.h"
#include "tests/support/XvfbDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

// Every way the built program can end, from outside: signals in each state,
// memory and other limits, odd displays, huge windows, a report on every
// tick, a window system that cannot be reached, freezes or dies, a window
// destroyed by another client, closed or dead standard streams, and what it
// leaves behind.
namespace {

const QString Program = QStringLiteral(TRELVANE_EXECUTABLE);
const QString Seams = QStringLiteral(TRELVANE_SEAMS);

// The process id of the test's X server: its one child named Xvfb.
pid_t serverOf(const XvfbDisplay&)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QString line = QString::fromLatin1(stat.readAll());
        const qsizetype close = line.lastIndexOf(QLatin1Char(')'));
        const QStringList after = line.mid(close + 2).split(QLatin1Char(' '));
        if (line.contains(QLatin1String("(Xvfb)")) && after.size() > 1
            && after.at(1).toInt() == ::getpid())
            return pid_t(entry.toInt());
    }
    return 0;
}

// A stopped X server goes on when the test ends, whatever it found.
struct ServerFrozen
{
    explicit ServerFrozen(pid_t server) : m_server(server) { ::kill(m_server, SIGSTOP); }
    ~ServerFrozen() { ::kill(m_server, SIGCONT); }
    pid_t m_server;
};

bool endedWith(const Ending& ending, int code)
{
    return ending.ended && ending.normalExit && ending.exitCode == code;
}

// The failure lines of an ending, without Qt's and the font configuration's
// own messages, which a start that gets far enough passes on.
QStringList programLines(const Ending& ending)
{
    QStringList lines;
    for (const QString& line : ending.errorLines)
        if (line.startsWith(QLatin1String("trelvane: ")))
            lines << line;
    return lines;
}

// The ids of the running D-Bus launchers and daemons.
std::set<QString> dbusProcesses()
{
    std::set<QString> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        if (name == "dbus-launch" || name == "dbus-daemon")
            found.insert(entry);
    }
    return found;
}

qint64 peakResidentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB"))
                           .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

class TestWaysOut : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XvfbDisplay> display;
    // A runtime folder as Qt wants it (private to the user), so that Qt has
    // nothing to warn about it.
    QTemporaryDir runtimeDir;

    // The program or the seams program on the test's display, not started,
    // in the display's environment or the whole of `environment`.
    ProgramWindow prepared(const QString& program, const QStringList& arguments = {},
                           const QProcessEnvironment& environment = {}) const
    {
        return ProgramWindow(*display, QStringList{program} + arguments,
                             ProgramWindow::NotStarted{environment});
    }

private slots:
    void init()
    {
        display = std::make_unique<XvfbDisplay>();
        QVERIFY2(display->isRunning(), "Xvfb did not start");
    }

    void cleanup() { display.reset(); }

    // Logging off, shutting down and Ctrl+C end the program with 0 in every
    // state, a report open at start-up or from a handler included, and
    // through the window's close.
    void terminationSignalEndsWithExitCodeZero_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("window");
        const QList<QPair<const char*, int>> signals_{
            {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
        const QList<QPair<QString, QString>> states{{"idle", "Trelvane"},
                                                    {"playing", "Trelvane"},
                                                    {"startup-report", "Trelvane-seams"},
                                                    {"handler-report", "Trelvane-seams"}};
        for (const auto& [name, number] : signals_)
            for (const auto& [state, window] : states)
                QTest::addRow("%s, %s", name, qPrintable(state)) << number << state << window;
    }

    void terminationSignalEndsWithExitCodeZero()
    {
        QFETCH(int, signal);
        QFETCH(QString, state);
        QFETCH(QString, window);
        ProgramWindow run = prepared(state == "idle" ? Program : Seams,
                                     state == "idle" ? QStringList() : QStringList{state});
        run.start();
        QVERIFY2(!run.findWindow(window).isEmpty(), "the window of this state did not appear");
        QVERIFY2(run.signal(signal), "the program ended before the signal");
        const Ending ending = run.waitForEnd(3000);
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
        // A shown window was closed, not lost with the process.
        if (state == "playing" || state == "handler-report")
            QVERIFY2(run.process().readAllStandardOutput().contains("window hidden"),
                     "the program ended without its close");
    }

    // A signal that the program is started ignoring (nohup, a background
    // job beside Ctrl+C) stays ignored, and the others are still caught.
    void signalIgnoredAtStartStaysIgnored_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGHUP, as under nohup") << int{SIGHUP};
        QTest::newRow("SIGINT, as in a background job") << int{SIGINT};
    }

    void signalIgnoredAtStartStaysIgnored()
    {
        QFETCH(int, signal);
        ProgramWindow run = prepared(Program);
        run.process().setChildProcessModifier([signal] { ::signal(signal, SIG_IGN); });
        run.start();
        QVERIFY2(!run.findWindow(QStringLiteral("Trelvane")).isEmpty(), "no window appeared");
        // The kernel's own account of what the process does with each signal.
        QFile status(QStringLiteral("/proc/%1/status").arg(run.process().processId()));
        QVERIFY(status.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(status.readAll());
        const auto mask = [&](const char* field) {
            const QRegularExpression line(
                QStringLiteral("^%1:\\s*([0-9a-f]+)$").arg(QLatin1String(field)),
                QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = line.match(text);
            return match.hasMatch() ? match.captured(1).toULongLong(nullptr, 16) : 0;
        };
        const auto bit = [](int number) { return quint64{1} << (number - 1); };
        QVERIFY2(mask("SigIgn") & bit(signal), "the signal is no longer ignored");
        QVERIFY2(!(mask("SigCgt") & bit(signal)), "the signal is caught");
        QVERIFY2(mask("SigCgt") & bit(SIGTERM), "SIGTERM is not caught");
        QVERIFY2(run.signal(signal), "the program ended before the signal");
        QVERIFY2(run.signal(SIGTERM), "the ignored signal ended the program");
        const Ending ending = run.waitForEnd(3000);
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
    }

    // A main thread stuck outside any event loop cannot take a request up;
    // the second signal after the take-up time ends the process at once.
    void secondSignalEndsAStuckProgram()
    {
        ProgramWindow run = prepared(Seams, {"blocked"});
        run.start();
        QVERIFY(run.process().waitForReadyRead(5000));
        QVERIFY2(run.signal(SIGTERM), "the program ended before the signal");
        // The first request is kept, not acted on by the signal's default.
        QVERIFY(!run.process().waitForFinished(EndRequests::TakeUpMilliseconds + 200));
        QVERIFY2(run.signal(SIGTERM), "the program ended on the first signal");
        const Ending ending = run.waitForEnd(2000);
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
    }

    void reportFailingAtStartUpGivesOneLineAndZero()
    {
        ProgramWindow run = prepared(Seams, {"startup-report-fails"});
        run.start();
        const Ending ending = run.waitForEnd();
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
        QCOMPARE(ending.errorLines.size(), 1);
        QVERIFY2(ending.errorLines.first().startsWith("trelvane: The built-in picture"),
                 qPrintable(ending.errorLines.first()));
    }

    // ulimit -v from 100 MB up: every start ends by itself or on SIGTERM,
    // with 0, or with 1 and one line; never by a signal, never a hang.
    void memoryLimitScan()
    {
#if defined(TRELVANE_SANITIZED)
        QSKIP("AddressSanitizer maps its shadow memory at start, so an address-space limit "
              "ends a sanitized program before any of its own code runs");
#endif
        for (rlim_t megabytes = 100; megabytes <= 700; megabytes += 50) {
            ProgramWindow run = prepared(Program);
            run.limitAddressSpace(megabytes << 20);
            run.start();
            Ending ending = run.waitForEnd(2500);
            QString how = QStringLiteral("by itself");
            if (!ending.ended) {
                // One that ends just now, before the signal, ended by itself.
                how = run.signal(SIGTERM) ? QStringLiteral("on SIGTERM")
                                          : QStringLiteral("by itself, late");
                ending = run.waitForEnd(5000);
            }
            qInfo("ulimit -v %lu MB: %s, %s", static_cast<unsigned long>(megabytes),
                  qPrintable(how), qPrintable(ending.describe()));
            const bool clean = ending.ended && ending.normalExit
                && (ending.exitCode == 0
                    || (ending.exitCode == 1 && ending.errorLines.size() == 1));
            QVERIFY2(clean,
                     qPrintable(QStringLiteral("%1 MB: %2").arg(megabytes).arg(ending.describe())));
            if (megabytes << 20 >= StartChecks::LeastAddressSpaceBytes + (std::uint64_t{64} << 20))
                QVERIFY2(how == "on SIGTERM",
                         qPrintable(QStringLiteral("%1 MB did not start").arg(megabytes)));
        }
    }

    void eightBitDisplaySaysWhatIsNeeded()
    {
        display = std::make_unique<XvfbDisplay>(QSize(640, 480), 8);
        QVERIFY(display->isRunning());
        ProgramWindow run = prepared(Program);
        run.start();
        const Ending ending = run.waitForEnd();
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 1,
                 qPrintable(ending.describe()));
        QCOMPARE(ending.errorLines.size(), 1);
        QVERIFY2(ending.errorLines.first().contains("15 bits per pixel"),
                 qPrintable(ending.errorLines.first()));
    }

    void hugeResizeIsHeldToTheMaximumSize()
    {
        ProgramWindow run = prepared(Program);
        run.start();
        const QString window = run.findWindow("Trelvane");
        QVERIFY(!window.isEmpty());
        display->run("xdotool", {"windowsize", window, "32767", "32767"});
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QString info = QString::fromLatin1(display->run("xwininfo", {"-id", window}));
                return info.contains("Width: 2044") && info.contains("Height: 1490");
            },
            10000));
        if (!run.running())
            QFAIL(qPrintable(run.waitForEnd().describe()));
        const qint64 peak = peakResidentKilobytes(run.pid());
        QVERIFY2(peak > 0 && peak < 400 * 1024, qPrintable(QString::number(peak)));
        QVERIFY(!display->run(QStringLiteral(X11_CLOSE_WINDOW), {window}).isNull());
        const Ending ending = run.waitForEnd();
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
    }

    // An error on every tick at 10 ms brings a new report within a tick of
    // each OK; closing the main window under it still ends the program.
    void closingUnderAReportOnEveryTickEnds()
    {
        ProgramWindow run = prepared(Seams, {"error-every-tick"});
        run.start();
        const QString main = run.findWindow("Trelvane");
        QVERIFY(!main.isEmpty());
        QVERIFY(!run.findWindow("Trelvane-seams").isEmpty());
        QVERIFY(!display->run(QStringLiteral(X11_CLOSE_WINDOW), {main}).isNull());
        const Ending ending = run.waitForEnd(5000);
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
    }

    // Where no window can be shown, the one line names what failed.
    void failureLineNamesTheCause_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QStringList>("unset");
        QTest::addColumn<QString>("cause");
        QTest::newRow("eglfs without a runtime folder")
            << QStringList{"QT_QPA_PLATFORM=eglfs"} << QStringList{"XDG_RUNTIME_DIR"}
            << "Could not find DRM device!";
        QTest::newRow("every Qt debug category on, dead display")
            << QStringList{"QT_LOGGING_RULES=qt.*=true", "DISPLAY=:85"} << QStringList{}
            << "could not connect to display :85";
        QTest::newRow("wayland session, dead display")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:85"}
            << QStringList{"QT_QPA_PLATFORM"} << "could not connect to display :85";
        QTest::newRow("linuxfb without a frame buffer")
            << QStringList{"QT_QPA_PLATFORM=linuxfb"} << QStringList{} << "no screens available";
        QTest::newRow("warnings made fatal, dead display")
            << QStringList{"QT_FATAL_WARNINGS=1", "DISPLAY=:85",
                           "XDG_RUNTIME_DIR=" + runtimeDir.path()}
            << QStringList{} << "could not connect to display :85";
        QTest::newRow("unknown platform")
            << QStringList{"QT_QPA_PLATFORM=nonsense"} << QStringList{}
            << "Could not find the Qt platform plugin \"nonsense\"";
    }

    void failureLineNamesTheCause()
    {
        QFETCH(QStringList, set);
        QFETCH(QStringList, unset);
        QFETCH(QString, cause);
        QProcessEnvironment environment = display->environment();
        for (const QString& variable : set)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        for (const QString& variable : unset)
            environment.remove(variable);
        ProgramWindow run = prepared(Program, {}, environment);
        run.start();
        const Ending ending = run.waitForEnd();
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 1,
                 qPrintable(ending.describe()));
        QCOMPARE(ending.errorLines.size(), 1);
        QVERIFY2(ending.errorLines.first().startsWith("trelvane: cannot open a window: ")
                     && ending.errorLines.first().contains(cause),
                 qPrintable(ending.errorLines.first()));
    }

    // Where the program can run despite what it was started with, it runs,
    // and the request to end it (a signal, or another client destroying its
    // window) ends it with 0 within 3 s, also with the X server frozen.
    void runsAndEndsOnRequest_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("line"); // the one line it says, or empty
        QTest::newRow("standard streams closed at exec, Qt warning at start")
            << "closed-streams"
            << "SIGTERM" << QString();
        QTest::newRow("stack limit of 64 KB that may be raised") << "small-soft-stack"
                                                                 << "SIGTERM" << QString();
        QTest::newRow("font configuration without fonts")
            << "no-fonts"
            << "SIGTERM"
            << "trelvane: no fonts were found; the window's texts cannot be shown";
        QTest::newRow("X server frozen while idle, one SIGTERM")
            << "plain"
            << "freeze-then-SIGTERM" << QString();
        QTest::newRow("X server frozen while idle, a second SIGTERM after the take-up time")
            << "plain"
            << "freeze-then-two-SIGTERMs" << QString();
        QTest::newRow("window destroyed by another client") << "plain"
                                                            << "destroy-window" << QString();
    }

    void runsAndEndsOnRequest()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, line);
        QProcessEnvironment environment = display->environment();
        QString program = Program;
        QStringList arguments;
        QTemporaryDir fontFolder;
        if (start == "closed-streams") {
            environment.remove("XDG_RUNTIME_DIR");
            program = QStringLiteral("/bin/bash");
            arguments = QStringList{"-c", "exec \"$0\" <&- >&- 2>&-", Program};
        } else if (start == "no-fonts") {
            QFile config(fontFolder.filePath("fonts.conf"));
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                         + fontFolder.path().toUtf8() + "</cachedir></fontconfig>\n");
            config.close();
            environment.insert("FONTCONFIG_FILE", config.fileName());
        }
        ProgramWindow run = prepared(program, arguments, environment);
        if (start == "small-soft-stack")
            run.limit(RLIMIT_STACK, 64 << 10, RLIM_INFINITY);
        run.start();
        const QString window = run.findWindow("Trelvane");
        QVERIFY2(!window.isEmpty(), qPrintable(run.waitForEnd(0).describe()));
        std::unique_ptr<ServerFrozen> frozen;
        QElapsedTimer sinceRequest;
        if (end == "destroy-window") {
            sinceRequest.start();
            QVERIFY(!display->run("xdotool", {"windowclose", window}).isNull());
        } else {
            if (end.startsWith("freeze")) {
                const pid_t server = serverOf(*display);
                QVERIFY(server > 0);
                frozen = std::make_unique<ServerFrozen>(server);
            }
            sinceRequest.start();
            QVERIFY2(run.signal(SIGTERM), "the program ended before the signal");
            if (end == "freeze-then-two-SIGTERMs"
                && !run.process().waitForFinished(EndRequests::TakeUpMilliseconds + 100))
                QVERIFY2(run.signal(SIGTERM), "the program ended on the first signal");
        }
        const Ending ending = run.waitForEnd(3000 - int(sinceRequest.elapsed()));
        frozen.reset();
        QVERIFY2(endedWith(ending, 0), qPrintable(ending.describe()));
        QCOMPARE(programLines(ending), line.isEmpty() ? QStringList() : QStringList{line});
    }

    // Below a limit a start needs, one line names the limit that was
    // measured and the exit code is 1.
    void limitBelowWhatStartUpNeeds_data()
    {
        QTest::addColumn<int>("resource");
        QTest::addColumn<qulonglong>("soft");
        QTest::addColumn<qulonglong>("hard");
        QTest::addColumn<QString>("line"); // a pattern for the whole line
        // How many are left depends on what the test itself leaves open.
        QTest::newRow("10 descriptors")
            << int(RLIMIT_NOFILE) << qulonglong(10) << qulonglong(10)
            << "trelvane: cannot open a window: only \\d more files can be opened \\(ulimit "
               "-n\\); the window needs at least 12";
        QTest::newRow("stack of 64 KB that cannot be raised")
            << int(RLIMIT_STACK) << qulonglong(64 << 10) << qulonglong(64 << 10)
            << "trelvane: cannot open a window: the stack is limited to 64 KB; the window needs "
               "at least 256 KB";
        QTest::newRow("data of 48 MB")
            << int(RLIMIT_DATA) << (qulonglong(48) << 20) << (qulonglong(48) << 20)
            << "trelvane: cannot open a window: the data segment is limited to 48 MB; the "
               "window needs at least 192 MB";
        QTest::newRow("data of 96 MB")
            << int(RLIMIT_DATA) << (qulonglong(96) << 20) << (qulonglong(96) << 20)
            << "trelvane: cannot open a window: the data segment is limited to 96 MB; the "
               "window needs at least 192 MB";
    }

    void limitBelowWhatStartUpNeeds()
    {
        QFETCH(int, resource);
        QFETCH(qulonglong, soft);
        QFETCH(qulonglong, hard);
        QFETCH(QString, line);
#if defined(TRELVANE_SANITIZED)
        if (resource == RLIMIT_DATA)
            QSKIP("AddressSanitizer's own memory counts against a data limit and ends a "
                  "sanitized program before any of its own code runs");
#endif
        ProgramWindow run = prepared(Program);
        run.limit(resource, rlim_t(soft), rlim_t(hard));
        run.start();
        const Ending ending = run.waitForEnd(3000);
        QVERIFY2(endedWith(ending, 1), qPrintable(ending.describe()));
        QCOMPARE(ending.errorLines.size(), 1);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(line))
                     .match(ending.errorLines.first())
                     .hasMatch(),
                 qPrintable(ending.errorLines.first()));
    }

    // However the X connection ends, at the start-up report, idle or while
    // playing, the program's own one line says so and the exit code is 1.
    void xServerGoneGivesOneLine_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("line");
        QTest::newRow("start-up report open")
            << "startup-report"
            << "Trelvane-seams"
            << "trelvane: cannot open a window: the connection to the X server broke";
        QTest::newRow("idle") << "idle"
                              << "Trelvane"
                              << "trelvane: cannot go on: the connection to the X server broke";
        QTest::newRow("playing") << "playing"
                                 << "Trelvane"
                                 << "trelvane: cannot go on: the connection to the X server broke";
    }

    void xServerGoneGivesOneLine()
    {
        QFETCH(QString, state);
        QFETCH(QString, window);
        QFETCH(QString, line);
        ProgramWindow run = prepared(state == "idle" ? Program : Seams,
                                     state == "idle" ? QStringList() : QStringList{state});
        run.start();
        QVERIFY2(!run.findWindow(window).isEmpty(), "the window of this state did not appear");
        const pid_t server = serverOf(*display);
        QVERIFY(server > 0);
        ::kill(server, SIGKILL);
        const Ending ending = run.waitForEnd(3000);
        QVERIFY2(endedWith(ending, 1), qPrintable(ending.describe()));
        QCOMPARE(programLines(ending), QStringList{line});
    }

    // A standard error whose reader has gone neither kills the program by
    // SIGPIPE nor changes its exit code.
    void deadStandardErrorKeepsTheExitCode()
    {
        QProcessEnvironment environment = display->environment();
        environment.insert("DISPLAY", ":85");
        ProgramWindow run = prepared(Program, {}, environment);
        run.deadStandardError();
        run.start();
        const Ending ending = run.waitForEnd(3000);
        QVERIFY2(endedWith(ending, 1), qPrintable(ending.describe()));
    }

    // A failure once the window was shown is no success: exit code 1.
    void failureAfterTheWindowIsShownExitsWithOne()
    {
#if defined(TRELVANE_SANITIZED)
        QSKIP("AddressSanitizer's allocator cannot live under the address-space limit that "
              "makes the thread fail");
#endif
        ProgramWindow run = prepared(Seams, {"thread-fails"});
        run.start();
        const Ending ending = run.waitForEnd();
        QVERIFY2(endedWith(ending, 1), qPrintable(ending.describe()));
        QCOMPARE(programLines(ending).size(), 1);
        QVERIFY2(programLines(ending).first().startsWith(
                     "trelvane: cannot go on: the system cannot start a thread"),
                 qPrintable(ending.describe()));
    }

    // A crash is not silent: one line names it, and the process still ends by
    // the signal, for the system's crash reporting.
    void crashSaysSo()
    {
#if defined(TRELVANE_SANITIZED)
        QSKIP("AddressSanitizer takes a fault over and reports it itself");
#endif
        ProgramWindow run = prepared(Seams, {"crash"});
        run.start();
        const Ending ending = run.waitForEnd();
        QVERIFY2(ending.ended && !ending.normalExit, qPrintable(ending.describe()));
        QCOMPARE(run.process().exitCode(), SIGSEGV);
        QCOMPARE(programLines(ending), QStringList{"trelvane: crashed: segmentation fault"});
    }

    // With XDG_RUNTIME_DIR unset and a TMPDIR that names no folder, Qt's
    // runtime folder goes under the system's temporary folder, not to the
    // root of the file system.
    void runtimeFolderStaysOutOfTheRoot()
    {
        QProcessEnvironment environment = display->environment();
        environment.remove("XDG_RUNTIME_DIR");
        environment.insert("TMPDIR", "/nonexistent-temporary-folder");
        ProgramWindow run = prepared(Program, {}, environment);
        run.start();
        QVERIFY(!run.findWindow("Trelvane").isEmpty());
        QVERIFY2(run.signal(SIGTERM), "the program ended before the signal");
        const Ending ending = run.waitForEnd(3000);
        QVERIFY2(endedWith(ending, 0), qPrintable(ending.describe()));
        // The system's temporary folder, whatever the test's own TMPDIR says.
        QVERIFY2(ending.errorLines.join('\n').contains("'/tmp/runtime-"),
                 qPrintable(ending.errorLines.join(" | ")));
    }

    // With no session bus none is launched for the program, and nothing is
    // written under $HOME.
    void nothingLeftBehindWithoutASessionBus()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = display->environment();
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        environment.insert("HOME", home.path());
        const std::set<QString> before = dbusProcesses();
        ProgramWindow run = prepared(Program, {}, environment);
        run.start();
        const QString window = run.findWindow("Trelvane");
        QVERIFY(!window.isEmpty());
        QVERIFY(!display->run(QStringLiteral(X11_CLOSE_WINDOW), {window}).isNull());
        const Ending ending = run.waitForEnd();
        QCOMPARE(ending.exitCode, 0);
        std::set<QString> added;
        for (const QString& id : dbusProcesses())
            if (!before.count(id))
                added.insert(id);
        QVERIFY2(added.empty(), qPrintable(QStringList(added.begin(), added.end()).join(' ')));
        QCOMPARE(
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
};

QTEST_GUILESS_MAIN(TestWaysOut)
#include "tst_WaysOut.moc"
