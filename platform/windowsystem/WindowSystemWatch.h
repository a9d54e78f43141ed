// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What the program needs from the window system about its main window that
// Qt does not pass on:
//  - A request to close the window while a modal error report blocks it
//    (its close box, Alt+F4, taskkill). Qt drops such a request, so a report
//    that comes back on every tick would hold the user in; the watch ends
//    the program through ProgramEnd instead, which closes the report.
//    Without a modal box the request reaches the window as usual.
//  - The window destroyed by another client (xdotool windowclose, a
//    misbehaving desktop), which Qt does not notice: the process would run
//    on with no window to close. The program ends through ProgramEnd, with
//    exit code 0, as a close does.
//  - The tie to the application's desktop entry where Qt leaves it out: on
//    Wayland Qt sends QGuiApplication::desktopFileName() as the app id, but
//    on X11, Xwayland included, it sets only WM_CLASS, so KDE and GNOME
//    could not find the entry's name and icon for the window.
//
// Each window system says these things its own way; a window system's
// side of the watch is one file: the X server's events (_xcb), Windows'
// messages (_win). Wayland has no native event for a filter to see, so
// watch() also watches in front of Qt's own processing of window-system
// events, which serves any platform that hands a close request to Qt as it
// comes; the native sides take theirs first.
namespace WindowSystemWatch {

// Once the application object exists and before the window is first shown;
// `window` is the main window. The watch goes with the window.
void watch(QWidget& window);

// This window system's side of watch(), in the file for it.
void watchNatively(QWidget& window);

} // namespace WindowSystemWatch
