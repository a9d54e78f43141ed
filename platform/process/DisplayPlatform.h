// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which of Qt's window-system platforms the program runs on when the user
// has not said (QT_QPA_PLATFORM, which is always respected). In a Wayland
// session that also offers an X server (Xwayland), X is taken first: there
// the window manager is told that the window has no maximise box while it
// stays sizeable, which no Wayland protocol Qt speaks can say, and the frame
// is the desktop's own rather than Qt's fallback title bar. Native Wayland
// is the fallback when the X server cannot be reached, and the only choice
// when there is none.
namespace DisplayPlatform {

// Before the application object exists.
void choose();

} // namespace DisplayPlatform
