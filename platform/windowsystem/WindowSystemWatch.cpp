// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowSystemWatch.h"

#include "platform/process/ProgramEnd.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

namespace {

// The close request of a blocked window, seen before Qt drops it
// (QGuiApplicationPrivate::processCloseEvent): on Wayland it comes from the
// compositor or from Qt's own title bar, with no native event before it.
// Every other event goes on to Qt untouched. Qt 6.4 hands the compositor's
// xdg_toplevel.close over as QWindow::close(), which bypasses the watch and
// is let through to a blocked window: it closes the main window, and the
// report, its child, with it, so the program ends as well.
class CloseRequestWatch final : public QObject, public QWindowSystemEventHandler
{
public:
    explicit CloseRequestWatch(QWidget& window) : QObject(&window), m_window(&window)
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~CloseRequestWatch() override
    {
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this);
    }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Close && m_window
            && QApplication::activeModalWidget()) {
            const auto* close = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event);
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

void WindowSystemWatch::watch(QWidget& window)
{
    new CloseRequestWatch(window);
    watchNatively(window);
}
