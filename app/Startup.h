#pragma once

#include "animation/PictureLibrary.h"

#include <functional>

class QApplication;

// The program from start to end: initialise the application object, create
// the main window with all its pictures, run the message loop, and return 0.
// Everything runs inside one error guard. The command line is not read; Qt is
// given only the program's name.
int runTrelvane(const char* programName, const PictureLibrary& pictures = PictureLibrary());

namespace Startup {

// The error guard of start-up: runs `steps`; an error that escapes is shown by
// the error report (a box with no text when it is not a std::exception).
// Returns 0 on every path.
int guarded(const std::function<void()>& steps);

// Creating, showing and running the main window, once the application object
// exists, under the guard. The window is gone when this returns.
int runMainWindow(QApplication& application, const PictureLibrary& pictures);

// The same without the guard: errors escape to the caller.
void runMainWindowUnguarded(QApplication& application, const PictureLibrary& pictures);

} // namespace Startup
