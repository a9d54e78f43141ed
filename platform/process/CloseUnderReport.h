// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

// While a modal error report covers the main window, Qt drops the window
// system's request to close that window (its title bar's close box, Alt+F4),
// so a report that comes back on every tick would hold the user in. This
// filter sees the request before Qt drops it and ends the program through
// ProgramEnd, which closes the report. Without a modal box it lets the
// request through to the window as usual. The filter reads X11's requests;
// on Wayland, install() adds a CloseRequestWatch instead, and elsewhere the
// filter does nothing.
class CloseUnderReport final : public QAbstractNativeEventFilter
{
public:
    // Once the application object exists; `window` is the main window.
    static void install(QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    explicit CloseUnderReport(QWidget& window);

    QWidget& m_window;
    unsigned m_protocols = 0;
    unsigned m_deleteWindow = 0;
};
