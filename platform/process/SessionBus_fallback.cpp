// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/SessionBus.h"

// Elsewhere the accessibility bridge does not go through a session bus.
void SessionBus::neverLaunchOne() {}
