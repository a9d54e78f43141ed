// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ForeignClose.h"

#include "platform/process/ProgramEnd.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// Sees the X server's notice that the window is gone; Qt asks for these
// notices on every window it makes and ignores them for its top levels.
class DestroyFilter final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit DestroyFilter(QWidget& window) : QObject(&window), m_window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~DestroyFilter() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (m_window.internalWinId() == 0 || destroyed->window != m_window.internalWinId())
            return false;
        ProgramEnd::request();
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void ForeignClose::watch(QWidget& window)
{
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return;
    // Owned by the window: it goes with the window it watches.
    new DestroyFilter(window);
}
