#pragma once

class FrameSequence;
class Picture;

// Puts frame k of `frames` into the frame display, in three steps: the
// display's picture is cleared, which releases the bitmap it held; the display
// is given a fresh bitmap; and, when k is one of the sequence's frames, that
// bitmap is made 200 pixels high, then 200 wide, and frame k is copied into
// it. Any other k leaves the display empty; nothing is reported.
void showFrame(Picture& display, const FrameSequence& frames, int k);
