// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PictureCompare.h"
#include "tests/support/ProgramWindow.h"
#include "tests/support/WindowLayout.h"
#include "tests/support/XvfbDisplay.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The real program under desktop settings that used to change its look: each
// screenshot equals the one on a plain X display. The offscreen platform has
// no platform theme, so these run on Xvfb with the xcb platform.
namespace {

// Screenshots may differ only in a few antialiased text pixels.
constexpr int TolerablePixels = 20;

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return count;
}

// A shot once the window has drawn itself: two equal shots in a row.
QImage settledShot(const ProgramWindow& program)
{
    QImage previous;
    QImage shot;
    const bool settled = QTest::qWaitFor(
        [&] {
            previous = shot;
            shot = program.screenshot();
            return !shot.isNull() && shot == previous;
        },
        15000);
    return settled ? shot : QImage();
}

} // namespace

class TestDesktopThemes : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<XvfbDisplay> display;
    QImage plain;
    QTemporaryDir qt6ctConfig;

private slots:
    void initTestCase()
    {
        display = std::make_unique<XvfbDisplay>();
        QVERIFY2(display->isRunning(), "Xvfb did not start");
        ProgramWindow program(*display, QStringLiteral(TRELVANE_EXECUTABLE));
        QVERIFY2(!program.window().isEmpty(), "no window titled Trelvane appeared");
        plain = settledShot(program);
        QCOMPARE(plain.size(), WindowLayout::measured().client);

        // qt6ct with its darker colour scheme, its own palette and another style.
        QVERIFY(qt6ctConfig.isValid());
        QDir(qt6ctConfig.path()).mkpath(QStringLiteral("qt6ct"));
        QFile config(qt6ctConfig.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[Appearance]\n"
                     "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                     "custom_palette=true\n"
                     "style=Windows\n");
    }

    void cleanupTestCase() { display.reset(); }

    void sameLookUnderTheDesktopsSettings_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("GNOME, gtk3 theme, Adwaita dark") << QStringList{
            "XDG_CURRENT_DESKTOP=GNOME", "QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"};
        QTest::newRow("qt6ct, darker colour scheme")
            << QStringList{"QT_QPA_PLATFORMTHEME=qt6ct", "XDG_CONFIG_HOME=" + qt6ctConfig.path()};
        QTest::newRow("style override Windows") << QStringList{"QT_STYLE_OVERRIDE=Windows"};
        QTest::newRow("style override Fusion with gtk3 dark") << QStringList{
            "QT_STYLE_OVERRIDE=Fusion", "QT_QPA_PLATFORMTHEME=gtk3", "GTK_THEME=Adwaita:dark"};
    }

    void sameLookUnderTheDesktopsSettings()
    {
        QFETCH(QStringList, environment);
        QProcessEnvironment extra;
        for (const QString& variable : environment)
            extra.insert(variable.section(QLatin1Char('='), 0, 0),
                         variable.section(QLatin1Char('='), 1));
        ProgramWindow program(*display, QStringLiteral(TRELVANE_EXECUTABLE), extra);
        QVERIFY2(!program.window().isEmpty(), "no window titled Trelvane appeared");
        const QImage shot = settledShot(program);
        const int differing = differingPixels(shot, plain);
        QVERIFY2(differing <= TolerablePixels,
                 qPrintable(QStringLiteral("%1 pixels differ; first: %2")
                                .arg(differing)
                                .arg(firstDifference(shot, plain).value_or(QString()))));
    }

    // Ctrl+Q ends the program as the close box does, with exit code 0.
    void ctrlQEndsWithExitCodeZero()
    {
        ProgramWindow program(*display, QStringLiteral(TRELVANE_EXECUTABLE));
        QVERIFY(!program.window().isEmpty());
        settledShot(program);
        QVERIFY(program.type(QStringLiteral("ctrl+q")));
        QCOMPARE(program.waitForExit(), 0);
    }
};

QTEST_MAIN(TestDesktopThemes)
#include "tst_DesktopThemes.moc"
