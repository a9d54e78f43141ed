// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/CloseRequestWatch.h"

#include "platform/process/ProgramEnd.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

namespace {

// Sees window-system events ahead of Qt's own processing and turns a close request for one window
// into a program end while a modal box is active. As a child object of that window it is deleted
// with it, and its destructor unregisters it.
class Watch final : public QObject, public QWindowSystemEventHandler
{
public:
    explicit Watch(QWidget& window) : QObject(&window), m_window(&window)
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~Watch() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Close && m_window
            && QApplication::activeModalWidget()) {
            const auto* close = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event);
            // A widget without a native window has a null handle; the first test keeps a close
            // event that names no window from matching it.
            if (close->window && close->window == m_window->windowHandle()) {
                ProgramEnd::request();
                return true;
            }
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

void CloseRequestWatch::install(QWidget& window)
{
    new Watch(window);
}
