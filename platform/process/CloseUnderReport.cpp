#include "platform/process/CloseUnderReport.h"

#include "platform/process/ProgramEnd.h"

#include <QApplication>
#include <QWidget>

#if defined(TRELVANE_HAS_XCB)
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace {

#if defined(TRELVANE_HAS_XCB)
unsigned internAtom(xcb_connection_t* connection, const char* name)
{
    const auto cookie
        = xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const unsigned atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}
#endif

} // namespace

CloseUnderReport::CloseUnderReport(QWidget& window) : m_window(window)
{
#if defined(TRELVANE_HAS_XCB)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        m_protocols = internAtom(x11->connection(), "WM_PROTOCOLS");
        m_deleteWindow = internAtom(x11->connection(), "WM_DELETE_WINDOW");
    }
#endif
}

void CloseUnderReport::install(QWidget& window)
{
    // Owned by the window: it goes with the window it watches.
    struct Owner : QObject
    {
        explicit Owner(QWidget& watched) : QObject(&watched), filter(watched)
        {
            QCoreApplication::instance()->installNativeEventFilter(&filter);
        }
        ~Owner() override
        {
            if (QCoreApplication::instance())
                QCoreApplication::instance()->removeNativeEventFilter(&filter);
        }
        CloseUnderReport filter;
    };
    new Owner(window);
}

bool CloseUnderReport::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#if defined(TRELVANE_HAS_XCB)
    if (m_deleteWindow == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->type != m_protocols || client->data.data32[0] != m_deleteWindow
        || client->window != m_window.winId() || !QApplication::activeModalWidget())
        return false;
    ProgramEnd::request();
    return true;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return false;
#endif
}
