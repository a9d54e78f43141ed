// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which of Qt's window-system platforms the program runs on when the user
// has not said (QT_QPA_PLATFORM, which is always respected). Wherever an X
// display is named (DISPLAY), X is taken first: in a Wayland session that is
// Xwayland, where the window manager is told that the window has no maximise
// box while it stays sizeable, which no Wayland protocol Qt speaks can say,
// and the frame is the desktop's own rather than Qt's fallback title bar.
// Native Wayland is the fallback when a compositor is named (WAYLAND_DISPLAY)
// and X cannot be reached, and Qt's own choice stands when no X display is
// named.
namespace DisplayPlatform {

// Before the application object exists.
void choose();

} // namespace DisplayPlatform
