// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FrameSequence.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Timer.h"
#include "platform/report/ErrorReport.h"
#include "platform/report/HandlerGuard.h"
#include "tests/support/ModalReport.h"
#include "tests/support/RecordingTimers.h"
#include "tests/support/WindowTestMain.h"

#include <QRadioButton>
#include <QTest>

#include <memory>
#include <stdexcept>

// Faults while the program runs: the system refusing or failing a timer, and
// handlers that throw. Each is reported and the program carries on.
class TestFaults : public QObject
{
    Q_OBJECT

private:
    // Outlives every form, whose timer stops through the source that
    // started it.
    RecordingTimers timers;
    std::unique_ptr<TFormMain> form;

    void speedUp(int presses)
    {
        for (int i = 0; i < presses; ++i)
            form->BMinus->click();
    }

private slots:
    void init()
    {
        timers.refuse = false;
        timers.failStop = false;
        FrameIndex = 0;
        form = std::make_unique<TFormMain>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        ErrorReport::setMainWindow(form.get());
    }

    void cleanup()
    {
        ErrorReport::setMainWindow(nullptr);
        form.reset();
    }

    // Refused on Play: reported with its full stop; the timer counts as on
    // but ticks only once it is switched off and on again.
    void refusedTimerOnPlay()
    {
        speedUp(49);
        timers.refuse = true;
        const ShownReport report = closeReportOpenedBy([&] { form->BPlay->click(); });
        QVERIFY(report.shown);
        QCOMPARE(report.text, "Not enough timers available.");
        QVERIFY(report.hadParent);
        QVERIFY(form->Timer1->Enabled());
        QVERIFY(!form->Timer1->isTicking());

        timers.refuse = false;
        form->BPlay->click(); // already on: changes nothing
        QVERIFY(!form->Timer1->isTicking());
        form->BPause->click();
        form->BPlay->click();
        QVERIFY(QTest::qWaitFor([] { return FrameIndex >= 3; }, 5000));
    }

    // Refused when the interval changes while playing; a later change of
    // interval brings the ticks back.
    void refusedTimerOnSpeedChange()
    {
        speedUp(48);
        form->BPlay->click();
        timers.refuse = true;
        const ShownReport report = closeReportOpenedBy([&] { form->BMinus->click(); });
        QCOMPARE(report.text, "Not enough timers available.");
        QCOMPARE(form->Timer1->Interval(), 10);
        QVERIFY(form->Timer1->Enabled());
        QVERIFY(!form->Timer1->isTicking());
        timers.refuse = false;
        form->BPlus->click();
        QVERIFY(form->Timer1->isTicking());
        const int from = FrameIndex;
        QVERIFY(QTest::qWaitFor([&] { return FrameIndex >= from + 3; }, 5000));
    }

    // A failing system call in each kind of handler: a button, the path
    // selector and a tick. The report shows, the state is what the handler
    // had reached, and the program goes on.
    void failureInEachKindOfHandler_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("button click") << "pause";
        QTest::newRow("path change") << "path";
        QTest::newRow("timer tick at the wrap") << "tick";
    }

    void failureInEachKindOfHandler()
    {
        QFETCH(QString, kind);
        if (kind == "tick")
            form->RadioGroup1->item(1)->click();
        form->BPlay->click();
        for (int i = 0; i < 3; ++i)
            timers.deliverTick(*form->Timer1);
        if (kind == "tick")
            FrameIndex = 49;
        timers.failStop = true;
        const ShownReport report = closeReportOpenedBy([&] {
            if (kind == "pause")
                form->BPause->click();
            else if (kind == "path")
                form->RadioGroup1->item(3)->click();
            else
                timers.deliverTick(*form->Timer1);
        });
        QCOMPARE(report.text, "The system could not stop a timer.");
        QVERIFY(!form->Timer1->Enabled());
        if (kind == "pause")
            QCOMPARE(FrameIndex, 3);
        if (kind == "path") {
            // The handler stopped at its first step.
            QCOMPARE(form->RadioGroup1->ItemIndex(), 3);
            QCOMPARE(FrameIndex, 3);
        }
        timers.failStop = false;
        form->BStop->click();
        QCOMPARE(FrameIndex, 0);
        form->BPlay->click();
        QVERIFY(form->Timer1->isTicking());
    }

    // The path selector may have no item selected (ItemIndex -1), though the
    // user cannot leave it so. A handler that needs the path's frames then
    // meets the error a list gives for an index out of its bounds; it is
    // reported like any other, and the program carries on.
    void noPathSelected_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("stop") << "stop";
        QTest::newRow("timer tick") << "tick";
        QTest::newRow("path change") << "path";
    }

    void noPathSelected()
    {
        QFETCH(QString, handler);
        form->BPlay->click();
        timers.deliverTick(*form->Timer1);
        form->RadioGroup1->setItemIndex(-1);
        QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
        const ShownReport report = closeReportOpenedBy([&] {
            if (handler == "stop")
                form->BStop->click();
            else if (handler == "tick")
                QVERIFY(timers.deliverTick(*form->Timer1));
            else
                emit form->RadioGroup1->clicked();
        });
        QVERIFY(report.shown);
        QCOMPARE(report.text, "List index out of bounds (-1)");
        // Stop and a path change switch the timer off first; a tick that
        // fails leaves it running.
        QCOMPARE(form->Timer1->Enabled(), handler == "tick");

        form->RadioGroup1->item(2)->click();
        QCOMPARE(form->RadioGroup1->ItemIndex(), 2);
        QCOMPARE(FrameIndex, 0);
        form->BPlay->click();
        QVERIFY(timers.deliverTick(*form->Timer1));
        QCOMPARE(FrameIndex, 1);
        QCOMPARE(form->Point->pos(), QPoint(243, 83));
    }

    // An error on every tick: one report at a time, the timer keeps ticking
    // under it, and the program answers once the report is closed.
    void errorOnEveryTick()
    {
        struct Failing : QObject
        {
            int ticks = 0;
            void tick(QObject*)
            {
                ++ticks;
                throw std::runtime_error("Tick failed");
            }
        } failing;
        Timer timer;
        QObject::connect(&timer, &Timer::tick, guardedHandler(&failing, &Failing::tick, &timer));
        timer.setInterval(10);
        timer.setEnabled(true);

        const int droppedBefore = ErrorReport::TestSeam::droppedCount();
        int ticksAtOpen = -1;
        int ticksWhileOpen = 0;
        int boxes = 0;
        bool closed = false;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (closed) { // one more tick may have failed before the timer went off
                box->button(QMessageBox::Ok)->click();
                return;
            }
            if (ticksAtOpen < 0)
                ticksAtOpen = failing.ticks;
            if (failing.ticks < ticksAtOpen + 20)
                return;
            ticksWhileOpen = failing.ticks - ticksAtOpen;
            for (QWidget* widget : QApplication::topLevelWidgets())
                boxes += qobject_cast<QMessageBox*>(widget) && widget->isVisible();
            timer.setEnabled(false);
            closed = true;
            box->button(QMessageBox::Ok)->click();
        });
        watcher.start(5);
        QVERIFY(QTest::qWaitFor([&] { return closed && !ErrorReport::TestSeam::isOpen(); }, 20000));
        QVERIFY(ticksWhileOpen >= 20);
        QCOMPARE(boxes, 1);
        QVERIFY(ErrorReport::TestSeam::droppedCount() - droppedBefore >= ticksWhileOpen - 1);

        form->BPlay->click();
        QVERIFY(form->Timer1->Enabled());
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestFaults)
#include "tst_Faults.moc"
