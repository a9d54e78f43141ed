// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/MarkerPlacement.h"
#include "core/PointTrack.h"
#include "platform/controls/CircleShape.h"

#include <QMoveEvent>
#include <QTest>

// Checks the table of marker positions and the function that applies it to a marker. The table
// tests look at row lengths, at chosen entries where a path starts, ends or changes its pace, and
// at indexes just outside the table, which must give an empty row or a null entry. The last test
// places a real marker and counts its move events.
class TestPointTrack : public QObject
{
    Q_OBJECT

private slots:
    void rowsHaveOneEntryPerFrame()
    {
        std::size_t total = 0;
        for (int path = 0; path < 4; ++path) {
            QCOMPARE(PointTrack::row(path).size(), PointTrack::FrameCounts[std::size_t(path)]);
            total += PointTrack::row(path).size();
            for (const MarkerPosition& position : PointTrack::row(path)) {
                // The limits are reached: path 3 ends at Top 6 and path 1 at Top 273, where a
                // marker 18 high covers rows 273 to 290.
                QVERIFY(position.Left >= 6 && position.Left <= 273);
                QVERIFY(position.Top >= 6 && position.Top <= 273);
            }
        }
        // 67 + 50 + 62 + 83 frames.
        QCOMPARE(total, std::size_t{262});
        QVERIFY(PointTrack::row(-1).empty());
        QVERIFY(PointTrack::row(4).empty());
    }

    void entries_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("path 1 start") << 0 << 0 << QPoint(144, 142);
        QTest::newRow("path 1 frame 10, end of the irregular part") << 0 << 10 << QPoint(144, 161);
        // From here each frame adds 2 pixels: 55 more frames bring 163 to 273, the last entry.
        QTest::newRow("path 1 frame 11, first of the even steps") << 0 << 11 << QPoint(144, 163);
        QTest::newRow("path 1 last") << 0 << 66 << QPoint(144, 273);
        QTest::newRow("path 2 start") << 1 << 0 << QPoint(144, 142);
        QTest::newRow("path 2 frame 25") << 1 << 25 << QPoint(197, 142);
        QTest::newRow("path 2 last") << 1 << 49 << QPoint(243, 142);
        QTest::newRow("path 3 start") << 2 << 0 << QPoint(244, 83);
        QTest::newRow("path 3 lowest point") << 2 << 14 << QPoint(214, 95);
        QTest::newRow("path 3 frame 20") << 2 << 20 << QPoint(192, 88);
        QTest::newRow("path 3 last") << 2 << 61 << QPoint(179, 6);
        QTest::newRow("path 4 start") << 3 << 0 << QPoint(93, 141);
        QTest::newRow("path 4 frame 61") << 3 << 61 << QPoint(143, 64);
        // Left falls from 143 to 140 while Top stays at 64. The step back belongs to the path and
        // must not be smoothed out.
        QTest::newRow("path 4 steps back at 62") << 3 << 62 << QPoint(140, 64);
        QTest::newRow("path 4 last") << 3 << 82 << QPoint(144, 34);
    }

    void entries()
    {
        QFETCH(int, path);
        QFETCH(int, frame);
        QFETCH(QPoint, position);
        const MarkerPosition* entry = PointTrack::entry(path, frame);
        // Null means that the table has no such entry, so this has to come before the pointer is
        // used.
        QVERIFY(entry);
        QCOMPARE(QPoint(entry->Left, entry->Top), position);
    }

    void noEntryPastTheEnds()
    {
        QVERIFY(!PointTrack::entry(0, 67));
        QVERIFY(!PointTrack::entry(1, 50));
        QVERIFY(!PointTrack::entry(3, -1));
        QVERIFY(!PointTrack::entry(4, 0));
    }

    // Left edge and top edge in one move: the marker never stands at the new
    // left and the old top, a box that would be repainted for nothing.
    void placingMovesTheMarkerOnce()
    {
        QWidget panel;
        panel.resize(296, 296);
        // Declared after its parent, so it is destroyed first; a parent that went first would try
        // to delete a marker living on the stack.
        CircleShape marker(&panel);
        // Differs from the target in both coordinates, so placing the edges one by one would
        // record two moves, (192, 84) and (192, 88).
        marker.setGeometry(241, 84, 12, 18);
        QList<QPoint> moves;
        struct Recorder : QObject
        {
            // A local struct cannot reach the test's own variables, so the list is passed in by
            // pointer.
            QList<QPoint>* moves;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Move)
                    moves->append(static_cast<QMoveEvent*>(event)->pos());
                return false;
            }
        } recorder;
        recorder.moves = &moves;
        marker.installEventFilter(&recorder);
        panel.show();
        // Showing a widget delivers the move event held back while it was hidden. That one is
        // thrown away, so only the placing counts.
        moves.clear();
        placeMarker(marker, 2, 20);
        QCOMPARE(marker.pos(), QPoint(192, 88));
        QCOMPARE(moves, (QList<QPoint>{{192, 88}}));
        // Path 1 ends at frame 66, so there is no entry and the marker must stay where the last
        // call put it.
        placeMarker(marker, 0, 67);
        QCOMPARE(marker.pos(), QPoint(192, 88));
        QCOMPARE(marker.size(), QSize(12, 18));
    }
};

QTEST_MAIN(TestPointTrack)
#include "tst_PointTrack.moc"
