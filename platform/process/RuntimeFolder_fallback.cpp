// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/RuntimeFolder.h"

// Qt keeps its runtime files elsewhere here.
void RuntimeFolder::keepOutOfTheRoot() {}
