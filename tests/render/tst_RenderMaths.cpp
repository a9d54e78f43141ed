// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PointTrack.h"
#include "render/EscapeTime.h"
#include "render/FramePalette.h"
#include "render/GroundPalette.h"
#include "render/ParameterMapping.h"

#include <QTest>

#include <cmath>

// Checks the arithmetic behind the pictures against worked values: the colour of an escape band,
// the step count at the escape circle, and the way a marker position becomes a point in the
// picture and then a parameter. A test with a table reads its rows from the slot of the same name
// ending in _data, which QTest runs first. Rgb is declared a metatype so that it can be a column
// in those tables. The tests share no state.
Q_DECLARE_METATYPE(Rgb)

namespace {

Rgb hex(unsigned value)
{
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

// Padded with zeros to six digits, so black reads #000000. The text also serves as the key when
// distinct colours are counted.
QString describe(Rgb c)
{
    return QStringLiteral("#%1").arg((c.Red << 16) | (c.Green << 8) | c.Blue, 6, 16,
                                     QLatin1Char('0'));
}

} // namespace

class TestRenderMaths : public QObject
{
    Q_OBJECT

private slots:
    // The rows fit one rule: green is 221 + 2.9 * band rounded to a whole number, red is ten times
    // that, and both are kept modulo 256. Band 4 gives 232.6, so green is 233 and red is 2330 -
    // 2304 = 26, which is 0x1A.
    void frameBandColour_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<Rgb>("expected");
        QTest::newRow("band 0, the ground outside |z| = 2") << 0 << hex(0xA2DD00);
        QTest::newRow("band 1") << 1 << hex(0xC0E000);
        QTest::newRow("band 2") << 2 << hex(0xDEE300);
        QTest::newRow("band 3") << 3 << hex(0xFCE600);
        QTest::newRow("band 4, red wrapped past 255") << 4 << hex(0x1AE900);
        QTest::newRow("band 5, 235.5 rounds to even 236") << 5 << hex(0x38EC00);
        QTest::newRow("band 6") << 6 << hex(0x4CEE00);
        QTest::newRow("band 11") << 11 << hex(0xE2FD00);
        QTest::newRow("band 12, green 256 wraps to black") << 12 << hex(0x000000);
        QTest::newRow("band 13") << 13 << hex(0x1E0300);
        // This row tells half-to-even from half-up: 264.5 becomes 264, leaving green 8 and red 80,
        // whereas 265 would give 9 and 90. Bands 5 and 25 come out the same either way.
        QTest::newRow("band 15, 264.5 rounds to even 264") << 15 << hex(0x500800);
        QTest::newRow("band 25, 293.5 rounds to even 294") << 25 << hex(0x7C2600);
        QTest::newRow("band 94 repeats band 6") << 94 << hex(0x4CEE00);
        QTest::newRow("band 99, the last") << 99 << hex(0xD8FC00);
        QTest::newRow("the filled set") << EscapeTime::Bounded << hex(0x000000);
    }

    void frameBandColour()
    {
        QFETCH(int, band);
        QFETCH(Rgb, expected);
        const Rgb actual = FramePalette::colour(band);
        QVERIFY2(actual == expected, qPrintable(describe(actual)));
    }

    // Band 94 lands on the colour of band 6, so the hundred bands give 99 colours; another clash
    // would lower the count.
    void framePaletteHas99DistinctColours()
    {
        QSet<QString> colours;
        for (int band = 0; band < FramePalette::BandCount; ++band)
            colours.insert(describe(FramePalette::colour(band)));
        QCOMPARE(colours.size(), 99);
    }

    void groundBandColour_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<Rgb>("expected");
        QTest::newRow("band 2, outermost in the picture") << 2 << hex(0x2C9E00);
        QTest::newRow("band 3") << 3 << hex(0x54A200);
        QTest::newRow("band 4") << 4 << hex(0x72A500);
        QTest::newRow("band 5") << 5 << hex(0x9AA900);
        QTest::newRow("the locus") << EscapeTime::Bounded << hex(0x000000);
    }

    void groundBandColour()
    {
        QFETCH(int, band);
        QFETCH(Rgb, expected);
        const Rgb actual = GroundPalette::colour(band);
        QVERIFY2(actual == expected, qPrintable(describe(actual)));
    }

    void escapeCountAtTheEscapeCircle_data()
    {
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("im");
        QTest::addColumn<int>("expected");
        // Zero steps means that the test against the circle comes before the first step and counts
        // the circle itself as outside.
        QTest::newRow("|z| = 2 exactly has escaped") << 0.0 << 2.0 << 0;
        QTest::newRow("z = -2 exactly has escaped") << -2.0 << 0.0 << 0;
        QTest::newRow("just inside: one step") << 0.0 << 1.98 << 1;
        QTest::newRow("z = i cycles through -i and never escapes")
            << 0.0 << 1.0 << EscapeTime::Bounded;
    }

    void escapeCountAtTheEscapeCircle()
    {
        QFETCH(double, re);
        QFETCH(double, im);
        QFETCH(int, expected);
        QCOMPARE(EscapeTime::count({re, im}, {}, FramePalette::BandCount), expected);
    }

    // The marker position is moved 2 across and 5 down, then divided by 1.44 screen pixels per
    // picture pixel. The result is about (101.39, 102.08), so even the start marker is not exactly
    // on the centre.
    void startMarkerIsUnderThePictureCentre()
    {
        const PicturePoint point = ParameterMapping::pointUnderMarker({144, 142});
        QCOMPARE(point.X, 146 / 1.44);
        QCOMPARE(point.Y, 147 / 1.44);
    }

    void sharedStartIsParameterZero_data()
    {
        QTest::addColumn<int>("path");
        QTest::newRow("path 1") << 0;
        QTest::newRow("path 2") << 1;
    }

    // Compared exactly: the point under the start marker is more than a pixel off both axes, and
    // only snapping to both makes the parameter zero.
    void sharedStartIsParameterZero()
    {
        QFETCH(int, path);
        const auto p = ParameterMapping::frameParameter(path, 0);
        QVERIFY(p);
        QVERIFY(p->Re == 0.0 && p->Im == 0.0);
    }

    void axisSnapping_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("realAxis");
        QTest::addColumn<bool>("imaginaryAxis");
        // Frame 0 is left out because it lies on both axes, which sharedStartIsParameterZero
        // covers.
        for (int frame = 1; frame < 67; ++frame)
            QTest::addRow("path 1 frame %d on the imaginary axis", frame)
                << 0 << frame << false << true;
        for (int frame = 1; frame < 50; ++frame)
            QTest::addRow("path 2 frame %d on the real axis", frame) << 1 << frame << true << false;
        QTest::newRow("path 4 starts on the real axis") << 3 << 0 << true << false;
        QTest::newRow("path 4 ends on the imaginary axis") << 3 << 82 << false << true;
        QTest::newRow("path 4 frame 1 is off the axis") << 3 << 1 << false << false;
        // Being close to column 100 is not enough to be snapped: the path only crosses the axis
        // here, so both parts must stay as measured.
        QTest::newRow("path 4 frame 60 passes column 100 off the axis")
            << 3 << 60 << false << false;
        QTest::newRow("path 4 frame 61 passes column 100 off the axis")
            << 3 << 61 << false << false;
        QTest::newRow("path 4 frame 80 is off the axis") << 3 << 80 << false << false;
        QTest::newRow("path 3 starts off the axes") << 2 << 0 << false << false;
    }

    // A snapped parameter keeps its other part from the marker's picture point,
    // and only positions that really sit next to the line are snapped.
    void axisSnapping()
    {
        QFETCH(int, path);
        QFETCH(int, frame);
        QFETCH(bool, realAxis);
        QFETCH(bool, imaginaryAxis);
        const MarkerPosition* position = PointTrack::entry(path, frame);
        QVERIFY(position);
        const PicturePoint point = ParameterMapping::pointUnderMarker(*position);
        const Complex unsnapped = ParameterMapping::parameterAt(point);
        const Complex p = *ParameterMapping::frameParameter(path, frame);
        QCOMPARE(p.Im == 0.0, realAxis);
        QCOMPARE(p.Re == 0.0, imaginaryAxis);
        if (!realAxis)
            QCOMPARE(p.Im, unsnapped.Im);
        if (!imaginaryAxis)
            QCOMPARE(p.Re, unsnapped.Re);
        if (realAxis)
            QVERIFY2(std::abs(point.Y - ParameterMapping::CentreY) < 2.2, "far from row 100");
        if (imaginaryAxis)
            QVERIFY2(std::abs(point.X - ParameterMapping::CentreX) < 2.2, "far from column 100");
    }

    void noParameterPastTheTrack()
    {
        // Frame 66 is the last one in the rows for path 1, so 67 is the first past its end. Path
        // indexes start at 0, so 4 is past path 4.
        QVERIFY(!ParameterMapping::frameParameter(0, 67));
        QVERIFY(!ParameterMapping::frameParameter(4, 0));
    }
};

QTEST_APPLESS_MAIN(TestRenderMaths)
#include "tst_RenderMaths.moc"
