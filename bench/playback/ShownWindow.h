// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/TFormMain.h"

#include <chrono>
#include <memory>

class QWidget;

// The real main window with the built-in pictures, shown, exposed and past
// its first paint on the current platform: the state the program is in once
// start-up is over. Throws when the window is never exposed.
std::unique_ptr<TFormMain> showMainWindow();

// Shows any top-level window and waits until it is exposed and past its
// first paint; throws when it is never exposed.
void showAndExpose(QWidget& window);

// Runs the event loop for `duration`, timers and painting included.
void runEventLoopFor(std::chrono::milliseconds duration);
