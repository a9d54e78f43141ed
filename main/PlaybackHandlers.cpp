// SPDX-License-Identifier: GPL-3.0-or-later
// The playback behaviour: what each event of the main window does to the
// frame on show, the marker, the timer and FrameIndex. The state is spread
// over FrameIndex and four controls (the selected path, the timer's enabled
// flag and interval, the Repeat box); nothing else is kept.

#include "animation/FrameSequence.h"
#include "animation/MarkerPlacement.h"
#include "animation/ShowFrame.h"
#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Timer.h"

std::int32_t FrameIndex = 0;

namespace {

constexpr int SlowestInterval = 1000;
constexpr int FastestInterval = 10;
constexpr int IntervalStep = 10;

} // namespace

void TFormMain::FormCreate(QObject*)
{
    // Path 1 is the path the selector starts on.
    showFrame(*Image, *ImageList1, 0);
    placeMarker(*Point, 0, 0);
}

void TFormMain::BPlayClick(QObject*)
{
    // The first frame comes one interval later; while already running the
    // timer keeps its rhythm.
    Timer1->setEnabled(true);
}

void TFormMain::BPauseClick(QObject*)
{
    Timer1->setEnabled(false);
}

void TFormMain::BStopClick(QObject*)
{
    // The marker stays where the last frame put it until the next tick or
    // the next choice of path.
    Timer1->setEnabled(false);
    FrameIndex = 0;
    showFrame(*Image, *sequenceOfPath(RadioGroup1->ItemIndex()), FrameIndex);
}

void TFormMain::BPlusClick(QObject*)
{
    // Captioned "-": slower.
    if (Timer1->Interval() < SlowestInterval)
        Timer1->setInterval(Timer1->Interval() + IntervalStep);
}

void TFormMain::BMinusClick(QObject*)
{
    // Captioned "+": faster.
    if (Timer1->Interval() > FastestInterval)
        Timer1->setInterval(Timer1->Interval() - IntervalStep);
}

void TFormMain::RadioGroup1Click(QObject*)
{
    const int path = RadioGroup1->ItemIndex();
    Timer1->setEnabled(false);
    FrameIndex = 0;
    showFrame(*Image, *sequenceOfPath(path), FrameIndex);
    placeMarker(*Point, path, FrameIndex);
}

void TFormMain::Timer1Timer(QObject*)
{
    const int path = RadioGroup1->ItemIndex();
    const FrameSequence& frames = *sequenceOfPath(path);
    // Read at every tick rather than stored: the selected path decides.
    const int lastFrame = frames.count() - 1;
    if (FrameIndex == lastFrame) {
        FrameIndex = 0;
        // Repeat is read only here, at the wrap.
        if (!CheckBoxRepeat->Checked())
            Timer1->setEnabled(false);
    } else {
        ++FrameIndex;
    }
    showFrame(*Image, frames, FrameIndex);
    placeMarker(*Point, path, FrameIndex);
}
