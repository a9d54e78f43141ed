// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program sets right in its own process before Qt starts, so that
// Qt and the libraries under it start as under a well-behaved launcher
// whatever launched it. Each is called before the application object
// exists, and does nothing where the system has no such thing (Windows).
namespace ProcessEnvironment {

// A launcher may start the program with standard input, output or error
// closed. The next descriptor opened then takes that number: the X
// connection would become descriptor 2, and every message meant for
// standard error would be written into it. So before anything opens a
// descriptor, each of the three that is closed is opened on the null
// device. The very first thing the program does.
void openClosedStandardStreams();

// Where XDG_RUNTIME_DIR is unset, Qt makes a private runtime folder
// "runtime-<user>" (mode 0700) in the temporary folder, which it takes from
// TMPDIR. A TMPDIR that names no usable folder makes that temporary folder
// empty, and Qt would make "/runtime-<user>" at the root of the file
// system. Such a TMPDIR is therefore dropped from the program's
// environment, so that Qt's folder goes under the system's temporary
// folder.
void keepRuntimeFolderOutOfTheRoot();

// The accessibility bridge looks for screen readers on the D-Bus session bus.
// Where there is none, the D-Bus library would launch one for the display
// (dbus-launch and a dbus-daemon that outlive the program and write under
// $HOME), so the program points the library at an address that fails at
// once. A session bus that exists (named in DBUS_SESSION_BUS_ADDRESS, or the
// usual socket $XDG_RUNTIME_DIR/bus) and an accessibility bus named in
// AT_SPI_BUS_ADDRESS are left alone, so screen readers keep working.
inline constexpr char NoSessionBusAddress[] = "disabled:";
void neverLaunchASessionBus();

// Which of Qt's window-system platforms the program runs on when the user
// has not said (QT_QPA_PLATFORM, which is always respected). Wherever an X
// display is named (DISPLAY), X is taken first: in a Wayland session that is
// Xwayland, where the window manager is told that the window has no maximise
// box while it stays sizeable, which no Wayland protocol Qt speaks can say,
// and the frame is the desktop's own rather than Qt's fallback title bar.
// Native Wayland is the fallback when a compositor is named (WAYLAND_DISPLAY)
// and X cannot be reached, and Qt's own choice stands when no X display is
// named.
void chooseDisplayPlatform();

} // namespace ProcessEnvironment
