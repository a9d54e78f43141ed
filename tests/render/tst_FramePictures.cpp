// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/AssetNames.h"
#include "core/PointTrack.h"
#include "render/FramePalette.h"
#include "tests/render/CommittedAssets.h"
#include "tests/render/FrameBands.h"
#include "tests/render/PngHeader.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr int Size = 200;
constexpr int Centre = 100;

double radius(int x, int y)
{
    return std::hypot(x - Centre, y - Centre);
}

double blackShare(const QImage& frame)
{
    int black = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x)
            black += (frame.pixel(x, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    return static_cast<double>(black) / (Size * Size);
}

QByteArray digest(const QImage& frame)
{
    return QCryptographicHash::hash(QByteArrayView(frame.constBits(), frame.sizeInBytes()),
                                    QCryptographicHash::Sha256);
}

void addPathRows()
{
    QTest::addColumn<int>("path");
    for (int path = 0; path < static_cast<int>(PointTrack::PathCount); ++path)
        QTest::addRow("path %d", path + 1) << path;
}

// Pixels of band 2 and above inside the 98-pixel disc whose band does not
// occur in the 3 x 3 neighbourhood of their turn by 120 degrees.
struct TurnMismatch
{
    qint64 Mismatched = 0;
    qint64 Compared = 0;
};

TurnMismatch turnMismatch(const QImage& frame)
{
    const double c = std::cos(2 * std::numbers::pi / 3);
    const double s = std::sin(2 * std::numbers::pi / 3);
    TurnMismatch result;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const int band = FrameBands::band(frame, x, y);
            if (radius(x, y) > 98 || band == 0 || band == 1)
                continue;
            const double dx = x - Centre;
            const double dy = y - Centre;
            const int tx = static_cast<int>(std::lround(Centre + c * dx - s * dy));
            const int ty = static_cast<int>(std::lround(Centre + s * dx + c * dy));
            bool found = false;
            for (int j = -1; j <= 1 && !found; ++j) {
                for (int i = -1; i <= 1 && !found; ++i)
                    found = FrameBands::band(frame, tx + i, ty + j) == band;
            }
            ++result.Compared;
            result.Mismatched += found ? 0 : 1;
        }
    }
    return result;
}

// Third angular moment of the black pixels: its phase, divided by three, is
// the direction of the set's three lobes (mod 120 degrees), in degrees
// counter-clockwise from 3 o'clock.
double lobeDirection(const QImage& frame)
{
    double re = 0;
    double im = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if ((frame.pixel(x, y) & 0xFFFFFF) != 0)
                continue;
            const double angle = std::atan2(Centre - y, x - Centre);
            const double weight = std::pow(radius(x, y), 3);
            re += weight * std::cos(3 * angle);
            im += weight * std::sin(3 * angle);
        }
    }
    const double degrees = std::atan2(im, re) * 180 / std::numbers::pi / 3;
    return degrees < 0 ? degrees + 120 : degrees;
}

} // namespace

class TestFramePictures : public QObject
{
    Q_OBJECT

private slots:
    void framesExistAsOpaque24BitPictures_data() { addPathRows(); }

    void framesExistAsOpaque24BitPictures()
    {
        QFETCH(int, path);
        const int count = CommittedAssets::frameCount(path);
        for (int frame = 0; frame < count; ++frame) {
            const std::string name = AssetNames::frame(path, frame);
            const auto header = PngHeader::read(CommittedAssets::path(name));
            QVERIFY2(header, name.c_str());
            QVERIFY2(header->BitDepth == 8 && header->ColourType == 2, name.c_str());
            QCOMPARE(CommittedAssets::frame(path, frame).size(), QSize(Size, Size));
        }
        QVERIFY2(!QFileInfo::exists(CommittedAssets::path(AssetNames::frame(path, count))),
                 "a frame past the path's last");
    }

    // Every colour is a band colour: blue 0, red ten times green mod 256.
    void everyPixelIsAPaletteColour_data() { addPathRows(); }

    void everyPixelIsAPaletteColour()
    {
        QFETCH(int, path);
        for (int frame = 0; frame < CommittedAssets::frameCount(path); ++frame) {
            const QImage& image = CommittedAssets::frame(path, frame);
            for (int y = 0; y < Size; ++y) {
                for (int x = 0; x < Size; ++x) {
                    if (FrameBands::band(image, x, y) == FrameBands::NotInPalette)
                        QFAIL(qPrintable(QStringLiteral("frame %1 pixel (%2, %3) is #%4")
                                             .arg(frame)
                                             .arg(x)
                                             .arg(y)
                                             .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16)));
                }
            }
        }
    }

    // Top row and left column reach |z| = 2 and are band 0; the bottom row and
    // right column stop at 1.98 and carry band 1 exactly where |z| < 2, on
    // columns or rows 86 to 114.
    void edgesAreBandsZeroAndOne_data() { addPathRows(); }

    void edgesAreBandsZeroAndOne()
    {
        QFETCH(int, path);
        for (int frame = 0; frame < CommittedAssets::frameCount(path); ++frame) {
            const QImage& image = CommittedAssets::frame(path, frame);
            for (int i = 0; i < Size; ++i) {
                const int farEdge = (i >= 86 && i <= 114) ? 1 : 0;
                const auto where = [&](const char* edge) {
                    return qPrintable(
                        QStringLiteral("frame %1, %2 at %3").arg(frame).arg(edge).arg(i));
                };
                QVERIFY2(FrameBands::band(image, i, 0) == 0, where("top row"));
                QVERIFY2(FrameBands::band(image, 0, i) == 0, where("left column"));
                QVERIFY2(FrameBands::band(image, i, Size - 1) == farEdge, where("bottom row"));
                QVERIFY2(FrameBands::band(image, Size - 1, i) == farEdge, where("right column"));
            }
        }
    }

    // For P = 0 band n is the ring 2^(1/3^n) <= |z| < 2^(1/3^(n-1)), 50 pixels
    // to the unit: outer radii 100, 63.0, 54.0, 51.3 and 50.43.
    void startFrameIsABandedDisc_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("inner");
        QTest::addColumn<double>("outer");
        for (int band = 0; band <= 4; ++band) {
            const double outer = band == 0 ? 1e9 : 50 * std::pow(2.0, std::pow(3.0, 1 - band));
            const double inner = 50 * std::pow(2.0, std::pow(3.0, -band));
            QTest::addRow("band %d", band) << band << inner << outer;
        }
    }

    void startFrameIsABandedDisc()
    {
        QFETCH(int, band);
        QFETCH(double, inner);
        QFETCH(double, outer);
        const QImage& image = CommittedAssets::frame(0, 0);
        double nearest = 1e9;
        double farthest = 0;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (FrameBands::band(image, x, y) != band)
                    continue;
                nearest = std::min(nearest, radius(x, y));
                farthest = std::max(farthest, radius(x, y));
            }
        }
        QVERIFY2(nearest >= inner && nearest < inner + 0.5, qPrintable(QString::number(nearest)));
        if (band > 0)
            QVERIFY2(farthest < outer && farthest > outer - 0.5,
                     qPrintable(QString::number(farthest)));
    }

    // Pixels exactly on the unit circle may escape after many steps, as
    // |z|^2 rounds to just above 1: the few higher bands on the rim.
    void startFrameIsABlackDiscOfRadius50()
    {
        const QImage& image = CommittedAssets::frame(0, 0);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const bool black = (image.pixel(x, y) & 0xFFFFFF) == 0;
                if (radius(x, y) < 49.99)
                    QVERIFY2(black, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                else if (radius(x, y) > 50.2)
                    QVERIFY2(!black, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }

    // A turn of 120 degrees maps each frame onto itself up to the grid. Bands
    // 0 and 1 are circles for every P and are left out, so that the check
    // looks at the set and the bands that follow it. Dust-like frames cannot
    // match well on a grid, so the bound holds for the share over a path,
    // where a frame rendered without the symmetry (unequal scales in x and y,
    // say) misses on a fifth of the pixels or more.
    void framesAreThreefoldSymmetric_data() { addPathRows(); }

    void framesAreThreefoldSymmetric()
    {
        QFETCH(int, path);
        TurnMismatch total;
        for (int frame = 0; frame < CommittedAssets::frameCount(path); ++frame) {
            const TurnMismatch one = turnMismatch(CommittedAssets::frame(path, frame));
            QVERIFY2(one.Mismatched * 3 < one.Compared, qPrintable(QString::number(frame)));
            total.Mismatched += one.Mismatched;
            total.Compared += one.Compared;
        }
        const double share
            = static_cast<double>(total.Mismatched) / static_cast<double>(total.Compared);
        QVERIFY2(share < 0.08, qPrintable(QString::number(share)));
    }

    // Frames for a real P are their own mirror image top to bottom (about row
    // 100), for an imaginary P left to right (about column 100). The iteration
    // keeps these symmetries bit for bit, so not one pixel may break them.
    void framesOnAnAxisAreMirrorImages_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("topToBottom");
        for (int frame = 0; frame < CommittedAssets::frameCount(1); ++frame)
            QTest::addRow("path 2 frame %d top to bottom", frame) << 1 << frame << true;
        QTest::newRow("path 4 frame 0 top to bottom") << 3 << 0 << true;
        for (int frame = 0; frame < CommittedAssets::frameCount(0); ++frame)
            QTest::addRow("path 1 frame %d left to right", frame) << 0 << frame << false;
        QTest::newRow("path 4 frame 82 left to right") << 3 << 82 << false;
    }

    void framesOnAnAxisAreMirrorImages()
    {
        QFETCH(int, path);
        QFETCH(int, frame);
        QFETCH(bool, topToBottom);
        const QImage& image = CommittedAssets::frame(path, frame);
        // Row 0 and column 0 have no partner inside the picture.
        for (int y = 1; y < Size; ++y) {
            for (int x = 1; x < Size; ++x) {
                const QRgb mirrored
                    = topToBottom ? image.pixel(x, 2 * Centre - y) : image.pixel(2 * Centre - x, y);
                if (image.pixel(x, y) != mirrored)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) breaks it").arg(x).arg(y)));
            }
        }
    }

    // The lobes point away from the marker's side, in the directions the
    // path picture implies: right of the centre 1, 5 and 9 o'clock; below it
    // 2, 6 and 10; left of it 3, 7 and 11; above it 12, 4 and 8.
    void lobesFaceTheWayOfTheMarker_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("frame");
        QTest::addColumn<double>("expected"); // a lobe's direction mod 120 degrees
        QTest::newRow("path 2 frame 20, right of the centre") << 1 << 20 << 60.0;
        QTest::newRow("path 1 frame 30, below the centre") << 0 << 30 << 30.0;
        QTest::newRow("path 4 frame 0, left of the centre") << 3 << 0 << 0.0;
        QTest::newRow("path 4 frame 82, above the centre") << 3 << 82 << 90.0;
    }

    void lobesFaceTheWayOfTheMarker()
    {
        QFETCH(int, path);
        QFETCH(int, frame);
        QFETCH(double, expected);
        const double direction = lobeDirection(CommittedAssets::frame(path, frame));
        double off = std::fmod(std::abs(direction - expected), 120.0);
        off = std::min(off, 120.0 - off);
        QVERIFY2(off < 15.0, qPrintable(QString::number(direction)));
    }

    // The black share of the frames follows the black region of the path
    // picture: a fifth of the frame at the centre, falling to nothing where
    // a path leaves the region and rising where it enters. Black here is
    // the colour, so it includes the thin rings of band 12.
    void blackShareFollowsThePathPicture_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("firstFrame");
        QTest::addColumn<int>("lastFrame");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("path 1 start, a fifth black") << 0 << 0 << 0 << 0.18 << 0.22;
        QTest::newRow("path 1 inside the lower lobe and bulb") << 0 << 1 << 50 << 0.05 << 0.22;
        QTest::newRow("path 1 past the bottom bulb") << 0 << 56 << 66 << 0.0 << 0.005;
        QTest::newRow("path 2 inside the waist") << 1 << 0 << 24 << 0.15 << 0.22;
        QTest::newRow("path 2 just past the real section's end") << 1 << 26 << 27 << 0.0 << 0.005;
        QTest::newRow("path 2 green with black specks") << 1 << 30 << 49 << 0.0 << 0.01;
        QTest::newRow("path 3 starts outside") << 2 << 0 << 6 << 0.0 << 0.01;
        QTest::newRow("path 3 runs inside") << 2 << 18 << 25 << 0.1 << 0.22;
        QTest::newRow("path 3 ends outside") << 2 << 54 << 61 << 0.0 << 0.005;
        QTest::newRow("path 4 starts inside") << 3 << 0 << 22 << 0.1 << 0.22;
        QTest::newRow("path 4 ends just inside the top bulb") << 3 << 82 << 82 << 0.03 << 0.22;
    }

    void blackShareFollowsThePathPicture()
    {
        QFETCH(int, path);
        QFETCH(int, firstFrame);
        QFETCH(int, lastFrame);
        QFETCH(double, least);
        QFETCH(double, most);
        for (int frame = firstFrame; frame <= lastFrame; ++frame) {
            const double share = blackShare(CommittedAssets::frame(path, frame));
            QVERIFY2(share >= least && share <= most,
                     qPrintable(QStringLiteral("frame %1: %2").arg(frame).arg(share)));
        }
    }

    // Path 4 runs along the edge: its black share rises and falls.
    void path4BlackShareRisesAndFalls()
    {
        int turns = 0;
        double previous = blackShare(CommittedAssets::frame(3, 0));
        int trend = 0;
        for (int frame = 1; frame < CommittedAssets::frameCount(3); ++frame) {
            const double share = blackShare(CommittedAssets::frame(3, frame));
            const int step = share > previous + 0.01 ? 1 : (share < previous - 0.01 ? -1 : 0);
            if (step != 0 && trend != 0 && step != trend)
                ++turns;
            if (step != 0)
                trend = step;
            previous = share;
        }
        QVERIFY2(turns >= 6, qPrintable(QString::number(turns)));
    }

    // Both paths start at P = 0; otherwise every frame differs from every
    // other, and in particular no path's last frame is another's first.
    void onlyTheSharedStartRepeats()
    {
        QHash<QByteArray, QString> seen;
        QStringList repeats;
        for (int path = 0; path < static_cast<int>(PointTrack::PathCount); ++path) {
            for (int frame = 0; frame < CommittedAssets::frameCount(path); ++frame) {
                const QString name = QStringLiteral("path %1 frame %2").arg(path + 1).arg(frame);
                const QByteArray key = digest(CommittedAssets::frame(path, frame));
                if (seen.contains(key))
                    repeats << name + " = " + seen[key];
                else
                    seen.insert(key, name);
            }
        }
        QCOMPARE(repeats, QStringList{"path 2 frame 0 = path 1 frame 0"});
        QCOMPARE(seen.size(), 261);
    }

    void bandOneIsNearlyHalfOfAllPixels()
    {
        qint64 bandOne = 0;
        qint64 all = 0;
        for (int path = 0; path < static_cast<int>(PointTrack::PathCount); ++path) {
            for (int frame = 0; frame < CommittedAssets::frameCount(path); ++frame) {
                const QImage& image = CommittedAssets::frame(path, frame);
                for (int y = 0; y < Size; ++y) {
                    for (int x = 0; x < Size; ++x)
                        bandOne += FrameBands::band(image, x, y) == 1 ? 1 : 0;
                }
                all += Size * Size;
            }
        }
        const double share = static_cast<double>(bandOne) / static_cast<double>(all);
        QVERIFY2(share > 0.4 && share < 0.5, qPrintable(QString::number(share)));
    }
};

QTEST_APPLESS_MAIN(TestFramePictures)
#include "tst_FramePictures.moc"
