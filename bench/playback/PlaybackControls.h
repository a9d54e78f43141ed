// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFormMain;

// The user's side of the playback set-up, done through the window's own
// buttons and handlers so that the benchmarks play as the program does.
namespace PlaybackControls {

// Clicks "+" (faster) or "-" (slower) until the timer has `milliseconds`;
// throws when the buttons cannot get there.
void setIntervalByClicks(TFormMain& window, int milliseconds);

// Ticks the Repeat box unless it is ticked, so that playing never stops.
void switchRepeatOn(TFormMain& window);

} // namespace PlaybackControls
