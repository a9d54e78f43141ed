#include "platform/process/AddressSpaceLimit.h"
#include "platform/process/TerminationSignals.h"
#include "tests/support/XvfbDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <set>
#include <sys/resource.h>

// Every way the built program can end, from outside: signals in each state,
// memory limits, odd displays, huge windows, a report on every tick, a window
// system that cannot be reached, and what it leaves behind.
namespace {

const QString Program = QStringLiteral(TRELVANE_EXECUTABLE);
const QString Seams = QStringLiteral(TRELVANE_SEAMS);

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

class Run
{
public:
    Run(const XvfbDisplay& display, const QString& program, const QStringList& arguments = {},
        const QProcessEnvironment& environment = {})
        : m_display(display)
    {
        m_process.setProcessEnvironment(environment.isEmpty() ? display.environment()
                                                              : environment);
        m_process.setProgram(program);
        m_process.setArguments(arguments);
    }

    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    void limitAddressSpace(rlim_t bytes)
    {
        m_process.setChildProcessModifier([bytes] {
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }

    void start()
    {
        m_process.start();
        m_process.waitForStarted(5000);
    }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    void signal(int number) const { ::kill(pid_t(m_process.processId()), number); }

    // The first visible window with this exact title, or an empty string.
    QString window(const QString& title, int timeoutMs = 20000) const
    {
        const QByteArray found = m_display.run(
            QStringLiteral("xdotool"),
            {"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, timeoutMs);
        return QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    Ending waitForEnd(int timeoutMs = 10000)
    {
        Ending ending;
        ending.ended = m_process.waitForFinished(timeoutMs);
        if (!ending.ended)
            return ending;
        ending.normalExit = m_process.exitStatus() == QProcess::NormalExit;
        ending.exitCode = m_process.exitCode();
        ending.errorLines = QString::fromLocal8Bit(m_process.readAllStandardError())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return ending;
    }

    QProcess& process() { return m_process; }

private:
    const XvfbDisplay& m_display;
    QProcess m_process;
};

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

private slots:
    void init()
    {
        display = std::make_unique<XvfbDisplay>();
        QVERIFY2(display->isRunning(), "Xvfb did not start");
    }

    void cleanup() { display.reset(); }

    // Logging off, shutting down and Ctrl+C end the program with 0 in every
    // state, a report open at start-up or from a handler included.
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
        Run run(*display, state == "idle" ? Program : Seams,
                state == "idle" ? QStringList() : QStringList{state});
        run.start();
        QVERIFY2(!run.window(window).isEmpty(), "the window of this state did not appear");
        run.signal(signal);
        const Ending ending = run.waitForEnd(3000);
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
    }

    // A main thread stuck outside any event loop cannot take a request up;
    // the second signal after the take-up time ends the process at once.
    void secondSignalEndsAStuckProgram()
    {
        Run run(*display, Seams, {"blocked"});
        run.start();
        QVERIFY(run.process().waitForReadyRead(5000));
        run.signal(SIGTERM);
        // The first request is kept, not acted on by the signal's default.
        QVERIFY(!run.process().waitForFinished(TerminationSignals::TakeUpMilliseconds + 200));
        run.signal(SIGTERM);
        const Ending ending = run.waitForEnd(2000);
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 0,
                 qPrintable(ending.describe()));
    }

    void reportFailingAtStartUpGivesOneLineAndZero()
    {
        Run run(*display, Seams, {"startup-report-fails"});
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
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer maps its shadow memory at start, so an address-space limit "
              "ends a sanitized program before any of its own code runs");
#endif
        for (rlim_t megabytes = 100; megabytes <= 700; megabytes += 50) {
            Run run(*display, Program);
            run.limitAddressSpace(megabytes << 20);
            run.start();
            Ending ending = run.waitForEnd(2500);
            QString how = QStringLiteral("by itself");
            if (!ending.ended) {
                how = QStringLiteral("on SIGTERM");
                run.signal(SIGTERM);
                ending = run.waitForEnd(5000);
            }
            qInfo("ulimit -v %lu MB: %s, %s", static_cast<unsigned long>(megabytes),
                  qPrintable(how), qPrintable(ending.describe()));
            const bool clean = ending.ended && ending.normalExit
                && (ending.exitCode == 0
                    || (ending.exitCode == 1 && ending.errorLines.size() == 1));
            QVERIFY2(clean,
                     qPrintable(QStringLiteral("%1 MB: %2").arg(megabytes).arg(ending.describe())));
            if (megabytes << 20 >= AddressSpaceLimit::LeastBytes + (std::uint64_t{64} << 20))
                QVERIFY2(how == "on SIGTERM",
                         qPrintable(QStringLiteral("%1 MB did not start").arg(megabytes)));
        }
    }

    void eightBitDisplaySaysWhatIsNeeded()
    {
        display = std::make_unique<XvfbDisplay>(QSize(640, 480), 8);
        QVERIFY(display->isRunning());
        Run run(*display, Program);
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
        Run run(*display, Program);
        run.start();
        const QString window = run.window("Trelvane");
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
        Run run(*display, Seams, {"error-every-tick"});
        run.start();
        const QString main = run.window("Trelvane");
        QVERIFY(!main.isEmpty());
        QVERIFY(!run.window("Trelvane-seams").isEmpty());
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
        Run run(*display, Program, {}, environment);
        run.start();
        const Ending ending = run.waitForEnd();
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode == 1,
                 qPrintable(ending.describe()));
        QCOMPARE(ending.errorLines.size(), 1);
        QVERIFY2(ending.errorLines.first().startsWith("trelvane: cannot open a window: ")
                     && ending.errorLines.first().contains(cause),
                 qPrintable(ending.errorLines.first()));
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
        Run run(*display, Program, {}, environment);
        run.start();
        const QString window = run.window("Trelvane");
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
