# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows tests: an X server of the test's own on a free
# display, which Xvfb picks itself and names through -displayfd.

own_display_pid=

# start_own_display <folder>: starts Xvfb and exports DISPLAY.
start_own_display() {
    local number_file=$1/display
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    own_display_pid=$!
    local waited=0
    until [[ -s $number_file ]]; do
        if ((waited >= 200)) || ! kill -0 "$own_display_pid" 2>/dev/null; then
            echo "$(basename "$0"): Xvfb did not start" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    DISPLAY=:$(tr -d '[:space:]' <"$number_file")
    export DISPLAY
}

stop_own_display() {
    if [[ -n $own_display_pid ]]; then
        kill "$own_display_pid" 2>/dev/null || true
        wait "$own_display_pid" 2>/dev/null || true
        own_display_pid=
    fi
}
