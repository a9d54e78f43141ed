// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/AssetNames.h"
#include "core/PointTrack.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "tests/support/NearestStretch.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/WindowTestMain.h"
#include "tests/support/XvfbDisplay.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <map>
#include <memory>
#include <optional>

// The built program in a real window on its own X display, driven and read
// the way a user sees it: clicks on the real buttons, pictures read off the
// screen.
namespace {

// Where things lie in the window's client area, taken from the window as the
// program builds it from its definition (here on the offscreen platform, with
// the same fonts), so that the test never retypes the layout.
struct WindowLayout
{
    QPoint pathPanelClient; // origin of Panel1's client area, where the marker lives
    QRect pathPicture;
    QRect frame;
    QPoint play, stop, pause, faster, repeat;
    std::array<QPoint, 4> pathItems;
};

WindowLayout measured;

const WindowLayout& layout()
{
    return measured;
}

// Shown, so that every control has had its resize and laid out its children.
bool measureLayout()
{
    FrameIndex = 0;
    TFormMain form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    const auto inWindow = [&](const QWidget* widget) {
        return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    };
    WindowLayout& layout = measured;
    layout.pathPanelClient = inWindow(form.Panel1->client()).topLeft();
    layout.pathPicture = inWindow(form.ImagePath);
    layout.frame = inWindow(form.Image);
    layout.play = inWindow(form.BPlay).center();
    layout.stop = inWindow(form.BStop).center();
    layout.pause = inWindow(form.BPause).center();
    layout.faster = inWindow(form.BMinus).center();
    // The box sits at the left of the check box, the caption right of it.
    layout.repeat = inWindow(form.CheckBoxRepeat).topLeft() + QPoint(6, 8);
    for (int i = 0; i < 4; ++i)
        layout.pathItems[std::size_t(i)] = inWindow(form.RadioGroup1->item(i)).center();
    return true;
}

// Every frame as it must appear on screen, decoded and stretched once.
const QImage& expectedFrame(int path, int frame)
{
    static std::map<std::pair<int, int>, QImage> decoded;
    QImage& expected = decoded[{path, frame}];
    if (expected.isNull()) {
        const QImage picture(QStringLiteral(TRELVANE_ASSETS_DIR "/")
                             + QString::fromStdString(AssetNames::frame(path - 1, frame)));
        expected
            = stretchNearest(picture.convertToFormat(QImage::Format_RGB32), layout().frame.size())
                  .convertToFormat(QImage::Format_RGB32);
    }
    return expected;
}

// The marker's box position, found from the white inside of its circle,
// which spans columns 3 to 9 and rows 6 to 12 of the box.
std::optional<QPoint> markerPosition(const QImage& window)
{
    QRect white;
    const QRect area = layout().pathPicture;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((window.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF)
                white |= QRect(x, y, 1, 1);
    if (white.width() != 7 || white.height() != 7)
        return std::nullopt;
    return white.topLeft() - QPoint(3, 6) - layout().pathPanelClient;
}

QPoint trackEntry(int path, int frame)
{
    const MarkerPosition* entry = PointTrack::entry(path - 1, frame);
    return entry ? QPoint(entry->Left, entry->Top) : QPoint(-1, -1);
}

class RunningProgram
{
public:
    explicit RunningProgram(const XvfbDisplay& display, const QStringList& arguments = {})
        : m_display(display)
    {
        m_process.setProcessEnvironment(display.environment());
        m_process.start(QStringLiteral(TRELVANE_EXECUTABLE), arguments);
        m_process.waitForStarted(5000);
        const QByteArray found
            = display.run(QStringLiteral("xdotool"),
                          {"search", "--sync", "--onlyvisible", "--name", "^Trelvane$"}, 20000);
        m_window = QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
    }

    ~RunningProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString window() const { return m_window; }

    QSize clientSize() const
    {
        const QString info = QString::fromLatin1(m_display.run("xwininfo", {"-id", m_window}));
        const auto width = QRegularExpression("Width: (\\d+)").match(info);
        const auto height = QRegularExpression("Height: (\\d+)").match(info);
        return {width.captured(1).toInt(), height.captured(1).toInt()};
    }

    QImage screenshot() const
    {
        const QByteArray png = m_display.run("import", {"-window", m_window, "png:-"});
        return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    }

    void click(QPoint at) const
    {
        m_display.run("xdotool",
                      {"mousemove", "--window", m_window, QString::number(at.x()),
                       QString::number(at.y()), "click", "1"});
    }

    void terminate() { m_process.terminate(); }

    int waitForExit()
    {
        if (!m_process.waitForFinished(20000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    bool close() const
    {
        return !m_display.run(QStringLiteral(X11_CLOSE_WINDOW), {m_window}).isNull();
    }

    // Closes the window as a window manager's close box does and waits for
    // the program to end; its exit code, or -1.
    int closeAndWaitForExit()
    {
        if (!close())
            return -1;
        return waitForExit();
    }

private:
    const XvfbDisplay& m_display;
    QProcess m_process;
    QString m_window;
};

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XvfbDisplay> display;

    // The frame of `path` on show, or -1.
    int frameOnShow(const QImage& window, int path, int from = 0)
    {
        const QImage shown = window.copy(layout().frame);
        const int frames = int(PointTrack::FrameCounts[std::size_t(path - 1)]);
        for (int k = from; k < frames; ++k)
            if (!firstDifference(shown, expectedFrame(path, k)))
                return k;
        return -1;
    }

private slots:
    void initTestCase() { QVERIFY(measureLayout()); }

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
        RunningProgram program(*display, arguments);
        QVERIFY2(!program.window().isEmpty(), "no window titled Trelvane appeared");
        QCOMPARE(program.clientSize(), QSize(1022, 745));
        // Closed once it has drawn itself, as a user would see it first.
        QVERIFY(QTest::qWaitFor([&] { return frameOnShow(program.screenshot(), 1) == 0; }, 10000));
        QCOMPARE(program.closeAndWaitForExit(), 0);
    }

    void playPauseStopAndPathThroughTheRealButtons()
    {
        RunningProgram program(*display);
        QVERIFY(!program.window().isEmpty());
        QImage shot;
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = program.screenshot();
                return !shot.isNull() && frameOnShow(shot, 1) == 0;
            },
            10000));
        QCOMPARE(markerPosition(shot), std::optional(trackEntry(1, 0)));

        program.click(layout().play);
        int frame = -1;
        // Frame and marker from one screenshot; the two pictures may be
        // flushed to the screen apart, so wait until they agree.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shot = program.screenshot();
                         frame = frameOnShow(shot, 1, 1);
                         return frame >= 2 && markerPosition(shot) == trackEntry(1, frame);
                     },
                     20000),
                 "playing did not advance frames and marker together");

        program.click(layout().pause);
        // Paused: the picture stays the same for longer than one 500 ms interval.
        QImage stable;
        QElapsedTimer stableFor;
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = program.screenshot();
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

        program.click(layout().stop);
        QVERIFY(QTest::qWaitFor(
            [&] {
                shot = program.screenshot();
                return frameOnShow(shot, 1) == 0;
            },
            10000));
        QCOMPARE(markerPosition(shot), std::optional(pausedMarker)); // Stop leaves the marker

        program.click(layout().pathItems[2]);
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         shot = program.screenshot();
                         return frameOnShow(shot, 3) == 0
                             && markerPosition(shot) == trackEntry(3, 0);
                     },
                     10000),
                 "choosing path 3 did not show its start");

        QCOMPARE(program.closeAndWaitForExit(), 0);
    }

    void closingWhilePlayingFastEndsAtOnce()
    {
        RunningProgram program(*display);
        QVERIFY(!program.window().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return frameOnShow(program.screenshot(), 1) == 0; }, 10000));
        program.click(layout().repeat); // Repeat, so that it plays on
        program.click(layout().play);
        const QPoint faster = layout().faster;
        display->run("xdotool",
                     {"mousemove", "--window", program.window(), QString::number(faster.x()),
                      QString::number(faster.y()), "click", "--repeat", "49", "--delay", "1", "1"});
        // At 10 ms a frame, path 1 wraps within a second: wait until it is far along.
        QVERIFY(
            QTest::qWaitFor([&] { return frameOnShow(program.screenshot(), 1, 1) >= 10; }, 20000));
        QCOMPARE(program.closeAndWaitForExit(), 0);
    }

    // Logging off or shutting down ends the program as closing does.
    void terminationSignalEndsWithExitCodeZero()
    {
        RunningProgram program(*display);
        QVERIFY(!program.window().isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return frameOnShow(program.screenshot(), 1) == 0; }, 10000));
        program.terminate();
        QCOMPARE(program.waitForExit(), 0);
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
