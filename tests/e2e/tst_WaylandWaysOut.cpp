// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WaylandFrameHoldingProxy.h"
#include "tests/support/WaylandProgram.h"
#include "tests/support/WaylandStallingProxy.h"
#include "tests/support/WestonCompositor.h"
#include "tests/support/WindowLayout.h"
#include "tests/support/XvfbDisplay.h"

#include <QStandardPaths>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>

// Every way out of the program on native Wayland ends it with exit code 0:
// closing while it plays at 10 ms a frame, again and again, and closing
// while an error report that comes back on every tick is open. Weston runs
// nested in Xvfb so that xdotool's keys and clicks reach the program
// through it.
namespace {

// Qt's own Wayland title bar (bradient): the close box's centre, from the
// client area's top-right corner.
constexpr QPoint CloseBoxFromRight{-12, -15};
const QString Title = QStringLiteral("Trelvane");

// The seams program, or another build's where TRELVANE_TEST_SEAMS names
// one: the rows that must fail on an earlier build are tried on it so.
QString seamsProgram()
{
    return qEnvironmentVariable("TRELVANE_TEST_SEAMS", QStringLiteral(TRELVANE_SEAMS));
}

const WindowLayout& layout()
{
    return WindowLayout::measured();
}

// Weston's output window on the Xvfb display, found by its class: its name
// is only in _NET_WM_NAME, which xdotool's search does not read.
QString westonOutput(const XvfbDisplay& display)
{
    QString window;
    const bool found = QTest::qWaitFor(
        [&] {
            window = QString::fromLatin1(
                         display.run(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--class"),
                                      QStringLiteral("^Weston Compositor$")}))
                         .section(QLatin1Char('\n'), 0, 0)
                         .trimmed();
            return !window.isEmpty();
        },
        20000);
    return found ? window : QString();
}

QImage rootShot(const XvfbDisplay& display)
{
    return QImage::fromData(display.run(QStringLiteral("import"),
                                        {QStringLiteral("-window"), QStringLiteral("root"),
                                         QStringLiteral("png:-")}),
                            "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// Whether `part` lies in `shot` with its top left corner at (x, y); both
// are RGB32.
bool liesAt(const QImage& shot, const QImage& part, int x, int y)
{
    const auto rowBytes = static_cast<std::size_t>(part.width()) * sizeof(QRgb);
    for (int row = 0; row < part.height(); ++row) {
        const auto* onScreen = reinterpret_cast<const QRgb*>(shot.constScanLine(y + row)) + x;
        if (std::memcmp(onScreen, part.constScanLine(row), rowBytes) != 0)
            return false;
    }
    return true;
}

// Where `part` lies in the Xvfb screen's picture, waiting until it shows.
// The search runs outside the event loop, where nothing reads the program's
// standard error (its protocol log, which fills a pipe within seconds), so it
// compares whole rows in place: a slow one (under AddressSanitizer a pass of
// the screen took three minutes) blocked the program in its writes past
// weston's 10 s ping, and weston then took the click meant for the close box
// as the start of a window move.
std::optional<QPoint> findOnScreen(const XvfbDisplay& display, const QImage& picture)
{
    const QImage part = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb corner = part.pixel(0, 0);
    std::optional<QPoint> found;
    const bool seen = QTest::qWaitFor(
        [&] {
            const QImage shot = rootShot(display);
            for (int y = 0; !shot.isNull() && y + part.height() <= shot.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
                for (int x = 0; x + part.width() <= shot.width(); ++x) {
                    if (line[x] == corner && liesAt(shot, part, x, y)) {
                        found = QPoint(x, y);
                        return true;
                    }
                }
            }
            return false;
        },
        30000);
    return seen ? found : std::nullopt;
}

bool xdotool(const XvfbDisplay& display, const QStringList& arguments)
{
    return !display.run(QStringLiteral("xdotool"), arguments).isNull();
}

// weston nested in Xvfb, its clients reaching it through a proxy that can
// hold frames' answers back: `environment` names the proxy's socket.
struct WestonBehindAProxy
{
    WestonBehindAProxy()
        : weston({QSize(1280, 1024), 1, false, display.name()}),
          output(westonOutput(display)),
          environment(weston.environment()),
          proxy(environment.value(QStringLiteral("XDG_RUNTIME_DIR")),
                environment.value(QStringLiteral("WAYLAND_DISPLAY")), socketName())
    {
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName());
    }

    // What did not start, or empty.
    QString failure() const
    {
        if (!display.isRunning())
            return QStringLiteral("Xvfb did not start");
        if (!weston.isRunning())
            return weston.log();
        if (output.isEmpty())
            return QStringLiteral("weston's output window did not appear");
        if (!proxy.isListening())
            return QStringLiteral("the frame-holding proxy does not listen");
        return {};
    }

    static QString socketName()
    {
        return QStringLiteral("trelvane-holding-%1").arg(QCoreApplication::applicationPid());
    }

    XvfbDisplay display;
    WestonCompositor weston;
    QString output;
    QProcessEnvironment environment;
    WaylandFrameHoldingProxy proxy;
};

// Presses `keys` once the program's toplevel titled `title` is its active
// window. The keys go to the X focus, which is first given to the
// compositor's output window `output` (when not empty) and left there:
// every new X focus makes the compositor take the keyboard from the program
// and give it back, and keys that come before Qt has taken that in are lost
// (under AddressSanitizer, with a report on every tick, each of the earlier
// tries to focus and press at once fell there). A compositor gives a new
// window the keyboard when it maps it; when another window of the program
// mapped later (a main window drawn after its report), that one has it, so
// `nudge`, the compositor's key for another window (weston's Super+Tab), is
// pressed until the window is active. False when it never is.
bool pressOn(const XvfbDisplay& display, const QString& output, WaylandProgram& program,
             const QString& title, const QString& keys, const QString& nudge = QString())
{
    if (!output.isEmpty()
        && !xdotool(display, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), output}))
        return false;
    for (int attempt = 0;; ++attempt) {
        if (QTest::qWaitFor([&] { return program.activeWindow() == title; }, 3000)) {
            if (keys.isEmpty())
                return true;
            const int before = program.keyPressesReceived();
            if (!xdotool(display, {QStringLiteral("key"), keys}))
                return false;
            // On a busy machine the keys now and then reach no client at
            // all: they are pressed again until the program is sent them.
            if (QTest::qWaitFor(
                    [&] {
                        program.activeWindow(); // reads the protocol so far
                        return program.keyPressesReceived() > before
                            || program.process().state() == QProcess::NotRunning;
                    },
                    3000))
                return true;
            if (attempt == 10)
                return false;
            if (!output.isEmpty())
                xdotool(display, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), output});
            continue;
        }
        if (attempt == 10 || nudge.isEmpty() || program.process().state() == QProcess::NotRunning)
            return false;
        xdotool(display, {QStringLiteral("key"), nudge});
    }
}

// Signals the program, only while it runs under a pid of its own: a pid of
// 0 would signal the test's whole process group.
bool signalProgram(WaylandProgram& program, int number)
{
    const qint64 pid = program.process().processId();
    return program.process().state() == QProcess::Running && pid > 0
        && ::kill(static_cast<pid_t>(pid), number) == 0;
}

// A compositor whose own title bars or whose timing only GNOME or KWin
// have, nested in Xvfb: its command line, or empty when it is not there.
// kwin_wayland carries a file capability (cap_sys_resource), which a
// container may refuse to exec ("Operation not permitted"); a copy of it in
// `folder`, which has none, runs anywhere.
QStringList nestedDesktop(const QString& name, const QString& socket, const QString& display,
                          const QTemporaryDir& folder)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        return {};
    if (name == QLatin1String("kwin_wayland")) {
        const QString copy = folder.filePath(name);
        if (!QFile::exists(copy) && !QFile::copy(found, copy))
            return {};
        return {copy,
                QStringLiteral("--x11-display"),
                display,
                QStringLiteral("--socket"),
                socket,
                QStringLiteral("--no-lockscreen"),
                QStringLiteral("--width"),
                QStringLiteral("1280"),
                QStringLiteral("--height"),
                QStringLiteral("1024")};
    }
    return {found, QStringLiteral("--nested"), QStringLiteral("--wayland"),
            QStringLiteral("--wayland-display=") + socket};
}

// A D-Bus bus of the test's own, for a desktop's compositor: KWin takes its
// shortcuts (Alt+F4) through it, and GNOME Shell stops at start without a
// system bus for logind, so this one stands in for both.
class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (m_daemon.waitForStarted(5000)
            && QTest::qWaitFor([&] { return m_daemon.canReadLine(); }, 10000))
            m_address = QString::fromLatin1(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return m_address; }

    // Whether GNOME Shell has answered that its overview, which holds the
    // keyboard (the shell starts in it), is hidden; when it is shown, it is
    // asked to hide it through its own property.
    bool overviewHidden()
    {
        auto property = [&](const QString& method, const QStringList& value) {
            QProcess gdbus;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
            gdbus.setProcessEnvironment(environment);
            gdbus.start(QStringLiteral("gdbus"),
                        QStringList{QStringLiteral("call"), QStringLiteral("--session"),
                                    QStringLiteral("--dest"), QStringLiteral("org.gnome.Shell"),
                                    QStringLiteral("--object-path"),
                                    QStringLiteral("/org/gnome/Shell"), QStringLiteral("--method"),
                                    QStringLiteral("org.freedesktop.DBus.Properties.") + method,
                                    QStringLiteral("org.gnome.Shell"),
                                    QStringLiteral("OverviewActive")}
                            + value);
            gdbus.waitForFinished(10000);
            return QString::fromLatin1(gdbus.readAllStandardOutput());
        };
        const QString answer = property(QStringLiteral("Get"), {});
        if (answer.contains(QLatin1String("true")))
            property(QStringLiteral("Set"), {QStringLiteral("<false>")});
        return answer.contains(QLatin1String("false"));
    }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace

class TestWaylandWaysOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QFAIL("weston is not installed: run scripts/setup.sh --tests");
        QVERIFY2(layout().client.isValid(), "the window's layout could not be measured");
    }

    // Ctrl+Q closes the window as its close box does; a tick that comes
    // after the window is hidden must not paint it, and the window goes
    // with no frame of it unanswered.
    void closingWhilePlaying()
    {
        XvfbDisplay display;
        QVERIFY(display.isRunning());
        WestonCompositor weston({QSize(1280, 1024), 1, false, display.name()});
        QVERIFY2(weston.isRunning(), qPrintable(weston.log()));
        const QString output = westonOutput(display);
        QVERIFY(!output.isEmpty());
        for (int round = 1; round <= 20; ++round) {
            WaylandProgram program(seamsProgram(), {QStringLiteral("playing")},
                                   weston.environment());
            QVERIFY(program.waitForToplevel(Title));
            QVERIFY(pressOn(display, output, program, Title, QStringLiteral("ctrl+q")));
            const QString how = QStringLiteral("round %1: %2").arg(round);
            QVERIFY2(program.waitForExit() == 0, qPrintable(how.arg(program.howItEnded())));
            QVERIFY2(!program.destroyedMidFrame(), qPrintable(how.arg(program.howItEnded())));
        }
    }

    // The compositor's close request comes while the window waits inside a
    // paint for the compositor to give a buffer back (Qt's shm backing store
    // reads the compositor's events there); the close is taken after the
    // paint, never inside it, where hiding the window took its surface from
    // under the paint and the program crashed. The proxy sends the close
    // only once the program has stalled so, every round. Under an error
    // report the close ends the program as the close box does.
    void closingInsideAPaint_data()
    {
        QTest::addColumn<QString>("seam");
        QTest::newRow("playing") << QStringLiteral("playing");
        QTest::newRow("under a report") << QStringLiteral("error-every-tick");
    }

    void closingInsideAPaint()
    {
        QFETCH(QString, seam);
        WestonCompositor weston({QSize(1280, 1024), 1, false, QString()});
        QVERIFY2(weston.isRunning(), qPrintable(weston.log()));
        QProcessEnvironment environment = weston.environment();
        const QString socket
            = QStringLiteral("trelvane-stalling-%1").arg(QCoreApplication::applicationPid());
        WaylandStallingProxy proxy(environment.value(QStringLiteral("XDG_RUNTIME_DIR")),
                                   environment.value(QStringLiteral("WAYLAND_DISPLAY")), socket);
        QVERIFY(proxy.isListening());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        for (int round = 1; round <= 5; ++round) {
            WaylandProgram program(seamsProgram(), {seam}, environment, false);
            QVERIFY2(QTest::qWaitFor([&] { return proxy.closesInStall() == round; }, 30000),
                     "the program never stalled for a buffer");
            QCOMPARE(program.waitForExit(), 0);
        }
    }

    void closingUnderAReport_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the main window's close box") << QStringLiteral("close box");
        QTest::newRow("Ctrl+Q on the report") << QStringLiteral("ctrl+q");
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM");
    }

    void closingUnderAReport()
    {
        QFETCH(QString, way);
        // Weston's X11 output follows the pointer only once the pointer has
        // entered its window, so the screen leaves room outside it to come
        // in from.
        const QSize outputSize(1280, 1024);
        const QPoint outsideTheOutput(outputSize.width() + 8, outputSize.height() + 8);
        XvfbDisplay display(outputSize + QSize(16, 16));
        QVERIFY(display.isRunning());
        WestonCompositor weston({outputSize, 1, false, display.name()});
        QVERIFY2(weston.isRunning(), qPrintable(weston.log()));
        const QString output = westonOutput(display);
        QVERIFY(!output.isEmpty());
        // The buttons as they look, from a window that stands still, to find
        // the playing one by; weston places each new window at random. They
        // do not change while the program plays, and the report does not
        // cover them.
        QImage buttons;
        if (way == QLatin1String("close box")) {
            WaylandProgram still(QStringLiteral(TRELVANE_EXECUTABLE), {}, weston.environment());
            QVERIFY(still.waitForToplevel(Title));
            const std::optional<QPoint> frame
                = findOnScreen(display, ExpectedPictures().frame(1, 0));
            QVERIFY2(frame, "the still window's frame display is nowhere on the screen");
            buttons = rootShot(display).copy(
                layout().buttons.translated(*frame - layout().frame.topLeft()));
            still.process().terminate();
            QCOMPARE(still.waitForExit(), 0);
        }
        WaylandProgram program(seamsProgram(), {QStringLiteral("error-every-tick")},
                               weston.environment());
        QVERIFY(program.waitForToplevel(QStringLiteral("trelvane-seams")));
        if (way == QLatin1String("close box")) {
            const std::optional<QPoint> found = findOnScreen(display, buttons);
            QVERIFY2(found, "the window's buttons are nowhere on the screen");
            const QPoint box = *found - layout().buttons.topLeft()
                + QPoint(layout().client.width(), 0) + CloseBoxFromRight;
            QVERIFY(xdotool(display,
                            {QStringLiteral("mousemove"), QString::number(outsideTheOutput.x()),
                             QString::number(outsideTheOutput.y()), QStringLiteral("mousemove"),
                             QString::number(box.x()), QString::number(box.y()),
                             QStringLiteral("click"), QStringLiteral("1")}));
        } else if (way == QLatin1String("ctrl+q")) {
            QVERIFY2(pressOn(display, output, program, QStringLiteral("trelvane-seams"),
                             QStringLiteral("ctrl+q"), QStringLiteral("super+Tab")),
                     "the report never became the active window");
        } else {
            QVERIFY2(signalProgram(program, SIGTERM), "the program does not run");
        }
        QVERIFY2(program.waitForExit() == 0, qPrintable(program.howItEnded()));
        QVERIFY2(!program.destroyedMidFrame(), qPrintable(program.howItEnded()));
    }

    // A second way out while a close waits for its window's last frame to be
    // answered joins that close, and an end by a signal or under a report
    // takes the same wait: the window is never destroyed with a frame
    // unanswered, where Qt 6.4 races its own frame thread. The proxy answers
    // every frame late (within Qt's own frame timeout, after which the
    // window stops counting as exposed), so the second way out comes
    // within the wait.
    void secondWayOutWithinTheWait_data()
    {
        QTest::addColumn<QString>("seam");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const QString playing = QStringLiteral("playing");
        const QString ctrlQ = QStringLiteral("ctrl+q");
        QTest::newRow("Ctrl+Q twice") << playing << ctrlQ << ctrlQ;
        QTest::newRow("the compositor's close, then Ctrl+Q")
            << playing << QStringLiteral("close") << ctrlQ;
        QTest::newRow("Ctrl+Q, then SIGTERM") << playing << ctrlQ << QStringLiteral("SIGTERM");
        QTest::newRow("SIGTERM under a report")
            << QStringLiteral("error-every-tick") << QStringLiteral("SIGTERM") << QString();
    }

    void secondWayOutWithinTheWait()
    {
        QFETCH(QString, seam);
        QFETCH(QString, first);
        QFETCH(QString, second);
        WestonBehindAProxy behind;
        QVERIFY2(behind.failure().isEmpty(), qPrintable(behind.failure()));
        const XvfbDisplay& display = behind.display;
        const QString& output = behind.output;
        WaylandFrameHoldingProxy& proxy = behind.proxy;
        QProcessEnvironment environment = behind.environment;
        const bool underAReport = seam == QLatin1String("error-every-tick");
        const QString title = underAReport ? QStringLiteral("trelvane-seams") : Title;
        int roundsHidden = 0;
        for (int round = 1; round <= 5; ++round) {
            WaylandProgram program(seamsProgram(), {seam}, environment);
            QVERIFY(program.waitForToplevel(title));
            if (!underAReport)
                QVERIFY(pressOn(display, output, program, title, QString()));
            proxy.holdFrameAnswers(std::chrono::milliseconds(50));
            const int held = proxy.framesHeld();
            QVERIFY(QTest::qWaitFor([&] { return proxy.framesHeld() > held; }, 10000));
            auto take = [&](const QString& way) {
                if (way == QLatin1String("SIGTERM"))
                    return signalProgram(program, SIGTERM);
                if (way == QLatin1String("close")) {
                    proxy.closeNow();
                    return true;
                }
                return xdotool(display, {QStringLiteral("key"), way});
            };
            QVERIFY(take(first));
            if (!second.isEmpty())
                QVERIFY(take(second));
            const QString how = QStringLiteral("round %1: ").arg(round);
            QVERIFY2(program.waitForExit() == 0, qPrintable(how + program.howItEnded()));
            QVERIFY2(!program.destroyedMidFrame(), qPrintable(how + program.howItEnded()));
            // Hidden once the answer came; or, where a busy machine's
            // compositor answered after the wait, ended at the wait's end
            // with the window left, which is never hidden before the answer.
            if (program.toplevelsDestroyed() > 0)
                ++roundsHidden;
            proxy.holdFrameAnswers(std::chrono::milliseconds(0));
        }
        // A close that ended the process at once, without waiting for the
        // answer, would pass every round: the hide must be seen.
        QVERIFY2(roundsHidden > 0, "no round hid the window: each ended at the wait's end");
    }

    // Qt 6.4.2's frame thread destroys an answered frame's callback while
    // the main thread may be hiding its window, which then crashes
    // (SIGSEGV in QWaylandWindow::handleFrameCallback, or libwayland's
    // refcount assertion). The preloaded library makes that thread sleep
    // just before the destroy, and the proxy holds the last frame's answer
    // until just before the close's wait for it would give up: the main
    // window is asked to close right behind a frame while it plays, and the
    // report's OK is pressed while its frame is on its way. Each round ends
    // with 0, and no window goes with its frame unanswered.
    void hideRacingTheFrameThread_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the compositor's close behind a frame") << QStringLiteral("close");
        QTest::newRow("OK on the report") << QStringLiteral("report");
    }

    void hideRacingTheFrameThread()
    {
        QFETCH(QString, way);
        const bool report = way == QLatin1String("report");
        QVERIFY2(QFile::exists(QStringLiteral(FRAME_THREAD_DELAY)),
                 "the frame thread's delay is not built");
        WestonBehindAProxy behind;
        QVERIFY2(behind.failure().isEmpty(), qPrintable(behind.failure()));
        const XvfbDisplay& display = behind.display;
        const QString& output = behind.output;
        WaylandFrameHoldingProxy& proxy = behind.proxy;
        QProcessEnvironment environment = behind.environment;
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FRAME_THREAD_DELAY));
#if defined(TRELVANE_SANITIZED)
        // The preloaded library comes before AddressSanitizer's runtime.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS"))
                               + QStringLiteral(":verify_asan_link_order=0"));
#endif
        // Just under the 250 ms the program waits for a frame's answer.
        constexpr std::chrono::milliseconds hold(235);
        const QString title = report ? QStringLiteral("trelvane-seams") : Title;
        for (int round = 1; round <= 5; ++round) {
            const QString how = QStringLiteral("round %1: ").arg(round);
            WaylandProgram program(
                seamsProgram(),
                {report ? QStringLiteral("error-every-tick") : QStringLiteral("playing")},
                environment);
            QVERIFY(program.waitForToplevel(title));
            if (report) {
                QVERIFY2(pressOn(display, output, program, title, QString(),
                                 QStringLiteral("super+Tab")),
                         "the report never became the active window");
                // OK has the focus: held down, it is drawn pressed, a frame
                // whose answer is held, and let go within that hold.
                proxy.holdFrameAnswers(hold);
                QVERIFY(xdotool(display,
                                {QStringLiteral("keydown"), QStringLiteral("space"),
                                 QStringLiteral("sleep"), QStringLiteral("0.1"),
                                 QStringLiteral("keyup"), QStringLiteral("space")}));
                QVERIFY2(QTest::qWaitFor([&] { return program.toplevelsDestroyed() > 0; }, 10000),
                         qPrintable(how + program.howItEnded()));
                proxy.holdFrameAnswers(std::chrono::milliseconds(0));
                // The report comes back on the next tick; the program then
                // ends as a termination ends it.
                QVERIFY2(signalProgram(program, SIGTERM), qPrintable(how + program.howItEnded()));
            } else {
                const int closes = proxy.closesSent();
                proxy.closeBehindNextFrame(hold);
                QVERIFY2(QTest::qWaitFor([&] { return proxy.closesSent() > closes; }, 10000),
                         "the program asked for no frame");
            }
            QVERIFY2(program.waitForExit() == 0, qPrintable(how + program.howItEnded()));
            QVERIFY2(!program.destroyedMidFrame(), qPrintable(how + program.howItEnded()));
        }
    }

    // Where only GNOME's or KWin's compositor shows a fault: a hundred closes
    // while playing at 10 ms by the compositor's own close (Alt+F4), each
    // ending with 0, on whichever is installed.
    void closingWhilePlayingOnGnomeOrKwin_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::newRow("KWin") << QStringLiteral("kwin_wayland");
        QTest::newRow("GNOME Shell") << QStringLiteral("gnome-shell");
    }

    // Asked for with TRELVANE_TEST_DESKTOPS=1 (scripts/setup.sh --desktops
    // installs them): on a loaded machine GNOME Shell's row still ends about
    // one program in a few hundred with a crash in Qt's Wayland client while
    // the window is torn down, and its start sometimes shows no window.
    void closingWhilePlayingOnGnomeOrKwin()
    {
        QFETCH(QString, desktop);
        if (qEnvironmentVariableIntValue("TRELVANE_TEST_DESKTOPS") != 1)
            QSKIP("GNOME Shell and KWin are tried where TRELVANE_TEST_DESKTOPS=1 is set");
        XvfbDisplay display;
        QVERIFY(display.isRunning());
        QTemporaryDir runtime;
        const QString socket
            = QStringLiteral("trelvane-desktop-%1").arg(QCoreApplication::applicationPid());
        const QStringList command = nestedDesktop(desktop, socket, display.name(), runtime);
        if (command.isEmpty())
            QSKIP("that desktop's compositor is not installed");
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "no D-Bus daemon for the compositor");
        QProcess compositor;
        QProcessEnvironment environment = display.environment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
        compositor.setProcessEnvironment(environment);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        compositor.start(command.first(), command.mid(1));
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return compositor.state() == QProcess::Running
                             && QFile::exists(runtime.filePath(socket));
                     },
                     60000),
                 compositor.readAll().right(2000).constData());
        QProcessEnvironment client = environment;
        client.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        client.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        client.remove(QStringLiteral("DISPLAY"));
        if (desktop == QLatin1String("gnome-shell")) {
            // GNOME Shell starts in its overview, which takes the keys
            // whichever window has the keyboard, and a window mapped in it
            // is not given the keyboard when it is left: it is left with a
            // first window, before the closes.
            WaylandProgram first(QStringLiteral(TRELVANE_EXECUTABLE), {}, client);
            QVERIFY(first.waitForToplevel(Title));
            QVERIFY(QTest::qWaitFor([&] { return bus.overviewHidden(); }, 20000));
            first.process().terminate();
            QCOMPARE(first.waitForExit(), 0);
        }
        for (int round = 1; round <= 100; ++round) {
            WaylandProgram program(seamsProgram(), {QStringLiteral("playing")}, client);
            QVERIFY(program.waitForToplevel(Title));
            if (desktop == QLatin1String("gnome-shell"))
                QVERIFY(bus.overviewHidden());
            QVERIFY2(pressOn(display, QString(), program, Title, QStringLiteral("alt+F4")),
                     qPrintable(QStringLiteral("round %1: the window never became the active "
                                               "window")
                                    .arg(round)));
            const int code = program.waitForExit();
            const QString how = QStringLiteral("round %1: %2").arg(round);
            QVERIFY2(code == 0, qPrintable(how.arg(program.howItEnded())));
            QVERIFY2(!program.destroyedMidFrame(), qPrintable(how.arg(program.howItEnded())));
        }
        compositor.terminate();
        if (!compositor.waitForFinished(10000))
            compositor.kill();
        compositor.waitForFinished(5000);
    }
};

QTEST_MAIN(TestWaylandWaysOut)
#include "tst_WaylandWaysOut.moc"
