#pragma once

#include <QObject>
#include <QString>

class TFormMain;

// Keeps what a screen reader is told about the playback current: the speed
// buttons describe the interval ("500 ms a frame"), the frame display whether
// it plays or, halted, the path and frame on show. It only watches the
// controls the handlers change (the timer's enabled flag and interval, a
// change of path, a click of Stop), after the handler has run, so the
// descriptions change on Play, Pause, Stop, a new path, a new interval and the
// wrap that halts, and never on an ordinary tick. It changes nothing else.
class PlaybackDescriptions final : public QObject
{
    Q_OBJECT

public:
    explicit PlaybackDescriptions(TFormMain& form);

    static QString speedText(int interval);
    static QString frameText(bool playing, int path, int frame, int frameCount);

private:
    void describeSpeed();
    void describeFrame();

    TFormMain& m_form;
};
