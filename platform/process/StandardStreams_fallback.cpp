// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/StandardStreams.h"

// No numbered descriptors that another open could take over.
void StandardStreams::openTheClosedOnes() {}
