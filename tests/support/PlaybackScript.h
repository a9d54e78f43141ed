// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/RadioGroup.h"
#include "tests/support/RecordingTimers.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

// Plays a script of user actions on the window. Words: play, pause, stop,
// slower ("-"), faster ("+"), repeat, pathN (the user picks path N), tick
// (delivered only while the timer is on) and atN (FrameIndex set to N, as
// many ticks would); a word may carry a count, e.g. tick*5. An unknown word
// fails the test and stops the script: false, so that the caller stops too
// (QVERIFY(runPlaybackScript(...))).
[[nodiscard]] inline bool runPlaybackScript(TFormMain& form, RecordingTimers& timers,
                                            const QString& script)
{
    static const QRegularExpression word(QStringLiteral("^([a-z]+)(\\d*)(?:\\*(\\d+))?$"));
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto match = word.match(token);
        if (!match.hasMatch()) {
            QTest::qFail(qPrintable(QStringLiteral("not a script word: ") + token), __FILE__,
                         __LINE__);
            return false;
        }
        const QString action = match.captured(1);
        const int number = match.captured(2).toInt();
        const int count = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
        for (int i = 0; i < count; ++i) {
            if (action == "play")
                form.BPlay->click();
            else if (action == "pause")
                form.BPause->click();
            else if (action == "stop")
                form.BStop->click();
            else if (action == "slower")
                form.BPlus->click();
            else if (action == "faster")
                form.BMinus->click();
            else if (action == "repeat")
                form.CheckBoxRepeat->click();
            else if (action == "path")
                form.RadioGroup1->item(number - 1)->click();
            else if (action == "tick")
                timers.deliverTick(*form.Timer1);
            else if (action == "at")
                FrameIndex = number;
            else {
                QTest::qFail(qPrintable(QStringLiteral("unknown script word ") + token), __FILE__,
                             __LINE__);
                return false;
            }
        }
    }
    return true;
}
