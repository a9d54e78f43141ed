// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FrameSequence;
class Picture;

// Puts frame k of `frames` into the frame display: the display's picture is
// cleared, which releases the bitmap it held, and it is given a fresh bitmap:
// a 200 x 200 copy of frame k when k is one of the sequence's frames, an empty
// one otherwise, which leaves the display empty. Nothing is reported.
void showFrame(Picture& display, const FrameSequence& frames, int k);
