// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PictureCompare.h"
#include "tests/support/ProgramWindow.h"
#include "tests/support/WindowLayout.h"
#include "tests/support/WindowTestMain.h"
#include "tests/support/XvfbDisplay.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <memory>
#include <optional>

// The built program in a real window on its own X display, driven and read
// the way a user sees it: clicks on the real buttons, pictures read off the
// screen.
namespace {

const WindowLayout& layout()
{
    return WindowLayout::measured();
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XvfbDisplay> display;
    ExpectedPictures expected;

    std::unique_ptr<ProgramWindow> start(const QStringList& arguments = {})
    {
        return std::make_unique<ProgramWindow>(
            *display, QStringList{QStringLiteral(TRELVANE_EXECUTABLE)} + arguments);
    }

    int frameOnShow(const QImage& shot, int path, int from = 0) const
    {
        return expected.frameOnShow(shot, path, from);
    }

    std::optional<QPoint> markerPosition(const QImage& shot) const
    {
        return expected.markerPosition(shot);
    }

    static QPoint trackEntry(int path, int frame)
    {
        return ExpectedPictures::trackEntry(path, frame);
    }

    // Closes the window as a window manager's close box does and waits for
    // the program to end: its exit code, or -1.
    int closeAndWaitForExit(ProgramWindow& program) const
    {
        if (display->run(QStringLiteral(X11_CLOSE_WINDOW), {program.window()}).isNull())
            return -1;
        return program.waitForExit();
    }

private slots:
    void initTestCase() { QVERIFY(layout().client.isValid()); }

    void init()
    {
        display = std::make_unique<XvfbDisplay>();
        QVERIFY2(display->isRunning(), "Xvfb did not start");
    }

    void cleanup() { display.reset(); }

    void windowOpensAndClosesWithExitCodeZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList();
        // Qt's own options are not passed on: the window still opens on X.
        QTest::newRow("arguments are ignored")
            << QStringList{"-platform", "offscreen", "--anything", "file.txt", "-style", "windows"};
    }

    void windowOpensAndClosesWithExitCodeZero()
    {
        QFETCH(QStringList, arguments);
        const auto program = start(arguments);
        QVERIFY2(!program->window().isEmpty(), "no window titled Trelvane appeared");
        QCOMPARE(program->size(), layout().client);
        // Closed once it has drawn itself, as a user would see it first.
        QVERIFY(QTest::qWaitFor([&] { return frameOnShow(program->screenshot(), 1) == 0; }, 10000));
        QCOMPARE(closeAndWaitForExit(*program), 0);
    }

    void playPauseStopAndPathThroughTheRealButtons()
    {
        const auto program = start();
        QVERIFY(!program->window().isEmpty());
        QImage shot;
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = program->screenshot();
                return !shot.isNull() && frameOnShow(shot, 1) == 0;
            },
            10000));
        QCOMPARE(markerPosition(shot), std::optional(trackEntry(1, 0)));

        program->click(layout().play);
        int frame = -1;
        // Frame and marker from one screenshot; the two pictures may be
        // flushed to the screen apart, so wait until they agree.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shot = program->screenshot();
                         frame = frameOnShow(shot, 1, 1);
                         return frame >= 2 && markerPosition(shot) == trackEntry(1, frame);
                     },
                     20000),
                 "playing did not advance frames and marker together");

        program->click(layout().pause);
        // Paused: the picture stays the same for longer than one 500 ms interval.
        QImage stable;
        QElapsedTimer stableFor;
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = program->screenshot();
                if (stable.isNull()
                    || firstDifference(stable.copy(layout().frame), shot.copy(layout().frame))) {
                    stable = shot;
                    stableFor.start();
                }
                return stableFor.elapsed() > 1200;
            },
            15000));
        frame = frameOnShow(shot, 1, 1);
        QVERIFY(frame >= 2);
        const QPoint pausedMarker = trackEntry(1, frame);
        QCOMPARE(markerPosition(shot), std::optional(pausedMarker));

        program->click(layout().stop);
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = program->screenshot();
                return frameOnShow(shot, 1) == 0;
            },
            10000));
        QCOMPARE(markerPosition(shot), std::optional(pausedMarker)); // Stop leaves the marker

        program->click(layout().pathItems[2]);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shot = program->screenshot();
                         return frameOnShow(shot, 3) == 0
                             && markerPosition(shot) == trackEntry(3, 0);
                     },
                     10000),
                 "choosing path 3 did not show its start");

        QCOMPARE(closeAndWaitForExit(*program), 0);
    }

    void closingWhilePlayingFastEndsAtOnce()
    {
        const auto program = start();
        QVERIFY(!program->window().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return frameOnShow(program->screenshot(), 1) == 0; }, 10000));
        program->click(layout().repeat); // Repeat, so that it plays on
        program->click(layout().play);
        program->click(layout().faster, 49);
        // At 10 ms a frame, path 1 wraps within a second: wait until it is far along.
        QVERIFY(
            QTest::qWaitFor([&] { return frameOnShow(program->screenshot(), 1, 1) >= 10; }, 20000));
        QCOMPARE(closeAndWaitForExit(*program), 0);
    }

    // Logging off or shutting down ends the program as closing does.
    void terminationSignalEndsWithExitCodeZero()
    {
        const auto program = start();
        QVERIFY(!program->window().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return frameOnShow(program->screenshot(), 1) == 0; }, 10000));
        program->process().terminate();
        QCOMPARE(program->waitForExit(), 0);
    }

    void withoutADisplayItSaysSoAndFails()
    {
        QProcess program;
        QProcessEnvironment environment = display->environment();
        environment.insert("DISPLAY", ":999");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TRELVANE_EXECUTABLE), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError())
                                      .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains("display"), qPrintable(lines.first()));
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestEndToEnd)
#include "tst_EndToEnd.moc"
