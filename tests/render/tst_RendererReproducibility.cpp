// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PictureCompare.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the renderer into a temporary folder and compares what it writes, file by file and pixel by
// pixel, with the committed pictures. QTest calls initTestCase first, and a failure there skips
// the tests that read the folder. Names are taken relative to each folder and sorted, so the two
// lists can be compared directly, and pictures are brought to a common pixel format before they
// are compared.
QStringList picturesBelow(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// The opacity of every pixel as a grey picture, so that the one picture
// comparison also covers the alpha channel.
QImage alphaPlane(const QImage& image)
{
    QImage plane(image.size(), QImage::Format_RGB32);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(argb.pixel(x, y));
            plane.setPixel(x, y, qRgb(a, a, a));
        }
    }
    return plane;
}

// Colour compared where the pixel shows; a fully transparent pixel has none.
QImage visibleColours(const QImage& image)
{
    // Converted first because setPixel on an indexed picture takes a palette index, not a colour.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) == 0)
                argb.setPixel(x, y, 0);
        }
    }
    // Drops the alpha without blending, so a half-transparent pixel keeps its stored colour.
    return argb.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestRendererReproducibility : public QObject
{
    Q_OBJECT

    QTemporaryDir m_output;

private slots:
    // The renderer runs once; the comparisons below read what it wrote.
    void initTestCase()
    {
        QVERIFY(m_output.isValid());
        QProcess renderer;
        renderer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        renderer.start(QStringLiteral(TRELVANE_RENDERER), {m_output.path()});
        // Also false when the program cannot be started. The limit is five minutes.
        QVERIFY2(renderer.waitForFinished(300000), "the renderer did not finish");
        // After a crash the exit code means nothing, so the status is checked first.
        QCOMPARE(renderer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(renderer.exitCode(), 0);
    }

    void writesExactlyTheCommittedFiles()
    {
        QCOMPARE(picturesBelow(m_output.path()),
                 picturesBelow(QStringLiteral(TRELVANE_ASSETS_DIR)));
    }

    void everyPictureMatchesTheCommittedOne()
    {
        for (const QString& name : picturesBelow(QStringLiteral(TRELVANE_ASSETS_DIR))) {
            const QImage committed(QStringLiteral(TRELVANE_ASSETS_DIR "/") + name);
            const QImage rendered(m_output.filePath(name));
            QVERIFY2(!rendered.isNull(), qPrintable(name + ": not written"));
            // The conversions below hide how a picture is stored, so palette storage is compared
            // here.
            QCOMPARE(rendered.format() == QImage::Format_Indexed8,
                     committed.format() == QImage::Format_Indexed8);
            auto difference = firstDifference(visibleColours(rendered), visibleColours(committed));
            // Opacity is looked at only once the colours agree, so a colour difference is reported
            // first.
            if (!difference && committed.hasAlphaChannel())
                difference = firstDifference(alphaPlane(rendered), alphaPlane(committed));
            QVERIFY2(!difference, qPrintable(name + ": " + difference.value_or(QString())));
        }
    }
};

QTEST_GUILESS_MAIN(TestRendererReproducibility)
#include "tst_RendererReproducibility.moc"
