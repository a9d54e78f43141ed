// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The close request of a window blocked by a modal box, seen where Qt's
// platforms hand it over. Qt drops such a request before it becomes a close
// event (QGuiApplicationPrivate::processCloseEvent), and on Wayland no
// native event filter sees it first, because the request comes from the
// compositor or from Qt's own title bar. The watch sits in front of Qt's
// processing of window-system events: a request to close the main window
// while a modal box is open ends the program through ProgramEnd; every other
// event goes on to Qt untouched. Qt 6.4 hands the compositor's
// xdg_toplevel.close over as QWindow::close(), which bypasses the watch and
// is let through to a blocked window: it closes the main window, and the
// report, its child, with it, so the program ends as well.
namespace CloseRequestWatch {

// Once the application object exists; `window` is the main window. The
// watch goes with the window.
void install(QWidget& window);

} // namespace CloseRequestWatch
