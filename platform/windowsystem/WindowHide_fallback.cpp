// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowHide.h"

// A window system whose windows can be hidden at any time.
void WindowHide::whenSafe(QWidget&, std::function<void()> hide, std::function<void()>)
{
    hide();
}
