// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/PictureLibrary.h"

class QApplication;

// The program from start to end: initialise the application object, create
// the main window with all its pictures, run the message loop, and return 0.
// Everything runs inside the one error guard of the handlers (runGuarded),
// its report shown at once. The command line is not read; Qt is given only
// the program's name. A termination request ends it with 0 at any point
// (EndRequests); when no window can be shown at all, one line on
// standard error says why and the process ends with 1 (QtMessageGuard).
int runTrelvane(const char* programName, const PictureLibrary& pictures = PictureLibrary());

namespace Startup {

// Test seam: creating, showing and running the main window under the guard,
// once the application object exists, as the program does. The window is
// gone when this returns. Not used by the program.
namespace TestSeam {
int runMainWindow(QApplication& application, const PictureLibrary& pictures);
}

} // namespace Startup
