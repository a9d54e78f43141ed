// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ForeignClose.h"

// No other client can destroy the window here without the platform telling
// Qt, which closes it.
void ForeignClose::watch(QWidget&) {}
