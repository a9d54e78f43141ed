// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/CloseUnderReport.h"

#include "platform/process/ProgramEnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// Recognises X11's close request, a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, and
// ends the program on it while a modal box is active. The constructor looks both atoms up once,
// and the filter compares events with them.
unsigned internAtom(xcb_connection_t* connection, const char* name)
{
    // The 1 asks only for an atom that already exists; otherwise the answer is 0.
    const auto cookie
        = xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const unsigned atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

} // namespace

CloseUnderReport::CloseUnderReport(QWidget& window) : m_window(window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        m_protocols = internAtom(x11->connection(), "WM_PROTOCOLS");
        m_deleteWindow = internAtom(x11->connection(), "WM_DELETE_WINDOW");
    }
}

bool CloseUnderReport::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // Still 0 without an X11 connection or the atom, so everything passes through.
    if (m_deleteWindow == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; without the mask 0xA1 would not equal
    // XCB_CLIENT_MESSAGE, 0x21.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->type != m_protocols || client->data.data32[0] != m_deleteWindow
        || client->window != m_window.winId() || !QApplication::activeModalWidget())
        return false;
    ProgramEnd::request();
    return true;
}
