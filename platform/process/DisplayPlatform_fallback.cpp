// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/DisplayPlatform.h"

// One window system: Qt's own choice is the only one.
void DisplayPlatform::choose() {}
