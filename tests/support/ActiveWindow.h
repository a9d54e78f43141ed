// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>

// Shows a window and waits until it has the keyboard focus. A window shown
// right after the previous test's window went away is not always given the
// focus where no window manager runs (Wine on a bare X server gives it to
// the desktop now and then, more often under load), so the focus is asked
// for again while the wait goes on.
[[nodiscard]] inline bool showActive(QWidget& window)
{
    window.show();
    for (int ask = 0; ask < 4; ++ask) {
        window.raise();
        window.activateWindow();
        if (QTest::qWaitForWindowActive(&window, 5000))
            return true;
    }
    return false;
}
