// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PictureCompare.h"
#include "tests/support/ProgramWindow.h"
#include "tests/support/WindowLayout.h"
#include "tests/support/WindowTestMain.h"
#include "tests/support/WinePrefix.h"
#include "tests/support/XvfbDisplay.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>

// The built program in a real window on an X display of its own, driven and
// read from outside as a user does: the pictures read off the screen pixel
// for pixel at the places the window's definition gives, the buttons clicked
// and the keys typed through the X server, and the ways out, each ending
// with exit code 0. Every case is a table whose first column is the
// launcher: the Linux executable, or Trelvane.exe under Wine, so that a case
// written once runs on both.
//
// Built as tst_EndToEnd, it runs the Linux executable. Built as
// tst_ExeUnderWine (a program of the build machine that the Windows build's
// tests run), it runs under Wine what the environment names:
//   TRELVANE_WINDOWS_EXE    Trelvane.exe
//   TRELVANE_WINDOWS_SEAMS  trelvane-seams.exe, the program put into states
//                           that cannot be reached from outside
//   TRELVANE_WINE_PREFIX    the Wine prefix the run's fixture made
namespace {

const WindowLayout& layout()
{
    return WindowLayout::measured();
}

QString fromEnvironment(const char* name)
{
    return qEnvironmentVariable(name);
}

const QString Linux = QStringLiteral("Linux");
const QString Wine = QStringLiteral("Wine");

// The launchers of this build.
QStringList launchers()
{
#if defined(TRELVANE_EXECUTABLE)
    return {Linux};
#else
    return {Wine};
#endif
}

// A shot whose frame display holds still for longer than `stillMs`, the
// frame on show then, or -1.
int stillFrame(const ProgramWindow& program, const ExpectedPictures& expected, int path,
               QImage& shot, int stillMs = 1200)
{
    QImage still;
    QElapsedTimer stillFor;
    const bool held = QTest::qWaitFor(
        [&] {
            shot = program.screenshot();
            if (still.isNull()
                || firstDifference(still.copy(layout().frame), shot.copy(layout().frame))) {
                still = shot;
                stillFor.start();
            }
            return stillFor.elapsed() > stillMs;
        },
        20000);
    return held ? expected.frameOnShow(shot, path) : -1;
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    QString exe = fromEnvironment("TRELVANE_WINDOWS_EXE");
    QString seams = fromEnvironment("TRELVANE_WINDOWS_SEAMS");
    WinePrefix prefix;
    std::unique_ptr<XvfbDisplay> display;
    ExpectedPictures expected;

    // The command that `launcher` starts the program with; `seamed`, the
    // seams program, which only the Windows build's tests are given.
    QStringList command(const QString& launcher, bool seamed = false) const
    {
        if (launcher == Wine)
            return {QStringLiteral("wine"), seamed ? seams : exe};
#if defined(TRELVANE_EXECUTABLE)
        if (!seamed)
            return {QStringLiteral(TRELVANE_EXECUTABLE)};
#endif
        return {};
    }

    // The program started by `launcher`, with `arguments`; `seamed` starts
    // the seams program instead, put into the state its arguments name.
    std::unique_ptr<ProgramWindow> start(const QString& launcher, const QStringList& arguments = {},
                                         bool seamed = false, bool waitForMainWindow = true)
    {
        const QStringList program = command(launcher, seamed);
        if (program.isEmpty())
            return nullptr;
        // The first start on a new display also starts Wine's server and
        // its desktop, which a busy machine takes its time over.
        return std::make_unique<ProgramWindow>(
            *display, program + arguments,
            launcher == Wine ? prefix.environment() : QProcessEnvironment(), waitForMainWindow,
            launcher == Wine ? 60000 : ProgramWindow::WindowTimeoutMs);
    }

    // Started, its window there and frame 0 drawn, as a user sees it first.
    std::unique_ptr<ProgramWindow> started(const QString& launcher,
                                           const QStringList& arguments = {})
    {
        auto program = start(launcher, arguments);
        if (program && !program->window().isEmpty()
            && QTest::qWaitFor([&] { return expected.frameOnShow(program->screenshot(), 1) == 0; },
                               15000))
            return program;
        if (program)
            qWarning("no window titled Trelvane showed frame 0: %s", qPrintable(program->state()));
        return nullptr;
    }

    // The close box of `window`, as the window manager's close box asks.
    bool closeBox(const QString& window) const
    {
        return !display->run(QStringLiteral(X11_CLOSE_WINDOW), {window}).isNull();
    }

    // Repeat on, 10 ms a frame, Play: path 1 plays on, far along within a
    // second.
    bool playFast(const ProgramWindow& program) const
    {
        program.click(layout().repeat);
        program.click(layout().faster, 49);
        program.click(layout().play);
        return QTest::qWaitFor(
            [&] { return expected.frameOnShow(program.screenshot(), 1, 1) >= 10; }, 20000);
    }

    static void launcherColumn()
    {
        QTest::addColumn<QString>("launcher");
    }

    static void launcherRows()
    {
        launcherColumn();
        for (const QString& launcher : launchers())
            QTest::newRow(qPrintable(launcher)) << launcher;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(layout().client.isValid(), "the window's layout could not be measured");
        QVERIFY2(layout().tabsToPlay >= 0, "Tab never reaches Play");
        if (launchers().contains(Wine)) {
            QVERIFY2(QFile::exists(exe), "TRELVANE_WINDOWS_EXE names no file");
            QVERIFY2(QFile::exists(seams), "TRELVANE_WINDOWS_SEAMS names no file");
            const QString fixture = fromEnvironment("TRELVANE_WINE_PREFIX");
            QVERIFY2(QFile::exists(fixture + "/system.reg"),
                     "TRELVANE_WINE_PREFIX is no Wine prefix");
            QVERIFY(prefix.copyFrom(fixture));
        }
    }

    void init()
    {
        display = std::make_unique<XvfbDisplay>();
        QVERIFY2(display->isRunning(), "Xvfb did not start");
    }

    void cleanup()
    {
        prefix.endServer(*display);
        display.reset();
    }

    // The client area, and both pictures where the window's definition puts
    // them, pixel for pixel: frame 0 of path 1, the path picture under the
    // marker at path 1's start. Arguments change nothing: Qt's own options
    // are not passed on, and the window still opens on X.
    void windowAndPictures_data()
    {
        launcherColumn();
        QTest::addColumn<QStringList>("arguments");
        for (const QString& launcher : launchers())
            QTest::addRow("%s, no arguments", qPrintable(launcher)) << launcher << QStringList();
        if (launchers().contains(Linux))
            QTest::newRow("Linux, arguments are ignored")
                << Linux << QStringList{"-platform", "offscreen", "--anything",
                                        "file.txt",  "-style",    "windows"};
    }

    void windowAndPictures()
    {
        QFETCH(QString, launcher);
        QFETCH(QStringList, arguments);
        auto program = start(launcher, arguments);
        QVERIFY(program);
        QVERIFY2(!program->window().isEmpty(),
                 qPrintable("no window titled Trelvane appeared: " + program->state()));
        QCOMPARE(program->size(), layout().client);
        QImage shot;
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = program->screenshot();
                return !shot.isNull() && expected.frameOnShow(shot, 1) == 0;
            },
            15000));
        const QPoint start = ExpectedPictures::trackEntry(1, 0);
        QCOMPARE(expected.markerPosition(shot), std::optional(start));
        const std::optional<QString> difference = expected.pathPictureDifference(shot, start);
        QVERIFY2(!difference, qPrintable("path picture: " + difference.value_or(QString())));
        QVERIFY(closeBox(program->window()));
        QCOMPARE(program->waitForExit(), 0);
    }

    // Play, Pause, Stop, a path, Repeat and "+" clicked with the pointer;
    // frames and marker read off the screen.
    void playbackByThePointer_data()
    {
        launcherRows();
    }

    void playbackByThePointer()
    {
        QFETCH(QString, launcher);
        auto program = started(launcher);
        QVERIFY2(program, "the window did not show frame 0");

        QImage shot;
        program->click(layout().play);
        int frame = -1;
        // The two pictures may be flushed to the screen apart: wait until
        // one shot shows them agree.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shot = program->screenshot();
                         frame = expected.frameOnShow(shot, 1, 1);
                         return frame >= 2
                             && expected.markerPosition(shot)
                             == ExpectedPictures::trackEntry(1, frame);
                     },
                     20000),
                 "playing did not advance frame and marker together");

        program->click(layout().pause);
        // Paused: the picture stays the same for longer than one 500 ms interval.
        frame = stillFrame(*program, expected, 1, shot);
        QVERIFY2(frame >= 2, "Pause did not hold a frame of path 1 past the first");
        const QPoint paused = ExpectedPictures::trackEntry(1, frame);
        QCOMPARE(expected.markerPosition(shot), std::optional(paused));

        program->click(layout().stop);
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = program->screenshot();
                return expected.frameOnShow(shot, 1) == 0;
            },
            10000));
        QCOMPARE(expected.markerPosition(shot), std::optional(paused)); // Stop leaves the marker

        program->click(layout().pathItems[2]);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shot = program->screenshot();
                         return expected.frameOnShow(shot, 3) == 0
                             && expected.markerPosition(shot) == ExpectedPictures::trackEntry(3, 0);
                     },
                     10000),
                 "choosing path 3 did not show its start");

        // With Repeat, at 10 ms a frame, path 3 plays on past its end.
        program->click(layout().repeat);
        program->click(layout().faster, 49);
        program->click(layout().play);
        int last = 0;
        bool wrapped = false;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const int now = expected.frameOnShow(program->screenshot(), 3);
                         if (now < 0)
                             return false;
                         const bool past = wrapped && now > 0 && now < last;
                         wrapped |= now < last;
                         last = now;
                         return past;
                     },
                     30000),
                 "with Repeat, path 3 did not play on past its end twice");
        // Without it, the next end stops at the first frame.
        program->click(layout().repeat);
        QCOMPARE(stillFrame(*program, expected, 3, shot), 0);

        QVERIFY(closeBox(program->window()));
        QCOMPARE(program->waitForExit(), 0);
    }

    // Tab to Play, Return plays it; Ctrl+Q ends the program.
    void playbackByTheKeyboard_data()
    {
        launcherRows();
    }

    void playbackByTheKeyboard()
    {
        QFETCH(QString, launcher);
        auto program = started(launcher);
        QVERIFY2(program, "the window did not show frame 0");
        const QString tabs = QStringLiteral("Tab ").repeated(layout().tabsToPlay);
        QVERIFY(program->type(tabs + QStringLiteral("Return")));
        QVERIFY2(QTest::qWaitFor(
                     [&] { return expected.frameOnShow(program->screenshot(), 1, 1) >= 2; }, 20000),
                 "Tab and Return did not start playing");
        QVERIFY(program->type(QStringLiteral("ctrl+q")));
        QCOMPARE(program->waitForExit(), 0);
    }

    // Every way out ends with 0: on Linux the close box idle and while
    // playing fast, and SIGTERM, as logging off sends it (the seams tests
    // have the rest); under Wine every way a Windows desktop has, idle,
    // playing and under an open report.
    void waysOut_data()
    {
        launcherColumn();
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("state");
        if (launchers().contains(Linux)) {
            for (const QString state : {"idle", "playing"})
                QTest::addRow("Linux, close box, %s", qPrintable(state))
                    << Linux << "close box" << state;
            QTest::newRow("Linux, SIGTERM, idle") << Linux << "SIGTERM"
                                                  << "idle";
        }
        if (launchers().contains(Wine)) {
            const QStringList ways{"close box", "Alt+F4", "Ctrl+Q", "taskkill", "end of session"};
            const QStringList states{"idle", "playing", "startup-report", "handler-report"};
            for (const QString& way : ways)
                for (const QString& state : states)
                    QTest::addRow("Wine, %s, %s", qPrintable(way), qPrintable(state))
                        << Wine << way << state;
        }
    }

    void waysOut()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, way);
        QFETCH(QString, state);
        const bool seamed = state.endsWith(QLatin1String("report"));
        auto program
            = seamed ? start(launcher, {state}, true, state != "startup-report") : start(launcher);
        QVERIFY(program);
        // The report's title is the executable's.
        const QString report = seamed ? program->findWindow(QStringLiteral("Trelvane-seams")) : "";
        QVERIFY2(!seamed || !report.isEmpty(), "the report did not appear");
        QVERIFY2(state == "startup-report" || !program->window().isEmpty(),
                 qPrintable("the main window did not appear: " + program->state()));
        if (state == "playing")
            QVERIFY2(playFast(*program), "Repeat, \"+\" and Play did not play path 1 fast");
        // The window a user would act on: the report where one is open.
        const QString front = seamed ? report : program->window();
        if (way == "close box") {
            QVERIFY(closeBox(front));
            // Windows ignores the close box of a window that a modal box
            // disables, so a user closes the report first, then the window.
            if (state == "handler-report") {
                QVERIFY2(
                    QTest::qWaitFor([&] { return !program->isShown("Trelvane-seams"); }, 10000),
                    "the report's close box did not close it");
                QVERIFY(closeBox(program->window()));
            }
        } else if (way == "Alt+F4" || way == "Ctrl+Q") {
            const QString keys = way == "Alt+F4" ? "alt+F4" : "ctrl+q";
            QVERIFY(program->type(keys, front));
            // Alt+F4 on a report closes the report, the window stays: a
            // second one, on the window, ends the program.
            if (way == "Alt+F4" && state == "handler-report") {
                QVERIFY2(
                    QTest::qWaitFor([&] { return !program->isShown("Trelvane-seams"); }, 10000),
                    "Alt+F4 did not close the report");
                QVERIFY(program->type(keys, program->window()));
            }
        } else if (way == "SIGTERM") {
            QVERIFY2(program->signal(SIGTERM), "the program ended before the signal");
        } else if (way == "taskkill") {
            const QString image = QFileInfo(seamed ? seams : exe).fileName();
            QVERIFY(prefix.run(*display, {"wine", "taskkill", "/im", image}));
        } else {
            QVERIFY(prefix.run(*display, {"wineboot", "--end-session"}));
        }
        QCOMPARE(program->waitForExit(), 0);
        // The window under the report was closed, not lost with the
        // process: the seams program says so.
        if (state == "handler-report")
            QVERIFY2(program->process().readAllStandardOutput().contains("window hidden"),
                     "the program ended without its close");
    }

    // Without a display the program says so in one line and fails; the
    // Windows start's box for a display it refuses is the case below.
    void withoutADisplayItSaysSoAndFails_data()
    {
        if (!launchers().contains(Linux))
            QSKIP("a Windows start that fails shows a box: the case below");
        launcherColumn();
        QTest::newRow("Linux") << Linux;
    }

    void withoutADisplayItSaysSoAndFails()
    {
        QFETCH(QString, launcher);
        QProcessEnvironment environment = display->environment();
        environment.insert("DISPLAY", ":999");
        ProgramWindow program(*display, command(launcher), ProgramWindow::NotStarted{environment});
        QVERIFY(program.start());
        const Ending ending = program.waitForEnd(20000);
        QVERIFY2(ending.ended && ending.normalExit && ending.exitCode != 0,
                 qPrintable(ending.describe()));
        QCOMPARE(ending.errorLines.size(), 1);
        QVERIFY2(ending.errorLines.first().contains("display"),
                 qPrintable(ending.errorLines.first()));
    }

    // The whole factor that the DPI set in Windows asks for, where the
    // window fits the screen at it; the frame display nearest-neighbour and
    // the marker pixel-exact at that factor.
    void scaledByTheDpiSetting_data()
    {
        launcherColumn();
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("factor");
        if (!launchers().contains(Wine))
            QSKIP("set in Windows' registry: the Linux scale rules are tst_ScaledScreen's");
        QTest::newRow("Wine, 96 dpi") << Wine << 96 << QSize(1280, 1024) << 1;
        QTest::newRow("Wine, 120 dpi: 1.25 rounds down") << Wine << 120 << QSize(2560, 1600) << 1;
        QTest::newRow("Wine, 144 dpi: 1.5 rounds up") << Wine << 144 << QSize(2560, 1600) << 2;
        QTest::newRow("Wine, 144 dpi: 2 does not fit 2560x1440")
            << Wine << 144 << QSize(2560, 1440) << 1;
        QTest::newRow("Wine, 192 dpi") << Wine << 192 << QSize(2560, 1600) << 2;
    }

    void scaledByTheDpiSetting()
    {
        QFETCH(QString, launcher);
        QFETCH(int, dpi);
        QFETCH(QSize, screen);
        QFETCH(int, factor);
        prefix.endServer(*display);
        display = std::make_unique<XvfbDisplay>(screen);
        QVERIFY(display->isRunning());
        QVERIFY(prefix.setLogPixels(*display, dpi));
        // The program starts a server of its own that reads the new
        // setting, as at a user's log-on, not the one `wine reg` leaves.
        prefix.endServer(*display);
        auto program = start(launcher);
        QVERIFY(program);
        QVERIFY2(!program->window().isEmpty(),
                 qPrintable("no window titled Trelvane appeared: " + program->state()));
        QCOMPARE(program->size(), layout().client * factor);
        const ExpectedPictures atFactor(factor);
        QImage shot;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shot = program->screenshot();
                         return atFactor.frameOnShow(shot, 1) == 0;
                     },
                     15000),
                 "the frame display does not show frame 0 stretched by the nearest rule");
        QCOMPARE(atFactor.markerPosition(shot), std::optional(ExpectedPictures::trackEntry(1, 0)));
        QVERIFY(closeBox(program->window()));
        QCOMPARE(program->waitForExit(), 0);
        QVERIFY(prefix.setLogPixels(*display, 96));
    }

    // Where no window can be made, the cause is shown in a message box under
    // the application's title (a program without a console has no standard
    // error that anyone reads), and the exit code is 1 once it is read.
    void startFailureIsShownInAMessageBox_data()
    {
        if (!launchers().contains(Wine))
            QSKIP("Windows' message box: the Linux start's one line is the case above");
        launcherColumn();
        QTest::newRow("Wine") << Wine;
    }

    void startFailureIsShownInAMessageBox()
    {
        QFETCH(QString, launcher);
        prefix.endServer(*display);
        // 256 colours: fewer than the window needs, so start-up refuses.
        display = std::make_unique<XvfbDisplay>(QSize(1280, 1024), 8);
        QVERIFY(display->isRunning());
        auto program = start(launcher, {}, false, false);
        QVERIFY(program);
        const QString box = program->findWindow(QStringLiteral("Trelvane"));
        QVERIFY2(!box.isEmpty(), "no box titled Trelvane appeared");
        QVERIFY2(program->size(box).width() < layout().client.width(),
                 "the window opened instead of the box");
        QCOMPARE(program->process().state(), QProcess::Running); // waiting to be read
        QVERIFY(program->type(QStringLiteral("Return"), box));
        QCOMPARE(program->waitForExit(), 1);
        const QString line = QString::fromLocal8Bit(program->process().readAllStandardError());
        QVERIFY2(
            line.contains("trelvane: cannot open a window: the display has fewer than 15 bits"),
            qPrintable(line));
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestEndToEnd)
#include "tst_EndToEnd.moc"
