// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/look/SystemColours.h"
#include "tests/support/NearestStretch.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/WindowTestMain.h"

#include <QTest>

namespace {

// Paints single controls off screen, without the main window, and checks their pixels. Sources are
// either one flat colour, so that whatever is drawn over them stands out, or a picture in which no
// two pixels agree, so that a wrong sample shows. Stretched pictures are compared with a plain
// nearest-pixel stretch, and the scaled marker with an enlarged copy of the unscaled one. Panel,
// marker and glyph button are checked at chosen points against positions worked out from their
// sizes.
constexpr QRgb Blue = 0xFF0000FF;

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture in which every pixel has its own colour, so that any smoothing
// or misplaced sample shows.
QImage coordinatePicture()
{
    QImage image(200, 200, QImage::Format_RGB32);
    // Red holds the column and green the row. Both stay below 200 and fit in a byte, so these two
    // alone make each colour unique; blue adds larger jumps between neighbours.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            image.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) & 0xFF));
    return image;
}

// Sets the alpha byte to opaque, so that pixels compare equal to the 0xFF constants whatever alpha
// the grabbed image carries.
QRgb rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) | 0xFF000000;
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void pictureStretchesWithoutSmoothing_data()
    {
        QTest::addColumn<QSize>("controlSize");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("frame display, 200 to 288") << QSize(288, 288) << qreal(1);
        QTest::newRow("frame display at ratio 2, 200 to 576") << QSize(288, 288) << qreal(2);
        QTest::newRow("three times larger, 200 to 864") << QSize(864, 864) << qreal(1);
        QTest::newRow("wider than high, 200 to 301 x 97") << QSize(301, 97) << qreal(1);
        // 141 x 51 at ratio 3 is 423 x 153 device pixels, neither a whole multiple of 200.
        QTest::newRow("ratio 3 on an odd size, 200 to 423 x 153") << QSize(141, 51) << qreal(3);
        QTest::newRow("shrunk, 200 to 133") << QSize(133, 133) << qreal(1);
    }

    // The control is painted into an image of its size in device pixels at
    // the given ratio, the way a screen of that scale paints it.
    void pictureStretchesWithoutSmoothing()
    {
        QFETCH(QSize, controlSize);
        QFETCH(qreal, ratio);
        Picture picture;
        picture.setStretch(true);
        picture.resize(controlSize);
        const QImage source = coordinatePicture();
        picture.setPicture(source);
        const QSize device = controlSize * ratio;
        QImage shown(device, QImage::Format_RGB32);
        // With the ratio set, the control still paints in its own layout size, and the painter
        // spreads that over the device pixels: 288 becomes 576 at ratio 2.
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::black);
        picture.render(&shown);
        // The ratio has done its work in the painting. At 1 the image is a plain grid of pixels
        // again, like the expected one.
        shown.setDevicePixelRatio(1);
        COMPARE_PICTURES(shown, stretchNearest(source, device));

        // Painted again at another ratio, it is stretched anew.
        QImage once(controlSize, QImage::Format_RGB32);
        picture.render(&once);
        COMPARE_PICTURES(once, stretchNearest(source, controlSize));
    }

    void pictureWithTransparencyShowsWhatLiesBehind()
    {
        // The parent plays the background: grabbing it paints the parent first and then the child
        // over it.
        Picture ground;
        ground.resize(20, 20);
        ground.setPicture(solid({20, 20}, Blue));
        Picture picture(&ground);
        picture.setStretch(true);
        picture.setGeometry(0, 0, 20, 20);
        // The format needs an alpha channel for the clear half. Stretched from 10 to 20 pixels,
        // source columns 0 to 4 cover columns 0 to 9, so column 10 is the first clear one.
        QImage halfClear(10, 10, QImage::Format_ARGB32);
        halfClear.fill(Qt::transparent);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 5; ++x)
                halfClear.setPixel(x, y, 0xFFFF0000);
        picture.setPicture(halfClear);
        const QImage shown = ground.grab().toImage();
        QCOMPARE(rgb(shown, 0, 0), 0xFFFF0000u);
        QCOMPARE(rgb(shown, 9, 19), 0xFFFF0000u);
        QCOMPARE(rgb(shown, 10, 0), Blue);
        QCOMPARE(rgb(shown, 19, 19), Blue);
        // An empty picture lets everything through.
        picture.clearPicture();
        // This pixel was red before, so blue shows that the old picture is gone as well.
        QCOMPARE(rgb(ground.grab().toImage(), 0, 0), Blue);
    }

    void markerPaintsOnlyItsCircle()
    {
        Picture ground;
        ground.resize(40, 40);
        ground.setPicture(solid({40, 40}, Blue));
        CircleShape marker(&ground);
        marker.setGeometry(10, 10, 12, 18);
        // Red ring, white disc and blue ground are three different colours, so each pixel tells
        // which part was painted there.
        marker.setPenColour(Qt::red);
        marker.setBrushColour(Qt::white);
        const QImage box = ground.grab().toImage().copy(10, 10, 12, 18);

        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 12; ++x) {
                // The circle's square is 11 x 11 inside the 12 x 18 box: one column is free at the
                // left, four rows above and three below. No column is free at the right, so x
                // needs no upper limit.
                const bool outsideSquare = x == 0 || y < 4 || y > 14;
                if (outsideSquare)
                    QVERIFY2(rgb(box, x, y) == Blue,
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
        // The circle touches every side of its square, columns 1-11, rows 4-14.
        QCOMPARE(rgb(box, 1, 9), 0xFFFF0000);
        QCOMPARE(rgb(box, 11, 9), 0xFFFF0000);
        QCOMPARE(rgb(box, 6, 4), 0xFFFF0000);
        QCOMPARE(rgb(box, 6, 14), 0xFFFF0000);
        // The ring is two pixels thick, then white to the centre pixel.
        QCOMPARE(rgb(box, 2, 9), 0xFFFF0000);
        // Row 9 runs through the centre: ring in columns 1 and 2, white from 3 to 9, ring in 10
        // and 11, which makes 2 + 7 + 2 = 11.
        QCOMPARE(rgb(box, 3, 9), 0xFFFFFFFF);
        QCOMPARE(rgb(box, 6, 9), 0xFFFFFFFF);
        QCOMPARE(rgb(box, 10, 9), 0xFFFF0000);
        QCOMPARE(rgb(box, 9, 9), 0xFFFFFFFF);
        // The square's corners lie outside the circle.
        QCOMPARE(rgb(box, 1, 4), Blue);
        QCOMPARE(rgb(box, 11, 14), Blue);
        QCOMPARE(rgb(box, 11, 4), Blue);
        QCOMPARE(rgb(box, 1, 14), Blue);
    }

    // At a whole scale factor each marker pixel is a square block of that
    // many screen pixels, and Left and Top stay in layout pixels.
    void markerScalesPixelForPixel_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
    }

    void markerScalesPixelForPixel()
    {
        QFETCH(int, scale);
        // Builds the same scene at a given factor and returns just the marker's box. The ground
        // grows with the factor too, so the box always lies on blue.
        const auto markerBox = [](int factor) {
            Picture ground;
            ground.resize(60 * factor, 60 * factor);
            ground.setStretch(true);
            ground.setPicture(solid({60, 60}, Blue));
            CircleShape marker(&ground);
            marker.setScale(factor);
            // The geometry is set in screen pixels, while `setLeft` and `setTop` below take layout
            // pixels and multiply by the scale: at factor 2, (10, 20) puts the widget at (20, 40).
            marker.setGeometry(0, 0, 12 * factor, 18 * factor);
            marker.setLeft(10);
            marker.setTop(20);
            marker.setPenColour(Qt::red);
            marker.setBrushColour(Qt::white);
            // QCOMPARE returns without a value when it fails, which a lambda returning an image
            // does not allow, so the checks sit in a void lambda called on the spot.
            [&] {
                QCOMPARE(marker.Left(), 10);
                QCOMPARE(marker.Top(), 20);
                QCOMPARE(marker.pos(), QPoint(10, 20) * factor);
            }();
            return ground.grab().toImage().copy(
                QRect(QPoint(10, 20) * factor, QSize(12, 18) * factor));
        };
        const QImage single = markerBox(1);
        const QImage scaled = markerBox(scale);
        // The fast transformation takes the nearest pixel, so every pixel of the single marker
        // becomes a block of scale x scale without blending.
        COMPARE_PICTURES(
            scaled,
            single.scaled(single.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void panelBorderBevelAndPictureArea()
    {
        Panel panel;
        panel.resize(300, 300);
        // The picture is a child of the client area, so its geometry counts from there and not
        // from the panel's outer edge.
        Picture picture(panel.client());
        picture.setStretch(true);
        picture.setGeometry(panel.clientAlignedRect());
        picture.setPicture(solid({200, 200}, Blue));
        const QImage shown = panel.grab().toImage();

        // The flat border takes 2 pixels a side, leaving 296, and the bevel 4 more, leaving 288.
        // The offset of 4 is the bevel alone; with the border it becomes 6 in the panel.
        QCOMPARE(panel.clientAlignedRect(), QRect(4, 4, 288, 288));
        const QRgb shadow = SystemColours::ButtonShadow;
        const QRgb face = SystemColours::ButtonFace;
        const QRgb highlight = SystemColours::ButtonHighlight;
        // The flat border: shadow outside, face inside, on every side.
        for (int i : {0, 150, 299}) {
            QCOMPARE(rgb(shown, i, 0), shadow);
            QCOMPARE(rgb(shown, 0, i), shadow);
            QCOMPARE(rgb(shown, i, 299), shadow);
            QCOMPARE(rgb(shown, 299, i), shadow);
        }
        QCOMPARE(rgb(shown, 150, 1), face);
        QCOMPARE(rgb(shown, 298, 150), face);
        // The lowered bevel: four rings, shadow at top and left, highlight at
        // bottom and right.
        for (int ring = 0; ring < 4; ++ring) {
            // Rings are counted inwards: near runs from 2 to 5 and far from 297 down to 294, which
            // leaves 6 to 293 for the picture.
            const int near = 2 + ring;
            const int far = 297 - ring;
            QCOMPARE(rgb(shown, 150, near), shadow);
            QCOMPARE(rgb(shown, near, 150), shadow);
            QCOMPARE(rgb(shown, 150, far), highlight);
            QCOMPARE(rgb(shown, far, 150), highlight);
        }
        // The picture fills exactly (6, 6) to (293, 293) of the panel.
        QCOMPARE(rgb(shown, 6, 6), Blue);
        QCOMPARE(rgb(shown, 293, 293), Blue);
        QCOMPARE(rgb(shown, 5, 150), shadow);
        QCOMPARE(rgb(shown, 294, 150), highlight);
    }

    // At a whole scale factor the glyph is drawn pixel for pixel larger and
    // set that much further from its caption.
    void glyphScalesPixelForPixel()
    {
        GlyphButton button;
        button.setText("Play");
        QImage glyph = solid({24, 24}, 0xFFFF00FF);
        // A single blue pixel on the key colour. At scale 2 it has to fill columns and rows 24 and
        // 25 of the glyph area.
        glyph.setPixel(12, 12, 0xFF0000FF);
        button.setGlyph(glyph);
        button.setScale(2);
        button.resize(150, 146);
        const QRect glyphArea = button.glyphRect();
        QCOMPARE(glyphArea.size(), QSize(48, 48));
        // `right()` is the last column inside the rectangle, so 1 is added to get past it; the 8
        // is the unscaled gap of 4 times the scale.
        QCOMPARE(button.captionRect().left(), glyphArea.right() + 1 + 8);
        const QImage shown = button.grab().toImage();
        for (const QPoint& block : {QPoint(24, 24), QPoint(25, 24), QPoint(24, 25), QPoint(25, 25)})
            QCOMPARE(rgb(shown, glyphArea.left() + block.x(), glyphArea.top() + block.y()),
                     0xFF0000FF);
        // The columns on either side of the block, 26 and 23, must not be blue, or the pixel was
        // drawn too wide or smoothed.
        QVERIFY(rgb(shown, glyphArea.left() + 26, glyphArea.top() + 24) != 0xFF0000FF);
        QVERIFY(rgb(shown, glyphArea.left() + 23, glyphArea.top() + 24) != 0xFF0000FF);
    }

    void glyphKeyedOnItsBottomLeftPixel()
    {
        QImage glyph = solid({24, 24}, 0xFFFE00FE);
        glyph.setPixel(12, 12, 0xFF123456);
        glyph.setPixel(0, 0, 0xFFFF00FF); // near the key, but not it
        // The key is read from pixel (0, 23), here 0xFE00FE. Only exact matches turn clear: the
        // corner at (0, 0) differs by one step in red and blue and must stay opaque.
        const QImage keyed = keyedOnBottomLeft(glyph);
        QCOMPARE(qAlpha(keyed.pixel(0, 23)), 0);
        QCOMPARE(qAlpha(keyed.pixel(23, 0)), 0);
        QCOMPARE(keyed.pixel(12, 12), 0xFF123456);
        QCOMPARE(keyed.pixel(0, 0), 0xFFFF00FF);
    }

    void glyphDrawnBesideTheCaption()
    {
        GlyphButton button;
        button.setText("Play");
        button.resize(75, 73);
        QImage glyph = solid({24, 24}, 0xFFFF00FF);
        glyph.setPixel(12, 12, 0xFF0000FF);
        button.setGlyph(glyph);

        // Measured with the button's own font, so the expected places hold whichever font the
        // system supplies.
        const int captionWidth = button.fontMetrics().horizontalAdvance("Play");
        const QRect glyphArea = button.glyphRect();
        QCOMPARE(glyphArea.size(), QSize(24, 24));
        // Glyph, gap and caption are centred as one group. A caption 25 pixels wide would give (75
        // - 53) / 2 = 11.
        QCOMPARE(glyphArea.left(), (75 - (24 + 4 + captionWidth)) / 2);
        // Whole-number division: 49 / 2 puts the glyph at row 24.
        QCOMPARE(glyphArea.top(), (73 - 24) / 2);
        QCOMPARE(button.captionRect().left(), glyphArea.right() + 1 + 4);

        const QImage shown = button.grab().toImage();
        // `bottom()` is the last row inside the rectangle, so this is the very pixel that sets the
        // key.
        const QRgb keyPixel = rgb(shown, glyphArea.left(), glyphArea.bottom());
        QVERIFY2(keyPixel != 0xFFFF00FF, "the glyph's transparent colour was drawn");
        QCOMPARE(rgb(shown, glyphArea.left() + 12, glyphArea.top() + 12), 0xFF0000FF);
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestControls)
#include "tst_Controls.moc"
