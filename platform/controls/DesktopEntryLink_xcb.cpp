// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/DesktopEntryLink.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// Names the application's desktop entry in window properties, over the X connection Qt already
// holds. tag() leaves the window untouched when there is no X connection, entry name or
// UTF8_STRING atom. It gets its atoms from internAtom(), which waits for the server's answer and
// turns a failed request into XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie
        = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // xcb hands the reply over to its caller to free; after a failure this is free(nullptr), which
    // does nothing.
    std::free(reply);
    return atom;
}

} // namespace

void DesktopEntryLink::tag(QWidget& window)
{
    // Both platforms are built into one Linux program; only X needs this.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const QByteArray name = QGuiApplication::desktopFileName().toUtf8();
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (name.isEmpty() || utf8 == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    for (const char* property : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"}) {
        const xcb_atom_t atom = internAtom(connection, property);
        if (atom != XCB_ATOM_NONE)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, utf8, 8,
                                static_cast<uint32_t>(name.size()), name.constData());
    }
    // xcb only queues the property changes; this sends them now instead of with some later
    // request.
    xcb_flush(connection);
}
