// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowSystemWatch.h"

#include "platform/process/ProgramEnd.h"

#include <QApplication>
#include <QEvent>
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
// is let through to a blocked window as a close event; BlockedCloseWatch
// takes it there.
//
// Qt 6.4 has one slot for such a handler and no list of them, so the watch
// keeps the handler it finds there and hands it every event it does not
// take, and on removal gives the slot back only when it still holds it:
// whatever else installs one is neither replaced without a word nor
// removed by the watch.
class CloseRequestWatch final : public QObject, public QWindowSystemEventHandler
{
public:
    explicit CloseRequestWatch(QWidget& window)
        : QObject(&window), m_window(&window), m_before(QWindowSystemInterfacePrivate::eventHandler)
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~CloseRequestWatch() override
    {
        if (QWindowSystemInterfacePrivate::eventHandler == this)
            QWindowSystemInterfacePrivate::eventHandler = m_before;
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
        if (m_before)
            return m_before->sendEvent(event);
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    QPointer<QWidget> m_window;
    QWindowSystemEventHandler* const m_before;
};

// A close event that reaches the main window while a modal report blocks
// it ends the program as the other roads under a report do: the report
// closes first, then the window, each the way its window system lets it.
class BlockedCloseWatch final : public QObject
{
public:
    explicit BlockedCloseWatch(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window || event->type() != QEvent::Close)
            return false;
        const QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == &m_window)
            return false;
        event->ignore();
        ProgramEnd::request();
        return true;
    }

private:
    QWidget& m_window;
};

} // namespace

void WindowSystemWatch::watch(QWidget& window)
{
    new CloseRequestWatch(window);
    new BlockedCloseWatch(window);
    watchNatively(window);
}
