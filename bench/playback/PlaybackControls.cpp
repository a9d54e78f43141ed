// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/playback/PlaybackControls.h"

#include "main/TFormMain.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Timer.h"

#include <stdexcept>
#include <string>

namespace PlaybackControls {

// Both functions read the control's state before they click, so a state already reached costs no
// click.
void setIntervalByClicks(TFormMain& window, int milliseconds)
{
    while (window.Timer1->Interval() != milliseconds) {
        const int before = window.Timer1->Interval();
        // BMinus is captioned "+" and makes the timer faster.
        (before > milliseconds ? window.BMinus : window.BPlus)->click();
        // A click without effect would repeat forever, so it ends the loop by throwing.
        if (window.Timer1->Interval() == before)
            throw std::runtime_error("the speed buttons cannot set an interval of "
                                     + std::to_string(milliseconds) + " ms");
    }
}

void switchRepeatOn(TFormMain& window)
{
    // A click toggles the box; without this test it would switch Repeat off when already on.
    if (!window.CheckBoxRepeat->Checked())
        window.CheckBoxRepeat->click();
}

} // namespace PlaybackControls
