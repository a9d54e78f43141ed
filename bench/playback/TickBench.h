// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

class TFormMain;

// How evenly the window's Timer ticks while it plays: the speed set with the
// window's buttons, Repeat on, Play pressed, and every tick running the real
// Timer1Timer handler. Prints one table row.
void runTickBench(TFormMain& window, int intervalMs, std::chrono::milliseconds duration);
