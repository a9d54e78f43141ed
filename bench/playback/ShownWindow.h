#pragma once

#include "main/TFormMain.h"

#include <chrono>
#include <memory>

// The real main window with the built-in pictures, shown, exposed and past
// its first paint on the current platform: the state the program is in once
// start-up is over. Throws when the window is never exposed.
std::unique_ptr<TFormMain> showMainWindow();

// Runs the event loop for `duration`, timers and painting included.
void runEventLoopFor(std::chrono::milliseconds duration);
