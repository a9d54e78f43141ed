#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Trelvane.exe under Wine in a real window, driven from outside as a user
# would: the client area is 1022 x 745, the two pictures are the built-in
# ones pixel for pixel, Play and Pause clicked with the pointer leave a frame
# of path 1 on show, and Ctrl+Q and the close box (through the window
# manager) each end the program with exit code 0.
#
#   exe-under-wine.sh <Trelvane.exe> <assets folder>
set -euo pipefail
: "${TRELVANE_WINE_PREFIX:?the wine_prefix fixture sets TRELVANE_WINE_PREFIX}"
exe=$1
assets=$2
here=$(dirname "$0")

export WINEPREFIX=$TRELVANE_WINE_PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
wm_pid=
program_pid=
# shellcheck disable=SC2317 # called by the trap
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    stop_own_display
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=tests/windows/own-display.sh
source "$here/own-display.sh"
start_own_display "$work"
openbox >/dev/null 2>&1 &
wm_pid=$!

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for <seconds> <command...>: true once the command succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

start_program() {
    wine "$exe" >"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for 60 window_is_mapped || fail "no window titled Trelvane within 60 s"
    window=$(xdotool search --onlyvisible --name '^Trelvane$' | head -n 1)
}

window_is_mapped() {
    xdotool search --onlyvisible --name '^Trelvane$' >/dev/null 2>&1
}

# wait_for_end <seconds>: sets code to the program's exit code once it has
# ended, which must be within that time.
wait_for_end() {
    local deadline=$((SECONDS + $1))
    while kill -0 "$program_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "still running $1 s after the request to end"
        sleep 0.2
    done
    code=0
    wait "$program_pid" || code=$?
    program_pid=
}

# The 288 x 288 area of a picture control, from a shot of the client area.
area() {
    convert "$1" -crop "288x288+$2+$3" +repage "$4"
}

# A frame as the frame display shows it: each screen pixel takes the
# picture pixel under its centre.
expected_frame() {
    convert "$1" -sample '288x288!' "$2"
}

differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

shot() {
    import -window "$window" "$1"
}

echo "-- the window and its pictures"
start_program
geometry=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[[ $geometry == 1022x745 ]] || fail "client area $geometry, not 1022x745"
shot "$work/start.png"
expected_frame "$assets/frames/path1/frame000.png" "$work/frame000.png"
area "$work/start.png" 613 202 "$work/shown.png"
differing=$(differing_pixels "$work/shown.png" "$work/frame000.png")
[[ $differing == 0 ]] || fail "the frame display differs from frame 0 of path 1 in $differing pixels"
echo "client area 1022x745; frame 0 of path 1 on show, pixel for pixel"

echo "-- playing, driven by the pointer"
# Wine moves its pointer only on real motion; click the middle of Play.
xdotool mousemove --window "$window" 327 590 sleep 0.1 click 1
frame_changed() {
    shot "$work/playing.png"
    area "$work/playing.png" 613 202 "$work/now.png"
    [[ $(differing_pixels "$work/now.png" "$work/frame000.png") != 0 ]]
}
wait_for 20 frame_changed || fail "the frame display did not change within 20 s of Play"
xdotool mousemove --window "$window" 527 590 sleep 0.1 click 1
shot "$work/paused.png"
area "$work/paused.png" 613 202 "$work/paused-frame.png"
match=
for frame in "$assets"/frames/path1/frame*.png; do
    expected_frame "$frame" "$work/candidate.png"
    if [[ $(differing_pixels "$work/paused-frame.png" "$work/candidate.png") == 0 ]]; then
        match=$(basename "$frame" .png)
        break
    fi
done
[[ -n $match ]] || fail "after Pause the frame display shows no frame of path 1 pixel for pixel"
echo "paused on $match of path 1, pixel for pixel"

echo "-- Ctrl+Q"
xdotool key --window "$window" ctrl+q
wait_for_end 10
[[ $code == 0 ]] || fail "Ctrl+Q ended the program with $code"
echo "ended with 0"

echo "-- the close box"
start_program
wmctrl -i -c "$window"
wait_for_end 10
[[ $code == 0 ]] || fail "the close box ended the program with $code"
echo "ended with 0"
