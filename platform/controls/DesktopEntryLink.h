// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Ties a top-level window to the application's desktop entry
// (QGuiApplication::desktopFileName()) where Qt does not: on Wayland Qt sends
// it as the app id, but on X11, Xwayland included, it sets only WM_CLASS, so
// KDE and GNOME cannot find the entry's name and icon for the window. On X11
// this sets _KDE_NET_WM_DESKTOP_FILE and _GTK_APPLICATION_ID on the window;
// elsewhere it does nothing.
namespace DesktopEntryLink {

// Once the window's native window exists and before it is mapped.
void tag(QWidget& window);

} // namespace DesktopEntryLink
