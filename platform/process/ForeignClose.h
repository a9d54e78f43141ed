// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Another client of the window system can destroy the program's window
// (xdotool windowclose, a misbehaving desktop). Qt does not notice: the
// process would run on with no window for the user to close. When the main
// window is destroyed from outside, the program ends through ProgramEnd,
// as a close does, with exit code 0. X11 only: elsewhere it does nothing.
namespace ForeignClose {

// Once the application object exists; `window` is the main window.
void watch(QWidget& window);

} // namespace ForeignClose
