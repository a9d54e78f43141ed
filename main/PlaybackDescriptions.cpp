// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/PlaybackDescriptions.h"

#include "animation/FrameSequence.h"
#include "main/TFormMain.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/Timer.h"

#include <stdexcept>

namespace {

// Every change of a description is announced to a reader, so an unchanged
// text is not set again.
void describe(QWidget& widget, const QString& text)
{
    if (widget.accessibleDescription() != text)
        widget.setAccessibleDescription(text);
}

} // namespace

PlaybackDescriptions::PlaybackDescriptions(TFormMain& form) : QObject(&form), m_form(form)
{
    // A handler sets the interval once, so each change is a final one.
    connect(form.Timer1, &Timer::intervalChanged, this, &PlaybackDescriptions::describeSpeed);
    for (GlyphButton* button : {form.BPlay, form.BPause, form.BStop})
        connect(button, &GlyphButton::clicked, this, &PlaybackDescriptions::describeFrame);
    connect(form.RadioGroup1, &RadioGroup::clicked, this, &PlaybackDescriptions::describeFrame);
    // The tick that wraps without Repeat halts the playback.
    connect(form.Timer1, &Timer::tick, this, &PlaybackDescriptions::describeFrame);
    describeSpeed();
    describeFrame();
}

QString PlaybackDescriptions::speedText(int interval)
{
    return QStringLiteral("%1 ms a frame").arg(interval);
}

QString PlaybackDescriptions::frameText(bool playing, int path, int frame, int frameCount)
{
    if (playing)
        return QStringLiteral("Playing path %1").arg(path + 1);
    return QStringLiteral("Path %1, frame %2 of %3, halted")
        .arg(path + 1)
        .arg(frame + 1)
        .arg(frameCount);
}

void PlaybackDescriptions::describeSpeed()
{
    const QString text = speedText(m_form.Timer1->Interval());
    describe(*m_form.BPlus, text);
    describe(*m_form.BMinus, text);
}

void PlaybackDescriptions::describeFrame()
{
    FrameState state;
    state.playing = m_form.Timer1->Enabled();
    state.path = m_form.RadioGroup1->ItemIndex();
    if (!state.playing) {
        state.frame = FrameIndex;
        try {
            state.frameCount = m_form.sequenceOfPath(state.path)->count();
        } catch (const std::out_of_range&) {
            // No path is selected, so there is no count to give; a handler
            // that needs the path reports it.
            state.frameCount = 0;
        }
    }
    // Set at the first call: the member starts from a state no call makes.
    if (state == m_described)
        return;
    m_described = state;
    describe(*m_form.Image, frameText(state.playing, state.path, state.frame, state.frameCount));
}
