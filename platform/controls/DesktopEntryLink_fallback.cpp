// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/DesktopEntryLink.h"

// Qt links the window to its desktop entry itself where it can.
void DesktopEntryLink::tag(QWidget&) {}
