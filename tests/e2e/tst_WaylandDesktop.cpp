// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PictureCompare.h"
#include "tests/support/ProgramWindow.h"
#include "tests/support/WaylandProgram.h"
#include "tests/support/WestonCompositor.h"
#include "tests/support/WindowLayout.h"
#include "tests/support/XvfbDisplay.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <optional>

// The program on a Wayland desktop: weston, headless or nested in Xvfb when
// keys and clicks must reach it, natively and through its Xwayland. Which
// platform the program takes, how its window and its report look and how
// large they are drawn, and that every way out ends it with 0.
namespace {

// What Qt's own Wayland title bar adds around the client area (bradient), in
// surface coordinates: 3 pixels at the sides and bottom, 30 at the top.
constexpr QMargins QtTitleBar{3, 30, 3, 3};
const QString Title = QStringLiteral("Trelvane");

const WindowLayout& layout()
{
    return WindowLayout::measured();
}

// Where `reference` (the program's client area on X11) lies in `shot`,
// found by the frame display's corners first and then compared in each of
// `parts` (rectangles of the reference).
std::optional<QPoint> findClientArea(const QImage& shot, const QImage& reference, int factor,
                                     const QList<QRect>& parts)
{
    const QList<QPoint> anchors{layout().frame.topLeft() * factor,
                                layout().frame.bottomRight() * factor,
                                (layout().pathPanelClient + QPoint(10, 10)) * factor};
    for (int y = 0; y + reference.height() <= shot.height(); ++y) {
        for (int x = 0; x + reference.width() <= shot.width(); ++x) {
            bool anchored = true;
            for (const QPoint& anchor : anchors)
                anchored = anchored
                    && shot.pixel(x + anchor.x(), y + anchor.y()) == reference.pixel(anchor);
            bool same = anchored;
            for (const QRect& part : parts)
                same = same
                    && !firstDifference(shot.copy(part.translated(x, y)), reference.copy(part));
            if (same)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// The program's client area on an Xvfb screen of `screen` at `factor`, as
// the reference for the same window drawn on Wayland.
QImage x11ClientArea(QSize screen, int factor)
{
    XvfbDisplay display(screen);
    if (!display.isRunning())
        return {};
    QProcessEnvironment extra;
    if (factor != 1)
        extra.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(factor));
    ProgramWindow program(display, QStringLiteral(TRELVANE_EXECUTABLE), extra);
    if (program.window().isEmpty())
        return {};
    const QRect frameArea = layout().scaled(layout().frame, factor);
    const QImage expected = ExpectedPictures(factor).frame(1, 0);
    QImage shot;
    const bool shown = QTest::qWaitFor(
        [&] {
            shot = program.screenshot();
            return !shot.isNull() && !firstDifference(shot.copy(frameArea), expected);
        },
        20000);
    return shown ? shot : QImage();
}

} // namespace

class TestWaylandDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QFAIL("weston is not installed: run scripts/setup.sh --tests");
        QVERIFY2(layout().client.isValid(), "the window's layout could not be measured");
    }

    // In a Wayland session the program takes Xwayland when there is one,
    // native Wayland when there is none, and whatever QT_QPA_PLATFORM says.
    void platformRule_data()
    {
        QTest::addColumn<bool>("xwayland");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; "gone": DISPLAY=:85
        QTest::addColumn<bool>("onX");
        QTest::newRow("Xwayland there, nothing asked: X") << true << QString() << true;
        QTest::newRow("Xwayland there, QT_QPA_PLATFORM=wayland: native")
            << true << QStringLiteral("wayland") << false;
        QTest::newRow("no Xwayland: native") << false << QString() << false;
        QTest::newRow("an X display named but gone: native")
            << false << QStringLiteral("gone") << false;
    }

    void platformRule()
    {
        QFETCH(bool, xwayland);
        QFETCH(QString, platform);
        QFETCH(bool, onX);
        WestonCompositor weston({QSize(1280, 1024), 1, xwayland, {}});
        QVERIFY2(weston.isRunning(), qPrintable(weston.log()));
        QProcessEnvironment environment = weston.environment(platform);
        if (platform == QLatin1String("gone")) {
            environment = weston.environment({});
            environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":85"));
        }
        WaylandProgram program(QStringLiteral(TRELVANE_EXECUTABLE), {}, environment);
        if (onX) {
            QVERIFY(!ProgramWindow::findWindowOn(weston.xDisplay(), Title).isEmpty());
            QVERIFY(!program.toplevel(Title).geometry.isValid());
        } else {
            QVERIFY(program.waitForToplevel(Title));
        }
    }

    // Through Xwayland the window is tied to its desktop entry as the
    // native app id ties it, and tells the window manager that it has no
    // maximise box and cannot be maximised (Motif hints).
    void xwaylandWindowHints()
    {
        WestonCompositor weston({QSize(1280, 1024), 1, true, {}});
        QVERIFY2(weston.isRunning(), qPrintable(weston.log()));
        WaylandProgram program(QStringLiteral(TRELVANE_EXECUTABLE), {}, weston.environment({}),
                               false);
        const QString window = ProgramWindow::findWindowOn(weston.xDisplay(), Title);
        QVERIFY(!window.isEmpty());
        const auto property = [&](const char* name) {
            return QString::fromLatin1(XvfbDisplay::runOn(weston.xDisplay(),
                                                          QStringLiteral("xprop"),
                                                          {QStringLiteral("-id"), window,
                                                           QString::fromLatin1(name)}))
                .trimmed();
        };
        const QString entry = QStringLiteral("\"io.github.trelvane.trelvane\"");
        QVERIFY2(property("_KDE_NET_WM_DESKTOP_FILE").endsWith(entry),
                 qPrintable(property("_KDE_NET_WM_DESKTOP_FILE")));
        QVERIFY2(property("_GTK_APPLICATION_ID").endsWith(entry),
                 qPrintable(property("_GTK_APPLICATION_ID")));
        // flags, functions, decorations: the maximise function (0x10) and the
        // maximise box (0x40) are not there.
        const QStringList motif
            = property("_MOTIF_WM_HINTS").section(QLatin1Char('='), 1).split(QLatin1Char(','));
        QVERIFY2(motif.size() >= 3, qPrintable(property("_MOTIF_WM_HINTS")));
        bool ok = false;
        QCOMPARE(motif[1].trimmed().toUInt(&ok, 16) & 0x10, 0u);
        QCOMPARE(motif[2].trimmed().toUInt(&ok, 16) & 0x40, 0u);
    }

    // Natively, the client area is the same picture as on X11 at the same
    // whole factor. At scale 2 the pictures and the marker are the same
    // pixel for pixel; the text is not, since Qt lays it out at the
    // compositor's scale in whole logical pixels, where X11 gets the window
    // built at factor 2.
    void nativeWindowAsOnX11_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("output"); // logical pixels
        QTest::addColumn<bool>("whole");
        QTest::newRow("scale 1, the whole client area") << 1 << QSize(1280, 1024) << true;
        QTest::newRow("scale 2, the pictures and the marker") << 2 << QSize(1300, 1000) << false;
    }

    void nativeWindowAsOnX11()
    {
        QFETCH(int, scale);
        QFETCH(QSize, output);
        QFETCH(bool, whole);
        const QImage reference
            = x11ClientArea(output * scale, scale).copy(QRect(QPoint(), layout().client * scale));
        const QRect pathPicture = layout().pathPicture;
        const QList<QRect> parts = whole ? QList<QRect>{QRect(QPoint(), reference.size())}
                                         : QList<QRect>{layout().scaled(layout().frame, scale),
                                                        layout().scaled(pathPicture, scale)};
        QVERIFY2(reference.size() == layout().client * scale, "no X11 reference picture");

        WestonCompositor weston({output, scale, false, {}});
        QVERIFY2(weston.isRunning(), qPrintable(weston.log()));
        WaylandProgram program(QStringLiteral(TRELVANE_EXECUTABLE), {}, weston.environment());
        QVERIFY(program.waitForToplevel(Title));
        std::optional<QPoint> found;
        QImage shot;
        const bool shown = QTest::qWaitFor(
            [&] {
                shot = weston.screenshot();
                found
                    = shot.isNull() ? std::nullopt : findClientArea(shot, reference, scale, parts);
                return found.has_value();
            },
            30000);
        if (!shown) {
            shot.save(QDir::temp().filePath(QStringLiteral("wayland-scale-%1.png").arg(scale)));
            reference.save(QDir::temp().filePath(QStringLiteral("x11-scale-%1.png").arg(scale)));
        }
        QVERIFY2(found, "the X11 client area is nowhere in the Wayland output; both saved in /tmp");
    }

    // The whole window at one whole factor that fits, in device pixels, from
    // the compositor's scale and the environment together.
    void scaleTable_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("output"); // logical pixels
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("factor");
        QTest::newRow("scale 1") << 1 << QSize(1280, 1024) << QString() << 1;
        QTest::newRow("scale 2") << 2 << QSize(1300, 1000) << QString() << 2;
        QTest::newRow("scale 3 where 3 fits") << 3 << QSize(1067, 800) << QString() << 3;
        QTest::newRow("scale 3 where it does not fit: 3, the least Qt draws at")
            << 3 << QSize(853, 533) << QString() << 3;
        QTest::newRow("scale 2 with QT_SCALE_FACTOR=1.5: 2, not 4")
            << 2 << QSize(2200, 1600) << QStringLiteral("QT_SCALE_FACTOR=1.5") << 2;
        QTest::newRow("scale 2 with QT_SCALE_FACTOR=2: 4")
            << 2 << QSize(2200, 1600) << QStringLiteral("QT_SCALE_FACTOR=2") << 4;
        QTest::newRow("scale 1 with QT_SCALE_FACTOR=3 where only 2 fits")
            << 1 << QSize(2600, 2000) << QStringLiteral("QT_SCALE_FACTOR=3") << 2;
        QTest::newRow("scale 1 with QT_SCALE_FACTOR=inf: ignored")
            << 1 << QSize(2600, 2000) << QStringLiteral("QT_SCALE_FACTOR=inf") << 1;
    }

    void scaleTable()
    {
        QFETCH(int, scale);
        QFETCH(QSize, output);
        QFETCH(QString, variable);
        QFETCH(int, factor);
        WestonCompositor weston({output, scale, false, {}});
        QVERIFY2(weston.isRunning(), qPrintable(weston.log()));
        QProcessEnvironment environment = weston.environment();
        if (!variable.isEmpty())
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        WaylandProgram program(QStringLiteral(TRELVANE_EXECUTABLE), {}, environment);
        QVERIFY(program.waitForToplevel(Title));
        const WaylandProgram::Toplevel window = program.toplevel(Title);
        const QSize client = window.geometry.size().shrunkBy(QtTitleBar) * window.bufferScale;
        QCOMPARE(client, layout().client * factor);
    }

    // The report is a caption-bar window over the main window: a child of
    // it, with the application's title, and Qt's title bar around it as
    // around the main window. It is as tall as on X11, and as wide or as
    // wide as its title needs in Qt's bar, which centres the title on the
    // whole bar, draws it at 14 pixels and cuts it where the icon (35 pixels
    // from the left) and the buttons (77 pixels from the right) begin.
    void reportCaption()
    {
        // The box's own size, from X11, where the window manager adds the frame.
        QSize boxSize;
        {
            XvfbDisplay display;
            QVERIFY(display.isRunning());
            ProgramWindow seams(display, {QStringLiteral(TRELVANE_SEAMS), "handler-report"}, {},
                                false);
            const QString box = seams.findWindow(QStringLiteral("trelvane-seams"));
            QVERIFY(!box.isEmpty());
            boxSize = seams.size(box);
        }
        WestonCompositor weston({QSize(1280, 1024), 1, false, {}});
        QVERIFY2(weston.isRunning(), qPrintable(weston.log()));
        WaylandProgram program(QStringLiteral(TRELVANE_SEAMS), {QStringLiteral("handler-report")},
                               weston.environment());
        QVERIFY(program.waitForToplevel(QStringLiteral("trelvane-seams")));
        const WaylandProgram::Toplevel report = program.toplevel(QStringLiteral("trelvane-seams"));
        QCOMPARE(report.parentTitle, Title);
        const QSize framed = boxSize.grownBy(QtTitleBar);
        QCOMPARE(report.geometry.height(), framed.height());
        QVERIFY(report.geometry.width() >= framed.width());
        QFont titleFont;
        titleFont.setPixelSize(14);
        const qreal title
            = QFontMetricsF(titleFont).horizontalAdvance(QStringLiteral("trelvane-seams"));
        QVERIFY2(report.geometry.width() >= 2 * 77 + title,
                 qPrintable(QStringLiteral("%1 pixels wide, the title %2")
                                .arg(report.geometry.width())
                                .arg(title)));
    }
};

QTEST_MAIN(TestWaylandDesktop)
#include "tst_WaylandDesktop.moc"
