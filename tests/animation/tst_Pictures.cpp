// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FrameSequence.h"
#include "animation/MarkerPlacement.h"
#include "animation/PictureLibrary.h"
#include "animation/ShowFrame.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "tests/support/NearestStretch.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/ScreenImage.h"
#include "tests/support/WindowTestMain.h"

#include <QPaintEvent>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Runs the real main window through the QTest slots, each on a window of its own, and compares
// pixels with pictures computed in the test. One group checks what the window holds and shows at
// rest: sequence lengths, stretched frames, button glyphs. The other calls the timer handler by
// hand and checks the result twice over: which region of the path picture was asked to repaint,
// and whether the screen then equals a full fresh painting. The global `FrameIndex` is shared by
// the handler and the tests, which set it to start a path part of the way along.
QImage areaOf(const QWidget& window, const QWidget& child)
{
    // `grab` is not const, hence the cast. The whole window is painted and then cut, so whatever
    // lies over the child, such as the marker over the path picture, is in the result.
    const QImage shot = const_cast<QWidget&>(window).grab().toImage();
    return shot.copy(QRect(child.mapTo(&window, QPoint(0, 0)), child.size()));
}

// The window painted afresh from nothing, in the same device pixels.
QImage paintedAfresh(QWidget& window)
{
    return window.grab().toImage();
}

// Everything a widget is asked to paint while one is installed on it.
class PaintedRegion : public QObject
{
public:
    // Qt drops the filter when this object is destroyed, so ending its life is all it takes to
    // stop recording.
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }

    const QRegion& region() const { return m_region; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_region += static_cast<QPaintEvent*>(event)->region();
        // False lets the paint event go on to the widget; true would swallow it and leave the area
        // unpainted.
        return false;
    }

private:
    QRegion m_region;
};

// Gives a region as text for failure messages, one "(x, y) w x h" for each rectangle. An empty
// region reads "nothing", so that a message never ends in a blank.
QString described(const QRegion& region)
{
    QStringList rects;
    for (const QRect& rect : region)
        rects << QStringLiteral("(%1, %2) %3 x %4")
                     .arg(rect.x())
                     .arg(rect.y())
                     .arg(rect.width())
                     .arg(rect.height());
    return rects.isEmpty() ? QStringLiteral("nothing") : rects.join(QStringLiteral(", "));
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> form;

private slots:
    void init()
    {
        // The index is a global and outlives the window: a test that ended at frame 3 would
        // otherwise hand that 3 to the next one. It is cleared before the window is built.
        FrameIndex = 0;
        form = std::make_unique<TFormMain>();
    }

    void cleanup() { form.reset(); }

    void sequencesHoldEveryFrame()
    {
        // The four counts add up to 262, the number of marker positions that the track test
        // expects, one for each frame.
        QCOMPARE(form->ImageList1->count(), 67);
        QCOMPARE(form->ImageList2->count(), 50);
        QCOMPARE(form->ImageList3->count(), 62);
        QCOMPARE(form->ImageList4->count(), 83);
        const QImage frame = form->ImageList4->frame(82);
        QCOMPARE(frame.size(), QSize(200, 200));
        QVERIFY(!frame.hasAlphaChannel());
    }

    void frameOutsideTheSequenceLeavesTheDisplayEmpty()
    {
        // With 67 frames the last index is 66, so 67 is the first one past the end.
        showFrame(*form->Image, *form->ImageList1, 67);
        QVERIFY(form->Image->picture().isNull());
        showFrame(*form->Image, *form->ImageList1, -1);
        QVERIFY(form->Image->picture().isNull());
    }

    void eachFrameReplacesTheOneBefore()
    {
        showFrame(*form->Image, *form->ImageList3, 5);
        showFrame(*form->Image, *form->ImageList3, 40);
        COMPARE_PICTURES(form->Image->picture(), form->ImageList3->frame(40));
        // The display owns a copy: the sequence's frame is never handed over.
        QVERIFY(form->Image->picture().constBits() != form->ImageList3->frame(40).constBits());
    }

    void windowShowsItsPictures()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        COMPARE_PICTURES(areaOf(*form, *form->Image),
                         stretchNearest(form->ImageList1->frame(0), {288, 288}));

        // The path picture, everywhere but under the marker's circle.
        QImage expected = stretchNearest(form->ImagePath->picture(), {288, 288});
        QImage shown = areaOf(*form, *form->ImagePath);
        // Moves the marker's box from panel to picture coordinates and narrows it to the circle's
        // square. A 12 x 18 box at (144, 142) becomes columns 141 to 151 and rows 142 to 152, 11
        // pixels each way.
        const QRect circle = form->Point->geometry().translated(-4, -4).adjusted(1, 4, -0, -3);
        // Both images are blacked out in the same square, so the comparison ignores it but still
        // covers the marker's box around the circle.
        for (QImage* image : {&expected, &shown})
            for (int y = circle.top(); y <= circle.bottom(); ++y)
                for (int x = circle.left(); x <= circle.right(); ++x)
                    image->setPixel(x, y, 0);
        COMPARE_PICTURES(shown, expected);

        for (GlyphButton* button :
             {form->BPlay, form->BStop, form->BPause, form->BPlus, form->BMinus}) {
            const QImage face = areaOf(*form, *button);
            const QRect glyph = button->glyphRect();
            // The bottom left pixel of a glyph holds its transparent colour, so the button's own
            // face must show there. The mask takes off the alpha byte before the comparison with
            // the two magentas.
            const QRgb ground = face.pixel(glyph.left(), glyph.bottom()) & 0xFFFFFF;
            QVERIFY2(ground != 0xFF00FF && ground != 0xFE00FE,
                     qPrintable(button->objectName() + " shows its transparent colour"));
        }
    }

    void changingBetweenPathsOneAndTwoAtTheStartChangesNothing()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QImage before = areaOf(*form, *form->Panel2);
        form->RadioGroup1->item(1)->click();
        COMPARE_PICTURES(areaOf(*form, *form->Panel2), before);
        // Both paths start at this position, which is why the change can leave the panel pixel for
        // pixel the same.
        QCOMPARE(form->Point->pos(), QPoint(144, 142));
    }

    void aTickRepaintsTheMarkersOldAndNewBoxesOnly_data()
    {
        // Paths are counted from 0 here and from 1 in the row names.
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("frame"); // before the tick
        QTest::newRow("path 3, up and to the left") << 2 << 20;
        QTest::newRow("path 4 wrapping to its start, far down and left") << 3 << 82;
        QTest::newRow("path 1, straight down, the boxes overlapping") << 0 << 0;
        QTest::newRow("path 2, straight right") << 1 << 25;
    }

    // The marker moves once a tick: the path picture under it repaints the
    // box it left and the box it enters, and nothing in between, such as a
    // box at the new left edge and the old top edge.
    void aTickRepaintsTheMarkersOldAndNewBoxesOnly()
    {
        QFETCH(int, path);
        QFETCH(int, frame);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        if (path != 0)
            form->RadioGroup1->item(path)->click();
        FrameIndex = frame;
        placeMarker(*form->Point, path, frame);
        // Paints still pending from the click and the placing must be finished before recording
        // starts, or they would be counted as the tick's.
        QVERIFY(QTest::qWaitFor(
            [&] { return !firstDifference(screenImage(*form), paintedAfresh(*form)); }));
        // The marker's geometry is in its parent's coordinates and the paint regions are in the
        // picture's, so the boxes are shifted by the picture's position.
        const QPoint inPicture = -form->ImagePath->pos();
        const QRect oldBox = form->Point->geometry().translated(inPicture);

        std::optional<PaintedRegion> painted;
        painted.emplace(*form->ImagePath);
        form->Timer1Timer(nullptr);
        QVERIFY(QTest::qWaitFor([&] { return !painted->region().isEmpty(); }));
        // A copy, because `region()` refers to a member of the recorder that is destroyed next.
        const QRegion region = painted->region();
        painted.reset();

        const QRect newBox = form->Point->geometry().translated(inPicture);
        QVERIFY(newBox != oldBox);
        // A union of two rectangles, not their bounding box. When path 4 wraps from (144, 34) to
        // (93, 141), a marker moved in two steps could also dirty a box at (93, 34), which this
        // union leaves out.
        const QRegion boxes = QRegion(oldBox) + newBox;
        QVERIFY2((region - boxes).isEmpty(),
                 qPrintable("repainted " + described(region) + "; beyond the boxes "
                            + described(region - boxes)));
        // The reverse difference. With both empty, the painted region and the two boxes are equal.
        QVERIFY2((boxes - region).isEmpty(),
                 qPrintable("repainted " + described(region) + "; left stale "
                            + described(boxes - region)));
    }

    void ticksLeaveNothingStaleOnScreen_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("startFrame");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("switchToPath"); // -1: stay on the path
        QTest::newRow("path 1 from its start") << 0 << 0 << 12 << -1;
        QTest::newRow("path 4 wrapping to its start") << 3 << 78 << 8 << -1;
        QTest::newRow("path 3 then a jump to path 2") << 2 << 30 << 4 << 1;
    }

    // Each tick repaints only the frame and the marker's old and new boxes;
    // what is on screen after it must equal the whole window painted afresh,
    // so no part of an old marker or an old frame survives anywhere.
    void ticksLeaveNothingStaleOnScreen()
    {
        QFETCH(int, path);
        QFETCH(int, startFrame);
        QFETCH(int, ticks);
        QFETCH(int, switchToPath);
        // A click toggles the box, so it is made only when repeat is off. The path 4 row needs
        // repeat to go on past its last frame, 82.
        if (!form->CheckBoxRepeat->Checked())
            form->CheckBoxRepeat->click();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->RadioGroup1->item(path)->click();
        // Set after the click, so that the choice of path cannot overwrite it.
        FrameIndex = startFrame;
        std::optional<QString> difference;
        const auto screenIsFresh = [&] {
            difference = firstDifference(screenImage(*form), paintedAfresh(*form));
            return !difference;
        };
        // The screen is checked after every tick, so a stale patch cannot be hidden by a later
        // tick that happens to paint over it.
        for (int tick = 0; tick < ticks; ++tick) {
            form->Timer1Timer(nullptr);
            // Waited for before the message is made: QVERIFY2 may build its
            // message first, while the wait still changes `difference`.
            const bool fresh = QTest::qWaitFor(screenIsFresh, 2000);
            QVERIFY2(
                fresh,
                qPrintable(QStringLiteral("tick %1: ").arg(tick) + difference.value_or(QString())));
        }
        if (switchToPath >= 0) {
            form->RadioGroup1->item(switchToPath)->click();
            form->Timer1Timer(nullptr);
            const bool fresh = QTest::qWaitFor(screenIsFresh, 2000);
            QVERIFY2(fresh, qPrintable(difference.value_or(QString())));
        }
        // Without a switch the index wraps at the sequence length: 78 + 8 ticks on 83 frames gives
        // 3. After a switch one tick has run on the new path, which therefore has to have begun at
        // 0.
        QCOMPARE(FrameIndex,
                 switchToPath >= 0 ? 1
                                   : (startFrame + ticks) % form->sequenceOfPath(path)->count());
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestPictures)
#include "tst_Pictures.moc"
