// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/look/ScalePolicy.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/ProgramWindow.h"
#include "tests/support/WindowLayout.h"
#include "tests/support/XvfbDisplay.h"

#include <QTest>

#include <limits>

// The window on scaled screens. The policy's table, and the real program on
// an Xvfb screen of each size with the factor asked for in each way Qt
// knows: the window comes out at a whole factor that fits, and the frame
// display shows the frame on show, every screen pixel one picture pixel's
// colour by the nearest rule, with the marker drawn pixel for pixel.
namespace {

const WindowLayout& layout()
{
    return WindowLayout::measured();
}

} // namespace

class TestScaledScreen : public QObject
{
    Q_OBJECT

private slots:
    void policy_data()
    {
        QTest::addColumn<double>("requested");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("factor");
        QTest::newRow("1 on a small screen") << 1.0 << QSize(1280, 1024) << 1;
        QTest::newRow("1.25 rounds down") << 1.25 << QSize(3840, 2160) << 1;
        QTest::newRow("1.5 rounds up") << 1.5 << QSize(3840, 2160) << 2;
        QTest::newRow("1.75 rounds up") << 1.75 << QSize(3840, 2160) << 2;
        QTest::newRow("2.5 rounds up to 3, which fits") << 2.5 << QSize(3840, 2400) << 3;
        QTest::newRow("1.5 on 2560x1440: 2 is too tall, so 1") << 1.5 << QSize(2560, 1400) << 1;
        QTest::newRow("3 on 3200x2000: 3 is too tall, so 2") << 3.0 << QSize(3200, 2000) << 2;
        QTest::newRow("2 where only the frame does not fit") << 2.0 << QSize(2044, 1490) << 1;
        QTest::newRow("below 1 is 1") << 0.5 << QSize(1280, 1024) << 1;
        QTest::newRow("a screen smaller than the window is still 1") << 2.0 << QSize(800, 600) << 1;
        // Values no screen could mean are ignored, whatever their size.
        const double infinity = std::numeric_limits<double>::infinity();
        QTest::newRow("64 is the largest that fits") << 64.0 << QSize(3840, 2400) << 3;
        QTest::newRow("just above 64 is ignored") << 64.5 << QSize(3840, 2400) << 1;
        QTest::newRow("1e9 is ignored") << 1e9 << QSize(3840, 2400) << 1;
        QTest::newRow("infinity is ignored") << infinity << QSize(3840, 2400) << 1;
        QTest::newRow("NaN is ignored")
            << std::numeric_limits<double>::quiet_NaN() << QSize(3840, 2400) << 1;
    }

    void policy()
    {
        QFETCH(double, requested);
        QFETCH(QSize, available);
        QFETCH(int, factor);
        QCOMPARE(ScalePolicy::wholeFactor(requested, layout().client, available), factor);
    }

    void programOnAScaledScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("variable"); // NAME=value, or Xft.dpi=value
        QTest::addColumn<int>("factor");
        QTest::newRow("1280x1024, nothing asked") << QSize(1280, 1024) << QString() << 1;
        QTest::newRow("2560x1600, QT_SCALE_FACTOR=1.25")
            << QSize(2560, 1600) << "QT_SCALE_FACTOR=1.25" << 1;
        QTest::newRow("2560x1600, QT_SCREEN_SCALE_FACTORS=1.5")
            << QSize(2560, 1600) << "QT_SCREEN_SCALE_FACTORS=1.5" << 2;
        QTest::newRow("2560x1600, QT_SCREEN_SCALE_FACTORS by name")
            << QSize(2560, 1600) << "QT_SCREEN_SCALE_FACTORS=screen=1.5;other=3" << 2;
        QTest::newRow("2560x1600, Xft.dpi 192") << QSize(2560, 1600) << "Xft.dpi=192" << 2;
        QTest::newRow("2560x1440, Xft.dpi 144: 2 does not fit")
            << QSize(2560, 1440) << "Xft.dpi=144" << 1;
        QTest::newRow("3200x2400, QT_SCALE_FACTOR=3")
            << QSize(3200, 2400) << "QT_SCALE_FACTOR=3" << 3;
        QTest::newRow("3200x2000, QT_SCALE_FACTOR=3: 3 does not fit")
            << QSize(3200, 2000) << "QT_SCALE_FACTOR=3" << 2;
        QTest::newRow("1280x1024, QT_SCALE_FACTOR=2: 2 does not fit")
            << QSize(1280, 1024) << "QT_SCALE_FACTOR=2" << 1;
        // Absurd values are ignored alike, where 3 would fit.
        QTest::newRow("3200x2400, QT_SCALE_FACTOR=64: the largest that fits")
            << QSize(3200, 2400) << "QT_SCALE_FACTOR=64" << 3;
        QTest::newRow("3200x2400, QT_SCALE_FACTOR=1e9 is ignored")
            << QSize(3200, 2400) << "QT_SCALE_FACTOR=1e9" << 1;
        QTest::newRow("3200x2400, QT_SCALE_FACTOR=inf is ignored")
            << QSize(3200, 2400) << "QT_SCALE_FACTOR=inf" << 1;
        QTest::newRow("3200x2400, Xft.dpi 100000 is ignored")
            << QSize(3200, 2400) << "Xft.dpi=100000" << 1;
        QTest::newRow("3200x2400, Xft.dpi 1e300 is ignored")
            << QSize(3200, 2400) << "Xft.dpi=1e300" << 1;
    }

    void programOnAScaledScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, variable);
        QFETCH(int, factor);
        XvfbDisplay display(screen);
        QVERIFY2(display.isRunning(), "Xvfb did not start");
        QProcessEnvironment extra;
        const QString name = variable.section(QLatin1Char('='), 0, 0);
        const QString value = variable.section(QLatin1Char('='), 1);
        if (name == "Xft.dpi") {
            QVERIFY(!display.run(X11_SET_RESOURCES, {"Xft.dpi:\t" + value + "\n"}).isNull());
        } else if (!name.isEmpty()) {
            extra.insert(name, value);
        }
        ProgramWindow program(display, QStringLiteral(TRELVANE_EXECUTABLE), extra);
        QVERIFY2(!program.window().isEmpty(), "no window titled Trelvane appeared");
        QCOMPARE(program.size(), layout().client * factor);

        const ExpectedPictures atFactor(factor);
        const QRect frameArea = layout().scaled(layout().frame, factor);
        QImage shot;
        const bool shown = QTest::qWaitFor(
            [&] {
                shot = program.screenshot();
                return !shot.isNull() && atFactor.frameOnShow(shot, 1) == 0;
            },
            90000);
        QVERIFY2(
            shown,
            qPrintable(
                firstDifference(shot.copy(frameArea), atFactor.frame(1, 0)).value_or("no shot")));
        // The marker's white inside, each pixel a factor x factor block.
        QCOMPARE(atFactor.markerPosition(shot), std::optional(ExpectedPictures::trackEntry(1, 0)));
    }
};

// Not the program's application set-up: it changes the environment that the
// program under test inherits (its scale settings among it).
QTEST_MAIN(TestScaledScreen)
#include "tst_ScaledScreen.moc"
