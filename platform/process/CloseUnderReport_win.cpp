// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/CloseUnderReport.h"

#include "platform/process/ProgramEnd.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

CloseUnderReport::CloseUnderReport(QWidget& window) : m_window(window) {}

// The close box, Alt+F4 and taskkill all come as WM_CLOSE to the window;
// Qt drops it while a modal box blocks the window.
bool CloseUnderReport::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_CLOSE || !QApplication::activeModalWidget()
        || msg->hwnd != reinterpret_cast<HWND>(m_window.winId()))
        return false;
    ProgramEnd::request();
    return true;
}
