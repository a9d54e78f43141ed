// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowSystemWatch.h"

#include "platform/process/ProgramEnd.h"
#include "platform/windowsystem/NativeEventWatch.h"
#include "platform/windowsystem/XcbAtom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

namespace {

class X11Watch final : public NativeEventWatch
{
public:
    X11Watch(QWidget& window, xcb_connection_t* connection)
        : NativeEventWatch(window),
          m_protocols(xcbAtom(connection, "WM_PROTOCOLS")),
          m_deleteWindow(xcbAtom(connection, "WM_DELETE_WINDOW"))
    {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE:
            return closeUnderAModalBox(*static_cast<const xcb_client_message_event_t*>(message));
        case XCB_DESTROY_NOTIFY:
            destroyedFromOutside(*static_cast<const xcb_destroy_notify_event_t*>(message));
            return false;
        default:
            return false;
        }
    }

private:
    // The window manager's WM_DELETE_WINDOW, which Qt's X platform drops
    // while a modal box blocks the window.
    bool closeUnderAModalBox(const xcb_client_message_event_t& client) const
    {
        if (m_deleteWindow == XCB_ATOM_NONE || client.type != m_protocols
            || client.data.data32[0] != m_deleteWindow || client.window != windowId()
            || !QApplication::activeModalWidget())
            return false;
        ProgramEnd::request();
        return true;
    }

    // Qt asks for these notices on every window it makes and ignores them
    // for its top levels.
    void destroyedFromOutside(const xcb_destroy_notify_event_t& destroyed) const
    {
        if (windowId() != 0 && destroyed.window == windowId())
            ProgramEnd::request();
    }

    xcb_window_t windowId() const { return static_cast<xcb_window_t>(window().internalWinId()); }

    const xcb_atom_t m_protocols;
    const xcb_atom_t m_deleteWindow;
};

// _KDE_NET_WM_DESKTOP_FILE and _GTK_APPLICATION_ID, which KDE and GNOME
// read on X11 where Wayland has the app id.
void tieToDesktopEntry(xcb_connection_t* connection, xcb_window_t window)
{
    const QByteArray name = QGuiApplication::desktopFileName().toUtf8();
    const xcb_atom_t utf8 = xcbAtom(connection, "UTF8_STRING");
    if (name.isEmpty() || utf8 == XCB_ATOM_NONE)
        return;
    for (const char* property : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"}) {
        const xcb_atom_t atom = xcbAtom(connection, property);
        if (atom != XCB_ATOM_NONE)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, utf8, 8,
                                static_cast<uint32_t>(name.size()), name.constData());
    }
    xcb_flush(connection);
}

} // namespace

void WindowSystemWatch::watchNatively(QWidget& window)
{
    // One Linux program has both of Qt's platforms; on Wayland there is no
    // X connection, and nothing of this side to do.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    new X11Watch(window, x11->connection());
    // The X window is made now, so that it carries the desktop entry from
    // its first map on.
    tieToDesktopEntry(x11->connection(), static_cast<xcb_window_t>(window.winId()));
}
