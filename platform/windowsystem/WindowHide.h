// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// How a shown top-level window is let go of: what its window system needs
// before the window may be hidden. Most need nothing. Qt 6.4's Wayland
// window destroys its last frame's callback when it is hidden, unguarded
// against Qt's frame thread, which destroys the same callback when the
// compositor answers: at the same moment, libwayland aborts the program or
// the frame thread writes to a window that is gone. So on Wayland a window
// is hidden only when no frame of it is outstanding and nothing has been
// committed since the answer, in the same step that sees the answer.
namespace WindowHide {

// Runs `hide` once, when `window` may be hidden: at once where nothing is
// needed, else from the event loop. When the window system has not let the
// window go within its wait, `withoutAnswer` runs instead; left empty, the
// window is hidden all the same. Not to be asked inside a paint of the
// window. Ends without running either when the window goes first.
void whenSafe(QWidget& window, std::function<void()> hide,
              std::function<void()> withoutAnswer = {});

} // namespace WindowHide
