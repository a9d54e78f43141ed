// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;
class TFormMain;

// Keeps what a screen reader is told about the playback current: the speed
// buttons describe the interval ("500 ms a frame"), the frame display whether
// it plays or, halted, the path and frame on show. The frame display is
// described once an action's handler has returned (a click of Play, Pause or
// Stop, a change of path, a tick), never while it runs: Stop and a change of
// path switch the timer off before they set the frame back, and the state
// between the two is not one to announce. A description is set only when its
// text changes, so a reader hears of each action once, with the state it
// left, and of nothing on an ordinary tick. It changes nothing else.
class PlaybackDescriptions final : public QObject
{
    Q_OBJECT

public:
    // Made after the window's handlers are connected, so that its own slots
    // run after theirs.
    explicit PlaybackDescriptions(TFormMain& form);

    static QString speedText(int interval);
    static QString frameText(bool playing, int path, int frame, int frameCount);

private:
    // What the frame display's description says. While it plays, the frame
    // is not part of it, so an ordinary tick leaves it equal and costs no
    // text.
    struct FrameState
    {
        bool playing = false;
        int path = -1;
        int frame = -1;
        int frameCount = -1;
        bool operator==(const FrameState&) const = default;
    };

    void describeSpeed();
    void describeFrame();

    TFormMain& m_form;
    FrameState m_described;
};
