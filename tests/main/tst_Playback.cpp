// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FrameSequence.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Timer.h"
#include "tests/support/PictureCompare.h"
#include "tests/support/PlaybackScript.h"
#include "tests/support/RecordingTimers.h"
#include "tests/support/WindowTestMain.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The playback rules as a state machine: each row is a script of user
// actions and timer ticks, and the state it must leave behind.
//
// Script words: play, pause, stop, slower ("-"), faster ("+"), repeat (a click
// on the Repeat box), pathN (the user picks path N), tick (one tick of the
// timer, delivered only while the timer is on, as the system would); a word
// may carry a count, e.g. tick*5.
class TestPlayback : public QObject
{
    Q_OBJECT

private:
    // Every timer of the test gets its system timers here, so that a test can
    // bring a tick forward.
    RecordingTimers timers;
    // Declared after timers, so that it is destroyed first if the test object goes away while a
    // form still exists.
    std::unique_ptr<TFormMain> form;

    // Marked nodiscard because a script that fails to run would otherwise leave the later checks
    // comparing a half-finished state.
    [[nodiscard]] bool run(const QString& script)
    {
        return runPlaybackScript(*form, timers, script);
    }

private slots:
    // QtTest calls this before each data row as well as each plain test, so no row inherits speed,
    // path or repeat from the one before.
    void init()
    {
        // FrameIndex outlives the form: a row that ends paused at frame 20 would hand 20 to the
        // next one. It is cleared before the new form is built.
        FrameIndex = 0;
        form = std::make_unique<TFormMain>();
    }

    void cleanup() { form.reset(); }

    // Values are streamed in the order of the columns below. path counts from 1, as in the script
    // words. frameShown is checked against the picture and frameIndex against the global counter,
    // so the two cannot drift apart unnoticed. marker has a column of its own because stop resets
    // the frame but not the marker.
    void script_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("frameShown");
        QTest::addColumn<QPoint>("marker");
        QTest::addColumn<int>("frameIndex");
        QTest::addColumn<bool>("timerOn");
        QTest::addColumn<int>("interval");

        QTest::newRow("start") << "" << 1 << 0 << QPoint(144, 142) << 0 << false << 500;
        QTest::newRow("play draws nothing until the first tick")
            << "play" << 1 << 0 << QPoint(144, 142) << 0 << true << 500;
        QTest::newRow("play and five ticks")
            << "play tick*5" << 1 << 5 << QPoint(144, 151) << 5 << true << 500;
        QTest::newRow("play twice is play once")
            << "play tick play tick" << 1 << 2 << QPoint(144, 145) << 2 << true << 500;
        // Path 2 has frames 0 to 49. Ticks 1 to 49 show frames 1 to 49, and the 50th wraps to
        // frame 0 and, with Repeat off, turns the timer off.
        QTest::newRow("path 2 to its end without repeat")
            << "path2 play tick*50" << 2 << 0 << QPoint(144, 142) << 0 << false << 500;
        QTest::newRow("path 2 played again starts at frame 1")
            << "path2 play tick*50 play tick" << 2 << 1 << QPoint(146, 142) << 1 << true << 500;
        // Tick 50 wraps to frame 0 with the timer still on, and tick 51 shows frame 1.
        QTest::newRow("path 2 with repeat wraps and goes on")
            << "path2 repeat play tick*51" << 2 << 1 << QPoint(146, 142) << 1 << true << 500;
        QTest::newRow("repeat shows frame 0 for one tick between passes")
            << "path2 repeat play tick*50" << 2 << 0 << QPoint(144, 142) << 0 << true << 500;
        // Unlike the natural end of a path, which puts the marker back at the start, stop leaves
        // it where frame 20 had put it.
        QTest::newRow("stop on path 3 at frame 20 keeps the marker")
            << "path3 play tick*20 stop" << 3 << 0 << QPoint(192, 88) << 0 << false << 500;
        QTest::newRow("play after stop starts at frame 1")
            << "path3 play tick*20 stop play tick" << 3 << 1 << QPoint(243, 83) << 1 << true << 500;
        QTest::newRow("pause keeps frame and marker")
            << "path3 play tick*20 pause" << 3 << 20 << QPoint(192, 88) << 20 << false << 500;
        QTest::newRow("play after pause goes on with the next frame")
            << "path3 play tick*20 pause play tick" << 3 << 21 << QPoint(190, 87) << 21 << true
            << 500;
        QTest::newRow("ticks while paused do nothing")
            << "play tick*3 pause tick*4" << 1 << 3 << QPoint(144, 147) << 3 << false << 500;
        // Each press takes 10 ms off the initial 500: 500 - 49 * 10 = 10.
        QTest::newRow("49 faster presses reach 10")
            << "faster*49" << 1 << 0 << QPoint(144, 142) << 0 << false << 10;
        // Without the lower limit, 60 presses would give 500 - 600 = -100.
        QTest::newRow("faster stops at 10")
            << "faster*60" << 1 << 0 << QPoint(144, 142) << 0 << false << 10;
        QTest::newRow("50 slower presses reach 1000")
            << "slower*50" << 1 << 0 << QPoint(144, 142) << 0 << false << 1000;
        QTest::newRow("slower stops at 1000")
            << "slower*70" << 1 << 0 << QPoint(144, 142) << 0 << false << 1000;
        // The interval goes 500, 470, 480, 470. Choosing path 3 moves the marker to that path's
        // start but leaves the speed alone.
        QTest::newRow("speed carries over stop, pause and path changes")
            << "faster*3 play tick stop slower pause path3 faster" << 3 << 0 << QPoint(244, 83) << 0
            << false << 470;
        QTest::newRow("speed keeps the timer running")
            << "play tick faster*2" << 1 << 1 << QPoint(144, 143) << 1 << true << 480;
        QTest::newRow("path 4 chosen while path 1 plays")
            << "play tick*7 path4" << 4 << 0 << QPoint(93, 141) << 0 << false << 500;
        QTest::newRow("path 4 plays its own frames")
            << "path4 play tick*62" << 4 << 62 << QPoint(140, 64) << 62 << true << 500;
        // Path 4 ends at frame 82, so tick 83 is the one that wraps.
        QTest::newRow("path 4 wraps after frame 82")
            << "path4 play tick*83" << 4 << 0 << QPoint(93, 141) << 0 << false << 500;
        // The marker stays at its frame 4 position through both stops.
        QTest::newRow("stop while halted shows frame 0 again")
            << "play tick*4 pause stop stop" << 1 << 0 << QPoint(144, 149) << 0 << false << 500;
        QTest::newRow("pause while halted changes nothing")
            << "pause pause" << 1 << 0 << QPoint(144, 142) << 0 << false << 500;
        QTest::newRow("clicking the selected path changes nothing")
            << "play tick*6 path1 tick" << 1 << 7 << QPoint(144, 157) << 7 << true << 500;
        QTest::newRow("repeat ticked mid-run is read at the wrap")
            << "path2 play tick*30 repeat tick*20" << 2 << 0 << QPoint(144, 142) << 0 << true
            << 500;
        // The first repeat ticks the box and the second unticks it. The wrap comes at tick 30 + 20
        // = 50, when the box is off.
        QTest::newRow("repeat unticked mid-run ends at the wrap")
            << "path2 repeat play tick*30 repeat tick*20" << 2 << 0 << QPoint(144, 142) << 0
            << false << 500;
        QTest::newRow("path 1 and 2 share their start")
            << "path2 path1" << 1 << 0 << QPoint(144, 142) << 0 << false << 500;
    }

    void script()
    {
        QFETCH(QString, script);
        QFETCH(int, path);
        QFETCH(int, frameShown);
        QFETCH(QPoint, marker);
        QFETCH(int, frameIndex);
        QFETCH(bool, timerOn);
        QFETCH(int, interval);

        // QVERIFY returns from the function on failure, so the comparisons below see only
        // completed scripts.
        QVERIFY(run(script));
        // The table counts paths from 1, the radio group from 0.
        QCOMPARE(form->RadioGroup1->ItemIndex(), path - 1);
        COMPARE_PICTURES(form->Image->picture(), form->sequenceOfPath(path - 1)->frame(frameShown));
        QCOMPARE(form->Point->pos(), marker);
        QCOMPARE(FrameIndex, frameIndex);
        QCOMPARE(form->Timer1->Enabled(), timerOn);
        QCOMPARE(form->Timer1->Interval(), interval);
    }

    // Play while playing keeps the countdown; a new speed while playing
    // starts a fresh one of the new length.
    void timerCountdowns()
    {
        // Drops whatever was recorded before the script, so that only its own starts are compared.
        timers.starts.clear();
        QVERIFY(run("play tick play faster pause faster play"));
        // The first play starts 500 and the second adds nothing. Faster while running starts 490.
        // Faster while paused only changes the interval to 480, which the last play then starts.
        QCOMPARE(timers.starts, (std::vector<int>{500, 490, 480}));
    }

    // With the real timer: a play-through of path 2 at 10 ms ends by itself
    // on frame 0 with the timer off.
    void realTimerPlaysPathToItsEnd()
    {
        form->RadioGroup1->item(1)->click();
        for (int i = 0; i < 49; ++i)
            form->BMinus->click();
        // Connected before play is clicked, so that the first tick is counted too.
        const QSignalSpy ticks(form->Timer1, &Timer::tick);
        form->BPlay->click();
        // The wait ends as soon as the timer is off, and 10 seconds is only the upper bound. At
        // the initial 500 ms, 50 ticks would take 25 seconds and outlast it.
        QVERIFY(QTest::qWaitFor([&] { return !form->Timer1->Enabled(); }, 10000));
        // 49 ticks show frames 1 to 49, and one more wraps to frame 0.
        QCOMPARE(ticks.count(), 50);
        QCOMPARE(FrameIndex, 0);
        QCOMPARE(form->Point->pos(), QPoint(144, 142));
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestPlayback)
#include "tst_Playback.moc"
