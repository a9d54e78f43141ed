// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFormMain;

// The cost of putting one frame on show: showFrame() on the window's Image
// followed by an immediate repaint of that 288 x 288 control, which stretches
// the frame and hands it to the window system. Every frame of every path,
// `passes` times, then as many repaints of a plain widget as the toolkit's
// floor beside it; prints one table row.
void runShowFrameBench(TFormMain& window, int passes);

// One tick's work as the timer's handler and the event loop do it, timed in
// parts: showFrame(), placeMarker(), then the posted update delivered at
// once, with the paint events of the two pictures and the marker timed
// apart from the rest of it (which is mostly the flush to the window
// system). Every frame of every path, `passes` times; prints one row.
void runTickBreakdown(TFormMain& window, int passes);
