// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FrameSequence.h"
#include "core/PointTrack.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Timer.h"
#include "tests/support/ActiveWindow.h"
#include "tests/support/RecordingTimers.h"
#include "tests/support/WindowTestMain.h"

#include <QApplication>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

#include <cstring>
#include <memory>

// Tens of thousands of random user actions and ticks on the real window,
// with the playback invariants checked after each one. A fixed list of seeds
// runs by default, so that every run checks the same sequences; set
// TRELVANE_SEED to a number to replay one, or to "fresh" for a new one. The
// seed is printed, and is in every failure message.
class TestRandomRun : public QObject
{
    Q_OBJECT

private:
    // Every timer of the test gets its system timers here, so that a test can
    // bring a tick forward.
    RecordingTimers timers;
    std::unique_ptr<TFormMain> form;
    quint32 seed = 0;
    // The loop counter of randomActions(), kept as a field so that where() can name the failing
    // step.
    int step = 0;
    // Ticks still to come in the current run. While it is above zero, act() spends each step on
    // one of them and draws no random number.
    int pendingTicks = 0;
    QString lastAction;

    QString where() const
    {
        return QStringLiteral("seed %1, step %2, after %3").arg(seed).arg(step).arg(lastAction);
    }

    // What must hold after every action.
    bool invariantsHold(QString& broken) const
    {
        // Each check below returns at the first broken rule, using the comma operator to fill in
        // the reason and yield false. When all hold, broken is left as it was.
        const int path = form->RadioGroup1->ItemIndex();
        // Comes first because the checks below use path as an index.
        if (path < 0 || path >= form->RadioGroup1->count())
            return (broken = "no path selected"), false;
        const FrameSequence* frames = form->sequenceOfPath(path);
        int checked = 0;
        for (int i = 0; i < form->RadioGroup1->count(); ++i)
            checked += form->RadioGroup1->item(i)->isChecked();
        // The count alone would accept one checked button that is not the one ItemIndex() reports,
        // so both are tested.
        if (checked != 1 || !form->RadioGroup1->item(path)->isChecked())
            return (broken = "not exactly the selected path item checked"), false;
        if (FrameIndex < 0 || FrameIndex >= frames->count())
            return (broken = QStringLiteral("FrameIndex %1 outside the path").arg(FrameIndex)),
                   false;
        // The picture on show, pixel for pixel.
        const QImage shown = form->Image->picture();
        const QImage expected = frames->frame(FrameIndex);
        // The sizes are compared first, so that memcmp() is not reached for pictures of different
        // dimensions.
        if (shown.size() != expected.size()
            || std::memcmp(shown.constBits(), expected.constBits(),
                           std::size_t(expected.sizeInBytes()))
                != 0)
            return (broken = QStringLiteral("the display does not show frame %1").arg(FrameIndex)),
                   false;
        // Any point of the path's track will do, not just the one for FrameIndex: a stop returns
        // the frame to 0 but leaves the marker where it was.
        bool onTrack = false;
        for (const MarkerPosition& position : PointTrack::row(path))
            onTrack |= form->Point->pos() == QPoint(position.Left, position.Top);
        if (!onTrack)
            return (broken = "the marker is not on the selected path's track"), false;
        const int interval = form->Timer1->Interval();
        // The speed buttons move in steps of 10 between both limits, so 490 passes while 495 or
        // 1010 is a broken rule.
        if (interval < 10 || interval > 1000 || interval % 10 != 0)
            return (broken = QStringLiteral("interval %1").arg(interval)), false;
        if (form->Timer1->Enabled() != form->Timer1->isTicking())
            return (broken = "the timer's flag and its system timer disagree"), false;
        return true;
    }

    // One user action, or one tick. Ticks come in runs now and then, long
    // enough to play a path to its end.
    void act(QRandomGenerator& random)
    {
        // A run takes precedence over new actions, so no click or key can interrupt it. Each tick
        // is a step of its own and gets its own invariant check.
        if (pendingTicks > 0) {
            --pendingTicks;
            lastAction = "tick of a run";
            timers.deliverTick(*form->Timer1);
            return;
        }
        // Filled on each call because every seed builds a new form, and with it new buttons.
        GlyphButton* buttons[]
            = {form->BPlay, form->BStop, form->BPause, form->BPlus, form->BMinus};
        // A draw from 0 to 99, so the limits below read as percentages: 30 tick, 25 button, 7
        // path, 5 Repeat, 23 key, 7 events, 3 resize.
        const int choice = int(random.bounded(100));
        if (choice < 30) {
            lastAction = "tick";
            // One lone tick in eight opens a run of 0 to 159 further ticks, which the next steps
            // deliver.
            if (random.bounded(8) == 0)
                pendingTicks = int(random.bounded(160));
            timers.deliverTick(*form->Timer1);
        } else if (choice < 55) {
            GlyphButton* button = buttons[random.bounded(5)];
            lastAction = "click " + button->objectName();
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (choice < 62) {
            // May pick the path already selected, which must then change nothing.
            const int item = int(random.bounded(4));
            lastAction = QStringLiteral("click path item %1").arg(item + 1);
            QTest::mouseClick(form->RadioGroup1->item(item), Qt::LeftButton);
        } else if (choice < 67) {
            lastAction = "click Repeat";
            // Without a point QTest clicks the centre of the widget; this one lands 6 pixels from
            // the left edge at half height, however wide the box is.
            QTest::mouseClick(form->CheckBoxRepeat, Qt::LeftButton, {},
                              QPoint(6, form->CheckBoxRepeat->height() / 2));
        } else if (choice < 90) {
            static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Up,
                                           Qt::Key_Down, Qt::Key_Left,    Qt::Key_Right};
            const Qt::Key key = keys[random.bounded(7)];
            // Read before the key is sent, since Tab and the arrows can move the focus and the
            // message should name the widget that received the key. It is null when nothing has
            // the focus, and the key then goes to the form.
            QWidget* focused = QApplication::focusWidget();
            lastAction = QStringLiteral("key %1 on %2")
                             .arg(QKeySequence(key).toString(),
                                  focused ? focused->objectName() + "/" + focused->accessibleName()
                                          : QStringLiteral("nothing"));
            QTest::keyClick(focused ? focused : form.get(), key);
        } else if (choice < 97) {
            lastAction = "events";
            QCoreApplication::processEvents(); // real ticks, if one is due
        } else {
            // Widths run from 300 to 1399 and heights from 200 to 999.
            const QSize size(300 + int(random.bounded(1100)), 200 + int(random.bounded(800)));
            lastAction = QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height());
            form->resize(size);
        }
    }

private slots:
    void randomActions_data()
    {
        QTest::addColumn<quint32>("chosenSeed");
        // An unset variable and an empty one both read as empty here and select the fixed list.
        const QByteArray asked = qgetenv("TRELVANE_SEED");
        if (asked == "fresh") {
            // The row's name does not contain the number; the qInfo() line in randomActions()
            // prints it for a replay.
            QTest::newRow("fresh seed") << QRandomGenerator::securelySeeded().generate();
        } else if (!asked.isEmpty()) {
            QTest::newRow("seed from TRELVANE_SEED") << asked.toUInt();
        } else {
            for (const quint32 fixed : {20261216u, 3141592653u, 271828u})
                QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(fixed))) << fixed;
        }
    }

    void randomActions()
    {
        QFETCH(quint32, chosenSeed);
        // Copied to the field because where() cannot see the fetched local.
        seed = chosenSeed;
        qInfo("random run seed %u (set TRELVANE_SEED to replay)", seed);
        // The same seed gives the same series of draws, so adding, removing or reordering a draw
        // in act() changes what each known seed plays.
        QRandomGenerator random(seed);

        // The previous seed's run may have ended on another frame, and FrameIndex is not part of
        // the form.
        FrameIndex = 0;
        form = std::make_unique<TFormMain>();
        // Key presses go to QApplication::focusWidget(), which needs an active window to return a
        // widget.
        QVERIFY(showActive(*form));

        QString broken;
        // Checked once before any action, so that a bad starting state is not blamed on the first
        // step; where() is left out as no action has been taken yet.
        QVERIFY2(invariantsHold(broken), qPrintable(broken + " at start"));
        // The call gives 0 for an unset or non-numeric variable, so those, zero and negative
        // values all fall back to 10000.
        const int steps = qEnvironmentVariableIntValue("TRELVANE_RANDOM_STEPS") > 0
            ? qEnvironmentVariableIntValue("TRELVANE_RANDOM_STEPS")
            : 10000;
        for (step = 1; step <= steps; ++step) {
            act(random);
            if (!invariantsHold(broken))
                QFAIL(qPrintable(broken + " (" + where() + ")"));
        }
        // Ends a passing run by destroying its window before the next seed builds one.
        form.reset();
    }
};

TRELVANE_WINDOW_TEST_MAIN(TestRandomRun)
#include "tst_RandomRun.moc"
