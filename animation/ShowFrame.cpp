// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/ShowFrame.h"

#include "animation/FrameSequence.h"
#include "platform/controls/Picture.h"

// Gives the display a deep copy, so its picture stays valid after the sequence and its block are
// gone.
void showFrame(Picture& display, const FrameSequence& frames, int k)
{
    display.clearPicture();
    QImage bitmap;
    const QImage source = frames.frame(k);
    if (!source.isNull())
        bitmap = source.copy();
    display.setPicture(std::move(bitmap));
}
