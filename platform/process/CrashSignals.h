// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A crash inside a library under the program (Qt's X set-up when the
// server goes away in the middle of it, for one) would otherwise end the
// process with nothing on standard error. When the process receives a
// signal of a fault, one line names it ("trelvane: crashed: segmentation
// fault"); then whatever handled the signal before takes it over (the
// system's default, which ends the process by the signal and may dump
// core, or a sanitizer's report). Does nothing where there are no signals.
namespace CrashSignals {

// As early as possible; the line needs no memory and no locks.
void sayWhenCrashing();

} // namespace CrashSignals
