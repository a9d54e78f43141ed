#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the bench preset and prints the benchmark table (Markdown) on
# standard output; progress and per-run figures go to standard error. Starts
# its own Xvfb on a free display
# (tests/support/xvfb-display.sh). See bench/README.md for what each row means.
# With --readme the table also replaces the figures in bench/README.md.
#
#   scripts/bench.sh [--readme] [> table.md]
#
# The start-up and desktop rows are measured on a screen at scale 1 and
# again on one at scale 2 (2560x1600 at 192 dpi).
#
# TRELVANE_BENCH_RUNS (default 9, the start-up and decode runs) changes the
# number of runs. Git is optional: without it the build is named by the
# tree's newest file.
set -euo pipefail
cd "$(dirname "$0")/.."

write_readme=false
case "${1:-}" in
    --readme) write_readme=true ;;
    "") ;;
    *)
        echo "usage: scripts/bench.sh [--readme]" >&2
        exit 2
        ;;
esac

build_dir=build/bench
runs=${TRELVANE_BENCH_RUNS:-9}
desktop_runs=${TRELVANE_BENCH_DESKTOP_RUNS:-5}

scripts/setup.sh --bench >&2
echo "bench: building the bench preset in $build_dir" >&2
cmake --preset bench >&2
cmake --build --preset bench -j2 >&2
bench="$build_dir/bench"
if [[ ! -x $bench/trelvane-bench-startup ]]; then
    echo "bench: trelvane-bench-startup was not built; libxcb1-dev is missing" >&2
    exit 1
fi

if [[ ! -x $build_dir/tests/support/x11-set-resources ]]; then
    echo "bench: x11-set-resources was not built; libxcb1-dev is missing" >&2
    exit 1
fi

# shellcheck source=tests/support/xvfb-display.sh
source tests/support/xvfb-display.sh
work=$(mktemp -d)
wm_pid=
trap 'kill "$wm_pid" 2>/dev/null || true; stop_xvfb_display; rm -rf "$work"' EXIT

# Qt must take the X display, whatever the caller's session uses.
run_on_display() {
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$xvfb_display" "$@"
}

# start_screen <size> [dpi]: a display of its own with a black root (-br),
# which is how the start-up watcher tells a painted window from a merely
# mapped one; no window manager yet, so top-level windows are children of
# the root. A dpi goes into the root's resources as a desktop sets it, kept
# while no client is connected (-noreset).
start_screen() {
    start_xvfb_display "$work" -br -noreset -screen 0 "$1x24"
    echo "bench: Xvfb on $xvfb_display, $1${2:+ at $2 dpi}" >&2
    if [[ -n ${2:-} ]]; then
        run_on_display "$build_dir/tests/support/x11-set-resources" "Xft.dpi:	$2
"
    fi
}

stop_screen() {
    if [[ -n $wm_pid ]]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=
    fi
    stop_xvfb_display
}

# From here on a window manager runs, as on a desktop: the program is
# clicked and watched as a user would.
# False when there is none, and the desktop figures are not taken.
start_window_manager() {
    if ! command -v openbox >/dev/null; then
        echo "bench: openbox is missing; the desktop figures are skipped" >&2
        return 1
    fi
    run_on_display openbox >/dev/null 2>&1 &
    wm_pid=$!
    # A window manager announces itself on the root window once it manages.
    local deadline=$((SECONDS + 10))
    until run_on_display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ((SECONDS >= deadline)); then
            echo "bench: openbox did not start; the desktop figures are skipped" >&2
            return 1
        fi
        sleep 0.1
    done
}

desktop_rows() { # <scale>
    if [[ -x $bench/trelvane-bench-desktop ]]; then
        run_on_display "$bench/trelvane-bench-desktop" --runs "$desktop_runs" --scale "$1" \
            --server-pid "$xvfb_display_pid" "$build_dir/app/trelvane" "$bench/trelvane-bench-bare-redraw" \
            || echo "bench: the desktop benchmark failed (see above)" >&2
    else
        echo "bench: trelvane-bench-desktop was not built; libxcb-xtest0-dev or libxcb-damage0-dev is missing" >&2
    fi
}

cpu=$(grep -m 1 'model name' /proc/cpuinfo | cut -d : -f 2- | sed 's/^ *//')
memory=$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)
# Standard output goes through tee into $table as well, for --readme.
table=$work/table
exec 4>&1 > >(tee "$table" >&4)
tee_pid=$!
echo "Machine: $cpu, $(nproc) cores, $memory RAM, Linux $(uname -r)"
if command -v git >/dev/null && git rev-parse --short HEAD >/dev/null 2>&1; then
    commit=$(git rev-parse --short HEAD)
    git diff --quiet HEAD 2>/dev/null || commit="$commit with local changes"
else
    newest=$(find animation app main platform -type f -printf '%TY-%Tm-%Td %TH:%TM\n' | sort | tail -n 1)
    commit="a tree without git, newest source file $newest"
fi
echo "Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Build: $commit, Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?'), Release"
echo "Load average (1, 5, 15 min) before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo
echo "| Measure | Trelvane | Reference | Result |"
echo "|---|---|---|---|"
# Scale 1: a screen of 1280x1024, no dpi set.
start_screen 1280x1024
run_on_display "$bench/trelvane-bench-startup" --runs "$runs" \
    "$build_dir/app/trelvane" "$bench/trelvane-bench-bare"
"$bench/trelvane-bench-decode" --runs "$runs"
run_on_display bench/startup-phases.sh "$build_dir/app/trelvane" "$bench/trelvane-bench-bare" 7
start_window_manager && desktop_rows 1
run_on_display "$bench/trelvane-bench-playback" --server-pid "$xvfb_display_pid"
stop_screen

# Scale 2: a screen of 2560x1600 at 192 dpi, on which the program and the
# bare windows come out at twice their size (the frame shown at 576x576).
start_screen 2560x1600 192
run_on_display "$bench/trelvane-bench-startup" --runs "$runs" --scale 2 \
    "$build_dir/app/trelvane" "$bench/trelvane-bench-bare"
start_window_manager && desktop_rows 2
stop_screen
echo
echo "Load average (1, 5, 15 min) after: $(cut -d ' ' -f 1-3 /proc/loadavg)"

if $write_readme; then
    # The figures stand between two marker lines of bench/README.md.
    exec >&4 4>&-
    wait "$tee_pid"
    readme=bench/README.md
    begin='<!-- figures: written by scripts/bench.sh --readme -->'
    end='<!-- end of figures -->'
    if ! grep -qxF "$begin" "$readme" || ! grep -qxF "$end" "$readme"; then
        echo "bench: $readme has no marker lines for the figures" >&2
        exit 1
    fi
    updated=$(mktemp)
    awk -v begin="$begin" -v end="$end" -v table="$table" '
        $0 == begin { print; print ""; while ((getline line < table) > 0) print line; print ""; skipping = 1; next }
        $0 == end { skipping = 0 }
        !skipping { print }' "$readme" >"$updated"
    mv "$updated" "$readme"
    echo "bench: the figures in $readme are this run's" >&2
fi
