// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/report/ErrorReport.h"

// Test seam of the error report: its state as tests observe it, and a report
// that fails to show, as one does when memory is out. Not used by the program.
struct ErrorReport::TestSeam
{
    static bool isOpen();
    // Open, or posted and about to open.
    static bool isBusy();
    // Errors dropped because a report was already open, since start-up.
    static int droppedCount();
    // While set, showing a report throws std::bad_alloc.
    static void setShowingFails(bool fails);
};
