// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The accessibility bridge looks for screen readers on the D-Bus session bus.
// Where there is none, the D-Bus library would launch one for the display
// (dbus-launch and a dbus-daemon that outlive the program and write under
// $HOME), so before the application object exists the program points the
// library at an address that fails at once. A session bus that exists (named
// in DBUS_SESSION_BUS_ADDRESS, or the usual socket $XDG_RUNTIME_DIR/bus) and
// an accessibility bus named in AT_SPI_BUS_ADDRESS are left alone, so screen
// readers keep working.
namespace SessionBus {

inline constexpr char NoBusAddress[] = "disabled:";

void neverLaunchOne();

} // namespace SessionBus
