// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectFacts.h"
#include "animation/PictureLibrary.h"
#include "app/Startup.h"
#include "assets/AssetNames.h"
#include "main/TFormMain.h"
#include "platform/report/HandlerGuard.h"
#include "tests/support/ModalReport.h"
#include "tests/support/WindowTestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Start-up under its error guard: what escapes the window's construction
// (a damaged built-in picture, anything at all) is reported, the window
// never appears and the result is 0; intact pictures start the window.
namespace {

// A copy of the built-in pictures in a folder, to be damaged by a test.
class PictureFolder
{
public:
    PictureFolder()
    {
        QStringList names{QLatin1String(AssetNames::FramePack),
                          QLatin1String(AssetNames::PathPicture)};
        for (const char* button : ProjectFacts::GlyphButtons)
            names << QString::fromStdString(AssetNames::glyph(button));
        for (const int size : ProjectFacts::WindowIconSizes)
            names << QString::fromStdString(AssetNames::icon(size));
        const QDir folder(m_dir.path());
        folder.mkpath("glyphs");
        folder.mkpath("icon");
        for (const QString& name : names)
            QFile::copy(PictureLibrary::BuiltIn + '/' + name, path(name));
    }

    QString root() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Copies of built-in pictures are read-only, as the resources are; on
    // Windows a read-only file cannot be removed.
    void replace(const QString& name, const QByteArray& content) const
    {
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::remove(path(name)));
        if (content.isNull())
            return;
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void truncate(const QString& name, qint64 size) const
    {
        QFile file(path(name));
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(size));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void damagedPicturesFailTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // null: remove the file
        QTest::addColumn<qint64>("truncateTo"); // -1: leave the size
        QTest::newRow("frame pack missing")
            << QString::fromLatin1(AssetNames::FramePack) << QByteArray() << qint64(-1);
        QTest::newRow("frame pack cut short")
            << QString::fromLatin1(AssetNames::FramePack) << QByteArray("keep") << qint64(5000);
        QTest::newRow("frame pack not a pack")
            << QString::fromLatin1(AssetNames::FramePack) << QByteArray("GIF89a") << qint64(-1);
        QTest::newRow("path picture missing")
            << QString::fromLatin1(AssetNames::PathPicture) << QByteArray() << qint64(-1);
        QTest::newRow("icon missing") << "icon/trelvane-48.png" << QByteArray() << qint64(-1);
        QTest::newRow("glyph not a picture")
            << "glyphs/BMinus.png" << QByteArray("text") << qint64(-1);
    }

    // A picture that cannot be loaded is a start-up failure: the report
    // shows it, the window never appears, and the result is 0.
    void damagedPicturesFailTheStart()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(qint64, truncateTo);
        PictureFolder folder;
        if (truncateTo >= 0)
            folder.truncate(file, truncateTo);
        else
            folder.replace(file, content);

        int result = -1;
        bool windowSeen = false;
        const ShownReport report = closeReportOpenedBy([&] {
            QTimer watch;
            // A window that opens after all is closed, so that the test
            // fails instead of waiting for ever.
            QObject::connect(&watch, &QTimer::timeout, [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (qobject_cast<TFormMain*>(widget) && widget->isVisible()) {
                        windowSeen = true;
                        widget->close();
                    }
            });
            watch.start(1);
            result = Startup::TestSeam::runMainWindow(*qApp, PictureLibrary(folder.root()));
        });
        QCOMPARE(result, 0);
        QVERIFY(report.shown);
        QVERIFY2(report.text.startsWith("The built-in picture"), qPrintable(report.text));
        QVERIFY(report.text.endsWith('.'));
        QVERIFY(!windowSeen);
    }

    void intactPictureFolderStarts()
    {
        PictureFolder folder;
        bool windowSeen = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (FormMain && FormMain->isVisible()) {
                windowSeen = true;
                FormMain->close();
            }
        });
        closer.start(1);
        int result = -1;
        // Any report is closed too, so that a failure cannot hang the test.
        const ShownReport report = closeReportOpenedBy([&] {
            result = Startup::TestSeam::runMainWindow(*qApp, PictureLibrary(folder.root()));
        });
        QVERIFY2(!report.shown, qPrintable(report.text));
        QVERIFY(windowSeen);
        QCOMPARE(result, 0);
        QCOMPARE(FormMain, nullptr);
    }

    void anythingElseEscapingGivesAnEmptyReport()
    {
        const ShownReport report
            = closeReportOpenedBy([] { runGuarded([] { throw 42; }, ReportTiming::Now); });
        QVERIFY(report.shown);
        QCOMPARE(report.text, QString());
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestStartup)
#include "tst_Startup.moc"
