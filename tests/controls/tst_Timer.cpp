// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Timer.h"
#include "tests/support/RecordingTimers.h"

#include <QTest>

#include <stdexcept>

// Checks how Timer maps being on, its interval and its ticks onto the system timers behind it. In
// most cases a RecordingTimers, created before the Timer, notes the starts and stops that
// setEnabled and setInterval cause, and the tests compare those lists. The refusal case also makes
// the source decline to start. Ticks are waited for by running the event loop.
class TestTimer : public QObject
{
    Q_OBJECT

private slots:
    void switchingOnTwiceKeepsTheCountdown()
    {
        RecordingTimers timers;
        Timer timer;
        timer.setInterval(500);
        timer.setEnabled(true);
        // A restart here would begin the countdown again and show as starts {500, 500} with one
        // stop.
        timer.setEnabled(true);
        QCOMPARE(timers.starts, std::vector<int>{500});
        QCOMPARE(timers.stops, 0);
    }

    void intervalRules_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("newInterval");
        QTest::addColumn<std::vector<int>>("expectedStarts");
        QTest::addColumn<int>("expectedStops");
        // The first 500 in expectedStarts comes from switching on, before newInterval is set.
        // Changing to 490 costs one stop and a second start.
        QTest::newRow("new interval while on restarts with it")
            << true << 490 << std::vector<int>{500, 490} << 1;
        QTest::newRow("same interval while on changes nothing")
            << true << 500 << std::vector<int>{500} << 0;
        QTest::newRow("new interval while off is only stored")
            << false << 490 << std::vector<int>{} << 0;
    }

    void intervalRules()
    {
        QFETCH(bool, enabled);
        QFETCH(int, newInterval);
        QFETCH(std::vector<int>, expectedStarts);
        QFETCH(int, expectedStops);
        RecordingTimers timers;
        Timer timer;
        timer.setInterval(500);
        timer.setEnabled(enabled);
        timer.setInterval(newInterval);
        QCOMPARE(timer.Interval(), newInterval);
        QCOMPARE(timers.starts, expectedStarts);
        QCOMPARE(timers.stops, expectedStops);
    }

    void switchingOffStopsTheSystemTimer()
    {
        RecordingTimers timers;
        Timer timer;
        // No interval is set first, so this start uses the one a new Timer has.
        timer.setEnabled(true);
        timer.setEnabled(false);
        QCOMPARE(timers.stops, 1);
        QVERIFY(!timer.isTicking());
        timer.setInterval(20);
        // The single start is the one from switching on; setting 20 while off must add none.
        QCOMPARE(timers.starts.size(), std::size_t{1});
    }

    // A timer is stopped by the source that started it, even when another
    // source has been installed since.
    void stoppedByTheSourceThatStartedIt()
    {
        RecordingTimers first;
        Timer timer;
        timer.setInterval(10);
        timer.setEnabled(true);
        {
            // Created while the timer runs, so the stop below has a newer source it could wrongly
            // go to.
            RecordingTimers second;
            timer.setEnabled(false);
            QCOMPARE(second.stops, 0);
        }
        QCOMPARE(first.stops, 1);
        QVERIFY(!first.deliverTick(timer));
    }

    void ticksArriveWhileOn()
    {
        // No recording source here: the ticks have to come through the event loop that qWaitFor
        // runs.
        Timer timer;
        int ticks = 0;
        QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
        timer.setInterval(10);
        timer.setEnabled(true);
        QVERIFY(QTest::qWaitFor([&] { return ticks >= 5; }, 5000));
        timer.setEnabled(false);
        const int stoppedAt = ticks;
        // Gives a tick still waiting in the queue its chance to arrive, which would raise the
        // count.
        QCoreApplication::processEvents();
        QCOMPARE(ticks, stoppedAt);
    }

    void refusedTimer_data()
    {
        QTest::addColumn<bool>("byInterval");
        QTest::newRow("switching on") << false;
        QTest::newRow("new interval while on") << true;
    }

    // A refused timer throws, counts as on, and delivers nothing until it is
    // switched off and on again.
    void refusedTimer()
    {
        QFETCH(bool, byInterval);
        RecordingTimers timers;
        Timer timer;
        int ticks = 0;
        QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
        timer.setInterval(10);
        if (byInterval) {
            // The timer must be on before the refusal, as a new interval while off starts nothing
            // and so could not throw.
            timer.setEnabled(true);
            timers.refuse = true;
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, timer.setInterval(20));
        } else {
            timers.refuse = true;
            try {
                timer.setEnabled(true);
                // QFAIL leaves the test, so the checks below run only after the exception was
                // caught.
                QFAIL("switching on a refused timer did not throw");
            } catch (const std::runtime_error& error) {
                QCOMPARE(QString::fromUtf8(error.what()), "Not enough timers available");
            }
        }
        QVERIFY(timer.Enabled());
        QVERIFY(!timer.isTicking());

        timers.refuse = false;
        timer.setEnabled(true); // already on: still nothing
        QVERIFY(!timer.isTicking());
        // Off and on is the way back: switching on alone is ignored while the timer counts as on.
        timer.setEnabled(false);
        timer.setEnabled(true);
        QVERIFY(timer.isTicking());
        QVERIFY(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    }
};

QTEST_MAIN(TestTimer)
#include "tst_Timer.moc"
