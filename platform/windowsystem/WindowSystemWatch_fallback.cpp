// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowSystemWatch.h"

// The close requests that reach Qt are watched in front of its event
// processing already; a port adds here what its window system says only
// in native events.
void WindowSystemWatch::watchNatively(QWidget&) {}
