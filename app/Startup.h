#pragma once

#include "animation/PictureLibrary.h"

// The program from start to end: initialise the application object, create
// the main window with all its pictures, run the message loop, and return 0.
// Everything runs inside one error guard: an error that escapes is shown by
// the error report (with no text when it is not a std::exception), and the
// result is 0 on every path. The command line is not read; Qt is given only
// the program's name.
int runTrelvane(const char* programName, const PictureLibrary& pictures = PictureLibrary());
