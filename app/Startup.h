#pragma once

#include "animation/PictureLibrary.h"

#include <functional>

class QApplication;

// The program from start to end: initialise the application object, create
// the main window with all its pictures, run the message loop, and return 0.
// Everything runs inside one error guard. The command line is not read; Qt is
// given only the program's name. A termination request ends it with 0 at any
// point (TerminationSignals); when no window can be shown at all, one line on
// standard error says why and the process ends with 1 (WindowSystemFailure).
int runTrelvane(const char* programName, const PictureLibrary& pictures = PictureLibrary());

namespace Startup {

// The error guard of start-up: runs `steps`; an error that escapes is shown by
// the error report (a box with no text when it is not a std::exception), and
// when not even the report can be shown, written to standard error as one
// line. Returns 0 on every path; nothing escapes it.
int guarded(const std::function<void()>& steps) noexcept;

// Test seam: creating, showing and running the main window under the guard,
// once the application object exists, as the program does. The window is
// gone when this returns. Not used by the program.
namespace TestSeam {
int runMainWindow(QApplication& application, const PictureLibrary& pictures);
}

} // namespace Startup
