// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/AssetNames.h"
#include "core/PointTrack.h"
#include "render/ParameterMapping.h"
#include "tests/render/CommittedAssets.h"
#include "tests/render/PngHeader.h"

#include <QRect>
#include <QSet>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

constexpr int Size = 200;
constexpr QRgb PureRed = 0xFF0000;

QRgb colourAt(const QImage& picture, int x, int y)
{
    return picture.pixel(x, y) & 0xFFFFFF;
}

// The red drawing: lines are two thirds pure red over the ground, so their
// red is at least 170 and their green at most 85; the ground's colours all
// have red = 10 green mod 256 with green 158 or more, or are blends of them
// with black, and never come near.
bool isRedDrawing(QRgb colour)
{
    return qRed(colour) >= 150 && qGreen(colour) <= 90 && qBlue(colour) == 0;
}

bool isBlack(QRgb colour)
{
    return colour == 0;
}

// Distance from a point to the nearest pixel square of the red drawing.
double distanceToDrawing(const QImage& picture, PicturePoint point)
{
    double best = 1e9;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (!isRedDrawing(colourAt(picture, x, y)))
                continue;
            const double dx = std::max(0.0, std::abs(point.X - x) - 0.5);
            const double dy = std::max(0.0, std::abs(point.Y - y) - 0.5);
            best = std::min(best, std::hypot(dx, dy));
        }
    }
    return best;
}

// The bounding box of the pure-red pixels inside `area`.
QRect pureRedBounds(const QImage& picture, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (colourAt(picture, x, y) == PureRed)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QString describe(const QRect& r)
{
    return QStringLiteral("x %1..%2, y %3..%4")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
}

} // namespace

class TestPathPicture : public QObject
{
    Q_OBJECT

    QImage m_picture;

private slots:
    void initTestCase()
    {
        m_picture
            = CommittedAssets::load(AssetNames::PathPicture).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(m_picture.size(), QSize(Size, Size));
    }

    void storedAs24BitRgb()
    {
        const auto header = PngHeader::read(CommittedAssets::path(AssetNames::PathPicture));
        QVERIFY(header);
        QCOMPARE(header->BitDepth, 8);
        QCOMPARE(header->ColourType, 2);
    }

    void topRowIsTheGreyGreenLine()
    {
        for (int x = 0; x < Size; ++x)
            QCOMPARE(colourAt(m_picture, x, 0), QRgb(0x598D45));
    }

    // Smoothing leaves blends along every edge of the bands and the locus.
    void hasThousandsOfColours()
    {
        QSet<QRgb> colours;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x)
                colours.insert(colourAt(m_picture, x, y));
        }
        QVERIFY2(colours.size() >= 1000, qPrintable(QString::number(colours.size())));
    }

    // Walking in from the left edge along row 150 the ground passes through
    // its outer bands in order before the bright rim and the black locus.
    void groundBandsRunInwards()
    {
        const QList<QRgb> bands{0x2C9E00, 0x54A200, 0x72A500, 0x9AA900};
        int reached = 0;
        int firstBlack = -1;
        for (int x = 1; x < 100 && firstBlack < 0; ++x) {
            const QRgb colour = colourAt(m_picture, x, 150);
            if (isBlack(colour))
                firstBlack = x;
            const qsizetype band = bands.indexOf(colour);
            if (band >= 0) {
                QVERIFY2(band >= reached, qPrintable(QStringLiteral("x %1").arg(x)));
                reached = static_cast<int>(band);
            }
        }
        QCOMPARE(reached, 3);
        QVERIFY(firstBlack > 0);
    }

    // The ground is the parameter plane sampled symmetrically about both
    // axes; the locus is symmetric under P -> -P and conjugation.
    void groundIsMirrorSymmetric_data()
    {
        QTest::addColumn<bool>("aboutColumn");
        QTest::newRow("left to right about column 100") << true;
        QTest::newRow("top to bottom about row 100") << false;
    }

    void groundIsMirrorSymmetric()
    {
        QFETCH(bool, aboutColumn);
        for (int y = 1; y < Size; ++y) {
            for (int x = 1; x < Size; ++x) {
                const int mx = aboutColumn ? Size - x : x;
                const int my = aboutColumn ? y : Size - y;
                const QRgb a = colourAt(m_picture, x, y);
                const QRgb b = colourAt(m_picture, mx, my);
                if (isRedDrawing(a) || isRedDrawing(b) || a == PureRed || b == PureRed)
                    continue;
                // The red lines tint their pixels; leave out a one-pixel margin.
                bool nearDrawing = false;
                for (int j = -1; j <= 1; ++j) {
                    for (int i = -1; i <= 1; ++i) {
                        const auto tinted = [&](int px, int py) {
                            return px >= 0 && py >= 0 && px < Size && py < Size
                                && isRedDrawing(colourAt(m_picture, px, py));
                        };
                        nearDrawing = nearDrawing || tinted(x + i, y + j) || tinted(mx + i, my + j);
                    }
                }
                if (!nearDrawing && a != b)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) differs from (%3, %4)")
                                         .arg(x)
                                         .arg(y)
                                         .arg(mx)
                                         .arg(my)));
            }
        }
    }

    // The locus's real section [-2/(3 sqrt 3), 2/(3 sqrt 3)] is the waist on
    // row 100: black from x 62 to 138 (left half checked: path 2 covers the
    // right), and the top of the main component, 4i/(3 sqrt 3), is the neck
    // about row 48. Dark is black or blended with much black; the red lines
    // on black count as dark too.
    void blackRegionHasItsLandmarks()
    {
        // The waist's tip is a cusp; smoothing leaves its last pixels dark
        // rather than black.
        const auto dark = [&](int x, int y) { return qGreen(colourAt(m_picture, x, y)) < 60; };
        int waistLeft = 99;
        while (dark(waistLeft - 1, 100))
            --waistLeft;
        QVERIFY2(waistLeft >= 61 && waistLeft <= 63, qPrintable(QString::number(waistLeft)));

        // Path 4 crosses the neck; its line is dark red on black.
        int neckLeft = 100;
        int neckRight = 100;
        while (dark(neckLeft - 1, 48))
            --neckLeft;
        while (dark(neckRight + 1, 48))
            ++neckRight;
        const int neck = neckRight - neckLeft + 1;
        QVERIFY2(neck >= 7 && neck <= 19, qPrintable(QString::number(neck)));

        // The region with its smoothed fringe, the red drawing left out: from
        // row 15 to 185, and centred on column 100.
        QRect region;
        for (int y = 1; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const QRgb c = colourAt(m_picture, x, y);
                if (dark(x, y) && !isRedDrawing(c) && c != PureRed)
                    region |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(region.top() >= 14 && region.top() <= 17 && region.bottom() >= 183
                     && region.bottom() <= 186 && region.left() + region.right() == Size,
                 qPrintable(describe(region)));
    }

    // Where a line crosses the black locus it is exactly #AA0000.
    void linesOnBlackAreDarkRed_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("path 1 in the lower lobe") << 100 << 130;
        QTest::newRow("path 2 in the waist") << 120 << 100;
    }

    void linesOnBlackAreDarkRed()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(colourAt(m_picture, x, y), QRgb(0xAA0000));
        QCOMPARE(colourAt(m_picture, x - (y == 100 ? 0 : 1), y - (y == 100 ? 1 : 0)), QRgb(0));
    }

    // Each path's line runs through the picture points under its marker
    // positions, 1.44 screen pixels to a picture pixel.
    void lineRunsThroughTheMarkerPositions_data()
    {
        QTest::addColumn<int>("path");
        for (int path = 0; path < static_cast<int>(PointTrack::PathCount); ++path)
            QTest::addRow("path %d", path + 1) << path;
    }

    void lineRunsThroughTheMarkerPositions()
    {
        QFETCH(int, path);
        double sum = 0;
        const auto row = PointTrack::row(path);
        for (const MarkerPosition& position : row)
            sum += distanceToDrawing(m_picture, ParameterMapping::pointUnderMarker(position));
        const double mean = sum / static_cast<double>(row.size());
        QVERIFY2(mean < 2.0, qPrintable(QString::number(mean)));
    }

    // Arrowheads and labels in pure red, each where its path needs it.
    void arrowheadsAndLabelsInPlace_data()
    {
        QTest::addColumn<QRect>("expected");
        const auto box = [](int left, int right, int top, int bottom) {
            return QRect(QPoint(left, top), QPoint(right, bottom));
        };
        QTest::newRow("label 1 right of path 1's tip") << box(110, 114, 183, 190);
        QTest::newRow("label 2 below path 2's end") << box(157, 162, 111, 118);
        QTest::newRow("label 3 right of path 3's rising part") << box(133, 138, 39, 46);
        QTest::newRow("label 4 left of the top bulb") << box(61, 66, 39, 46);
        QTest::newRow("path 4's open head on the way to the neck") << box(87, 91, 46, 52);
        QTest::newRow("path 4's end wedge") << box(97, 101, 26, 29);
    }

    void arrowheadsAndLabelsInPlace()
    {
        QFETCH(QRect, expected);
        const QRect found = pureRedBounds(m_picture, expected.adjusted(-3, -3, 3, 3));
        QVERIFY2(found.isValid(), "nothing drawn");
        const bool close = std::abs(found.left() - expected.left()) <= 1
            && std::abs(found.right() - expected.right()) <= 1
            && std::abs(found.top() - expected.top()) <= 1
            && std::abs(found.bottom() - expected.bottom()) <= 1;
        QVERIFY2(close, qPrintable(describe(found)));
    }

    void arrowTipsAtTheLinesEnds_data()
    {
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<QPoint>("pointing");
        QTest::newRow("path 1 points down") << QPoint(100, 188) << QPoint(0, 1);
        QTest::newRow("path 2 points right") << QPoint(164, 100) << QPoint(1, 0);
        QTest::newRow("path 3 points up") << QPoint(122, 12) << QPoint(0, -1);
    }

    void arrowTipsAtTheLinesEnds()
    {
        QFETCH(QPoint, tip);
        QFETCH(QPoint, pointing);
        QCOMPARE(colourAt(m_picture, tip.x(), tip.y()), PureRed);
        const QPoint beyond = tip + pointing;
        QVERIFY(!isRedDrawing(colourAt(m_picture, beyond.x(), beyond.y())));
        QVERIFY(colourAt(m_picture, beyond.x(), beyond.y()) != PureRed);
        // The head widens behind its tip.
        const QPoint back = tip - 4 * pointing;
        const QPoint across(pointing.y(), pointing.x());
        QCOMPARE(colourAt(m_picture, (back + 2 * across).x(), (back + 2 * across).y()), PureRed);
        QCOMPARE(colourAt(m_picture, (back - 2 * across).x(), (back - 2 * across).y()), PureRed);
    }
};

QTEST_APPLESS_MAIN(TestPathPicture)
#include "tst_PathPicture.moc"
