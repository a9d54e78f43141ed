#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What playing at 10 ms a frame costs on native Wayland beside X11: the
# program (trelvane-seams "playing": path 1 at 10 ms with Repeat) runs for
# a few seconds under Xvfb and under a headless weston in turn, and the CPU
# time of the program and of its display server over the same span is read
# from /proc. Prints one line per run and the medians.
#
#   bench/wayland-cost.sh <trelvane-seams> [runs]
set -euo pipefail
seams=${1:?usage: bench/wayland-cost.sh <trelvane-seams> [runs]}
runs=${2:-5}
warm=2
span=5
ticks=$(getconf CLK_TCK)

cpu() { # utime+stime of a process, in clock ticks
    awk '{print $14 + $15}' "/proc/$1/stat"
}

measure() { # <program pid> <server pid>: percent of a core, program then server
    sleep "$warm"
    local p0 s0 p1 s1
    p0=$(cpu "$1") s0=$(cpu "$2")
    sleep "$span"
    p1=$(cpu "$1") s1=$(cpu "$2")
    echo "$(((p1 - p0) * 1000 / ticks / span)) $(((s1 - s0) * 1000 / ticks / span))"
}

# shellcheck source=tests/support/xvfb-display.sh
source "$(dirname "$0")/../tests/support/xvfb-display.sh"
runtime=$(mktemp -d)
trap 'stop_xvfb_display; rm -rf "$runtime"' EXIT
results_x=() results_w=()
for ((run = 1; run <= runs; run++)); do
    # X11 under Xvfb.
    start_xvfb_display "$runtime"
    DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb "$seams" playing 2>/dev/null &
    program=$!
    x=$(measure "$program" "$xvfb_display_pid")
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    stop_xvfb_display

    # Native Wayland under a headless weston.
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman \
        --socket=bench --width=1280 --height=1024 --idle-time=0 >/dev/null 2>&1 &
    weston=$!
    until [[ -S $runtime/bench ]]; do sleep 0.1; done
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=bench QT_QPA_PLATFORM=wayland \
        "$seams" playing 2>/dev/null &
    program=$!
    w=$(measure "$program" "$weston")
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    kill "$weston" 2>/dev/null || true
    wait "$weston" 2>/dev/null || true

    echo "run $run: X11 program ${x% *}, Xvfb ${x#* }; Wayland program ${w% *}, weston ${w#* } (tenths of a percent of a core)" >&2
    results_x+=("$x") results_w+=("$w")
done

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)] / 10}'; }
printf '%s\n' "${results_x[@]}" | cut -d' ' -f1 | median | sed 's/^/X11 program %: /'
printf '%s\n' "${results_x[@]}" | cut -d' ' -f2 | median | sed 's/^/Xvfb %: /'
printf '%s\n' "${results_w[@]}" | cut -d' ' -f1 | median | sed 's/^/Wayland program %: /'
printf '%s\n' "${results_w[@]}" | cut -d' ' -f2 | median | sed 's/^/weston %: /'
