// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/PictureLibrary.h"
#include "platform/controls/Form.h"

#include <cstdint>

class CheckBox;
class CircleShape;
class FrameSequence;
class GlyphButton;
class Label;
class Panel;
class Picture;
class RadioGroup;
class StatusBar;
class Timer;

// The main window: the heading and formula, the path picture with its marker,
// the frame display, the path selector, the playback buttons, the Repeat box
// and the status bar, built from FormMainDefinition with every picture loaded,
// and the eight event handlers that play the animation. Construction ends
// with FormCreate; a picture that cannot be loaded makes construction throw.
// On a scaled screen it is built at the whole factor ScalePolicy chooses.
class TFormMain : public Form
{
    Q_OBJECT

public:
    explicit TFormMain(const PictureLibrary& pictures = PictureLibrary());

    // The components, under their names in the window definition, which
    // fills them. All are owned by the window.
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    Panel* Panel2 = nullptr;
    Picture* Image = nullptr;
    GlyphButton* BPlay = nullptr;
    GlyphButton* BStop = nullptr;
    GlyphButton* BPause = nullptr;
    GlyphButton* BPlus = nullptr;
    GlyphButton* BMinus = nullptr;
    StatusBar* StatusBar1 = nullptr;
    Panel* Panel1 = nullptr;
    Picture* ImagePath = nullptr;
    CircleShape* Point = nullptr;
    CheckBox* CheckBoxRepeat = nullptr;
    FrameSequence* ImageList1 = nullptr;
    Timer* Timer1 = nullptr;
    QObject* XPManifest1 = nullptr;
    FrameSequence* ImageList2 = nullptr;
    FrameSequence* ImageList3 = nullptr;
    FrameSequence* ImageList4 = nullptr;

    // The event handlers; each takes the object that raised the event.
    void FormCreate(QObject* Sender);
    void BPlayClick(QObject* Sender);
    void BPauseClick(QObject* Sender);
    void BStopClick(QObject* Sender);
    void BPlusClick(QObject* Sender);
    void BMinusClick(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    void Timer1Timer(QObject* Sender);

    // The frame sequence of path index 0 to 3, never nullptr. Any other
    // index, such as the -1 of a path selector with no item selected, throws
    // std::out_of_range "List index out of bounds (-1)", as a list does, so
    // that the handler that asked is stopped and its error reported.
    FrameSequence* sequenceOfPath(int path) const;

private:
    // Each component fills the member its row of the window definition names.
    void buildComponents(int scale);
    void loadPictures(const PictureLibrary& pictures);
    void setTabOrder();
    void wireHandlers();
};

// The one main window of the running program.
extern TFormMain* FormMain;

// The number of the frame on show, for the whole program.
extern std::int32_t FrameIndex;
