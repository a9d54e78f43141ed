// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the system can start threads now. Qt starts threads of its own
// (the X event reader, the D-Bus connection of the accessibility bridge,
// the helpers of image drawing) and waits for ever on a thread that never
// started. Under a tight address-space limit a thread's stack cannot be
// mapped, so start-up asks first and ends with one clear line instead of
// hanging. The check starts `count` threads at once with the default stack
// size and joins them; the system keeps their stacks for the next threads.
namespace ThreadStartCheck {

bool canStartThreads(int count);

} // namespace ThreadStartCheck
