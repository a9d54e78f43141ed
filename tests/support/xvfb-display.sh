# shellcheck shell=bash
# shellcheck disable=SC2034 # xvfb_display is read by the scripts that source this
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need an X server of their own (the Windows
# tests, the package test, the benchmarks): Xvfb on a free display, which
# it picks itself and names through -displayfd, so that runs side by side
# cannot collide.

xvfb_display=
xvfb_display_pid=

# start_xvfb_display <folder> [Xvfb options...]: starts Xvfb (a screen of
# 1280x1024 at 24 bits unless the options give one) and sets xvfb_display
# (":5") and xvfb_display_pid. Its standard error goes to <folder>/xvfb.log.
# Fails with a line on standard error when no display number comes within
# 20 s or the server ends first.
start_xvfb_display() {
    local folder=$1
    shift
    local options=("$@")
    [[ " ${options[*]} " == *" -screen "* ]] || options+=(-screen 0 1280x1024x24)
    : >"$folder/display"
    Xvfb -displayfd 3 -nolisten tcp "${options[@]}" 3>"$folder/display" >/dev/null 2>"$folder/xvfb.log" &
    xvfb_display_pid=$!
    local deadline=$((SECONDS + 20))
    until [[ -s $folder/display ]]; do
        if ! kill -0 "$xvfb_display_pid" 2>/dev/null || ((SECONDS >= deadline)); then
            echo "$(basename "$0"): Xvfb did not start: $(tail -n 3 "$folder/xvfb.log")" >&2
            stop_xvfb_display
            return 1
        fi
        sleep 0.1
    done
    xvfb_display=:$(head -n 1 "$folder/display" | tr -d '[:space:]')
}

# stop_xvfb_display: ends the server that start_xvfb_display started, if any.
stop_xvfb_display() {
    if [[ -n $xvfb_display_pid ]]; then
        kill "$xvfb_display_pid" 2>/dev/null || true
        wait "$xvfb_display_pid" 2>/dev/null || true
        xvfb_display_pid=
    fi
}
