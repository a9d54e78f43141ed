# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows tests: an X server of the test's own on a free
# display (tests/support/xvfb-display.sh), in DISPLAY.

# shellcheck source=tests/support/xvfb-display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb-display.sh"

# start_own_display <folder>: starts Xvfb and exports DISPLAY.
start_own_display() {
    start_xvfb_display "$1" || return 1
    DISPLAY=$xvfb_display
    export DISPLAY
}

stop_own_display() {
    stop_xvfb_display
}
