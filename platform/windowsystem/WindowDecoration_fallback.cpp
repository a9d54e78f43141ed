// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowDecoration.h"

// A window system that draws the title bars.
int WindowDecoration::leastWidthForTitle(const QString&)
{
    return 0;
}
