#pragma once

class TFormMain;

// The cost of putting one frame on show: showFrame() on the window's Image
// followed by an immediate repaint of that 288 x 288 control, which stretches
// the frame and hands it to the window system. Every frame of every path,
// `passes` times; prints one table row.
void runShowFrameBench(TFormMain& window, int passes);
