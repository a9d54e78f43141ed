// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowSystemWatch.h"

#include "platform/process/ProgramEnd.h"
#include "platform/windowsystem/NativeEventWatch.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

namespace {

// The close box, Alt+F4 and taskkill all come as WM_CLOSE to the window,
// which Qt drops while a modal box blocks the window. No other client can
// destroy the window without Windows telling Qt, and Windows has no desktop
// entry to tie the window to.
class WindowsWatch final : public NativeEventWatch
{
public:
    using NativeEventWatch::NativeEventWatch;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_CLOSE || !QApplication::activeModalWidget()
            || msg->hwnd != reinterpret_cast<HWND>(window().internalWinId()))
            return false;
        ProgramEnd::request();
        return true;
    }
};

} // namespace

void WindowSystemWatch::watchNatively(QWidget& window)
{
    new WindowsWatch(window);
}
