// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectFacts.h"
#include "assets/AssetNames.h"
#include "render/AppIcon.h"
#include "tests/render/CommittedAssets.h"
#include "tests/render/PngHeader.h"

#include <QTest>

namespace {

// Side of a button glyph in pixels, so valid coordinates run from 0 to 23. The icon test takes its
// sizes from ProjectFacts instead.
constexpr int Size = 24;

// Drops the alpha byte, because QImage::pixel gives an opaque magenta as 0xFFFF00FF while the keys
// here are written as 0xFF00FF. Without the mask no comparison with a key would match.
QRgb colourAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

QImage glyph(const QString& button)
{
    return CommittedAssets::load(AssetNames::glyph(button.toStdString()));
}

// Mean brightness of the glyph's pixels that are neither key nor white.
double faceBrightness(const QImage& image, QRgb key)
{
    // The three channels are added and not divided by three, so the result lies between 0 and 765.
    // That is enough for comparing two glyphs by ratio.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const QRgb c = colourAt(image, x, y);
            if (c == key || (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200))
                continue;
            sum += qRed(c) + qGreen(c) + qBlue(c);
            ++count;
        }
    }
    // A picture with only key and light pixels has nothing to average and gives 0.
    return count == 0 ? 0 : sum / count;
}

// Allows for blended edge pixels, where an exact test for 0xFFFFFF would fail. The magenta keys
// never pass, as their green is 0.
bool nearlyWhite(QRgb c)
{
    return qRed(c) >= 225 && qGreen(c) >= 225 && qBlue(c) >= 225;
}

// Green has to lie between the two limits: (255, 128, 0) passes, yellow (255, 255, 0) fails
// because green is not below red, and the key 0xFE00FE fails on both green and blue.
bool isOrange(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) > 60 && qGreen(c) < qRed(c) && qBlue(c) < 120;
}

// The margin of 40 over both other channels turns away greys and white, whose channels are equal,
// and anything isOrange accepts, where red exceeds green.
bool isGreen(QRgb c)
{
    return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
}

// Rows 0 to 23 in which the orange arrow is widest.
int widestArrowRow(const QImage& image)
{
    // Stays -1 when no row holds an orange pixel.
    int widest = -1;
    int best = 0;
    for (int y = 0; y < Size; ++y) {
        int width = 0;
        // Only columns 0 to 8 are counted. The bars are measured from column 9 on, so the two
        // counts never share a pixel.
        for (int x = 0; x < 9; ++x)
            width += isOrange(colourAt(image, x, y)) ? 1 : 0;
        // The strict comparison keeps the topmost of several equally wide rows.
        if (width > best) {
            best = width;
            widest = y;
        }
    }
    return widest;
}

} // namespace

// The tests read the stored files in two ways: PngHeader shows the depth and colour type that
// decoding hides, and the decoded image gives the pixels. Each slot with a _data partner runs once
// per row of that table, and its QFETCH names and types must match the columns.
class TestGlyphPictures : public QObject
{
    Q_OBJECT

private slots:
    void storedInTheirDepthsWithTheirKey_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("colourType");
        QTest::addColumn<QRgb>("key");
        QTest::newRow("BPlay, 24-bit") << "BPlay" << 2 << QRgb(0xFF00FF);
        QTest::newRow("BStop, 24-bit") << "BStop" << 2 << QRgb(0xFF00FF);
        QTest::newRow("BPause, 24-bit") << "BPause" << 2 << QRgb(0xFF00FF);
        QTest::newRow("BPlus, 256-colour palette") << "BPlus" << 3 << QRgb(0xFE00FE);
        QTest::newRow("BMinus, 256-colour palette") << "BMinus" << 3 << QRgb(0xFE00FE);
    }

    // The button keys each glyph on its own bottom-left pixel.
    void storedInTheirDepthsWithTheirKey()
    {
        QFETCH(QString, button);
        QFETCH(int, colourType);
        QFETCH(QRgb, key);
        const auto header
            = PngHeader::read(CommittedAssets::path(AssetNames::glyph(button.toStdString())));
        // Must come before the header is dereferenced: it is empty when the file cannot be opened
        // or has no IHDR chunk.
        QVERIFY(header);
        QCOMPARE(header->BitDepth, 8);
        QCOMPARE(header->ColourType, colourType);
        if (colourType == 3)
            QCOMPARE(header->PaletteEntries, 256);
        const QImage image = glyph(button);
        QCOMPARE(image.size(), QSize(Size, Size));
        // The match is exact, so 0xFF00FF and 0xFE00FE are not interchangeable although they look
        // alike.
        QCOMPARE(colourAt(image, 0, Size - 1), key);
    }

    void playbackButtonsAreRound_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("BPlay") << "BPlay";
        QTest::newRow("BStop") << "BStop";
        QTest::newRow("BPause") << "BPause";
    }

    // Key in all four corners, blue inside the circle, a white ring round a
    // white symbol, and nothing pink mixed into the edge.
    void playbackButtonsAreRound()
    {
        QFETCH(QString, button);
        const QImage image = glyph(button);
        const QRgb key = 0xFF00FF;
        for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
            QCOMPARE(colourAt(image, corner.x(), corner.y()), key);
        int white = 0;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const QRgb c = colourAt(image, x, y);
                if (c == key)
                    continue;
                // Equality is allowed, since white has three equal channels.
                QVERIFY2(qBlue(c) >= qRed(c) && qBlue(c) >= qGreen(c),
                         qPrintable(QStringLiteral("(%1, %2) is not blue or white").arg(x).arg(y)));
                // Counts pure white only, unlike nearlyWhite, so blended edge pixels do not help
                // to reach the 40.
                white += c == 0xFFFFFF ? 1 : 0;
            }
        }
        QVERIFY2(white > 40, qPrintable(QString::number(white)));
        // Walking out from the centre in each of the four directions, the ring
        // shows as a nearly white pixel 7 to 10 pixels out, after blue.
        for (const QPoint step : {QPoint(0, -1), QPoint(0, 1), QPoint(-1, 0), QPoint(1, 0)}) {
            bool ring = false;
            // Steps start at (11, 11), so going up this reads rows 4 to 1 and going down rows 18
            // to 21, all inside the picture. One nearly white pixel among the four is enough.
            for (int d = 7; d <= 10; ++d)
                ring = ring || nearlyWhite(colourAt(image, 11 + d * step.x(), 11 + d * step.y()));
            QVERIFY2(ring,
                     qPrintable(QStringLiteral("towards (%1, %2)").arg(step.x()).arg(step.y())));
        }
        // Six pixels above the centre, one short of where the ring search starts: the symbol and
        // the ring must not run together there.
        QVERIFY(!nearlyWhite(colourAt(image, 11, 5)));
    }

    void symbolsAreWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QPoint>("white");
        QTest::addColumn<QPoint>("blue");
        QTest::newRow("BPlay's triangle is wide at the left, pointed at the right")
            << "BPlay" << QPoint(10, 9) << QPoint(15, 9);
        QTest::newRow("BStop's square fills the middle")
            << "BStop" << QPoint(11, 12) << QPoint(11, 6);
        QTest::newRow("BPause's bars leave a gap between them")
            << "BPause" << QPoint(9, 12) << QPoint(11, 12);
    }

    void symbolsAreWhereTheyBelong()
    {
        QFETCH(QString, button);
        QFETCH(QPoint, white);
        QFETCH(QPoint, blue);
        const QImage image = glyph(button);
        QVERIFY(nearlyWhite(colourAt(image, white.x(), white.y())));
        const QRgb c = colourAt(image, blue.x(), blue.y());
        // White fails here with a difference of 0, and so does the magenta key, whose red equals
        // its blue.
        QVERIFY2(qBlue(c) > qRed(c) + 60, qPrintable(QString::number(c, 16)));
    }

    void pauseIsTheDarkerBlue()
    {
        const double play = faceBrightness(glyph("BPlay"), 0xFF00FF);
        const double pause = faceBrightness(glyph("BPause"), 0xFF00FF);
        // With a play brightness of 300, say, pause has to stay below 240.
        QVERIFY2(pause < play * 0.8, qPrintable(QStringLiteral("%1 vs %2").arg(pause).arg(play)));
    }

    // Five green bars 3 pixels thick at the right, their lengths from the top
    // down, and the arrow's head at the bottom when it points down.
    void speedGlyphsShowArrowAndBars_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<bool>("pointsDown");
        QTest::newRow("BPlus, captioned '-', slower")
            << "BPlus" << QList<int>{14, 11, 8, 5, 3} << true;
        QTest::newRow("BMinus, captioned '+', faster")
            << "BMinus" << QList<int>{3, 5, 8, 11, 14} << false;
    }

    void speedGlyphsShowArrowAndBars()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, lengths);
        QFETCH(bool, pointsDown);
        const QImage image = glyph(button);
        QList<int> barRows; // green length of every row, right part
        QList<int> found;
        int thickness = 0;
        int current = 0;
        for (int y = 0; y < Size; ++y) {
            int length = 0;
            for (int x = 9; x < Size; ++x)
                length += isGreen(colourAt(image, x, y)) ? 1 : 0;
            // A bar is a run of rows with the same green length. Rows of 0, 14, 14, 14, 0 set
            // thickness to 1, 2 and 3, and the closing 0 checks the 3 and records 14. Bars that
            // touch would still be told apart, as their lengths differ.
            if (length > 0 && length == current) {
                ++thickness;
            } else {
                if (current > 0) {
                    QCOMPARE(thickness, 3);
                    found << current;
                }
                current = length;
                thickness = length > 0 ? 1 : 0;
            }
        }
        // A bar reaching row 23 has no later row to close it, so it is recorded here.
        if (current > 0)
            found << current;
        QCOMPARE(found, lengths);

        const int widest = widestArrowRow(image);
        // Row 12 itself fails for either direction.
        QVERIFY2(pointsDown ? widest > 12 : widest < 12, qPrintable(QString::number(widest)));

        // Everything that is neither arrow nor bar is the key.
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const QRgb c = colourAt(image, x, y);
                // The last condition admits the arrow's darker shades: (120, 40, 0) is too dim for
                // isOrange but has red above green and little blue.
                const bool known = c == 0xFE00FE || isGreen(c) || isOrange(c)
                    || (qRed(c) > qGreen(c) && qBlue(c) < 60);
                QVERIFY2(known, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void iconsAreRoundAndTransparentOutside_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : ProjectFacts::IconSizes)
            QTest::addRow("%d pixels", size) << size;
    }

    void iconsAreRoundAndTransparentOutside()
    {
        QFETCH(int, size);
        const auto header = PngHeader::read(CommittedAssets::path(AssetNames::icon(size)));
        QVERIFY(header);
        QCOMPARE(header->ColourType, 6);
        const QImage icon
            = CommittedAssets::load(AssetNames::icon(size)).convertToFormat(QImage::Format_ARGB32);
        // A file that failed to load has size (0, 0) and stops the test here, before any pixel is
        // read.
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // The set at the centre is black; the rim shows the frames' ground.
        QCOMPARE(icon.pixel(size / 2, size / 2) & 0xFFFFFF, QRgb(0));
        // Top middle, one row in: (8, 1) for a 16-pixel icon. Blue must be exactly 0, as it is in
        // the band colours of the frames.
        const QRgb rim = icon.pixel(size / 2, 1);
        QVERIFY2(qGreen(rim) > 150 && qBlue(rim) == 0, qPrintable(QString::number(rim, 16)));
    }
};

// No application object is made; QImage works without one, whereas QPixmap would need a
// QGuiApplication.
QTEST_APPLESS_MAIN(TestGlyphPictures)
#include "tst_GlyphPictures.moc"
