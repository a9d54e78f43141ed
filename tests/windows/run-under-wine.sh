#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CTest's emulator for the Windows build: runs one Windows test program
# under Wine, in the prefix the wine_prefix fixture made and on an X server
# of its own (Qt's Windows platform needs a desktop). QtTest writes its
# results with OutputDebugString under Wine, so they go to a file that is
# shown afterwards; the exit code is the test's.
#
#   run-under-wine.sh <program.exe> [arguments...]
set -euo pipefail
: "${TRELVANE_WINE_PREFIX:?the wine_prefix fixture sets TRELVANE_WINE_PREFIX}"
program=$1
shift

export WINEPREFIX=$TRELVANE_WINE_PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
# shellcheck disable=SC2317 # called by the trap
cleanup() {
    stop_own_display
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=tests/windows/own-display.sh
source "$(dirname "$0")/own-display.sh"
start_own_display "$work"
# The pointer in the screen's corner, away from every window: Windows'
# visual styles light up the control under it, which a test would see as a
# change of look whenever the pointer's first motion event comes.
xdotool mousemove 0 0

results=$work/results.txt
show_results() {
    if [[ -s $results ]]; then
        cat "$results"
    else
        cat "$work/wine.log"
    fi
}
# Run in the background, so that CTest's time-out (SIGTERM) still shows
# how far the test came.
wine "$program" -o "Z:${results},txt" "$@" >"$work/wine.log" 2>&1 &
test_pid=$!
trap 'kill "$test_pid" 2>/dev/null; show_results; exit 124' TERM INT
status=0
wait "$test_pid" || status=$?
show_results
exit "$status"
