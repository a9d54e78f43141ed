#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where start-up time goes, measured on the real executable with uprobes
# (perf probe): the moments each start-up step of trelvane begins and ends,
# against the exec, for RUNS starts; for the bare window, its font database
# and its first flushed paint through the same probes in Qt. Prints
# Markdown table rows (median and range of the runs, in ms from the exec);
# needs root, perf and a tracefs, and prints nothing without them.
#
#   bench/startup-phases.sh <trelvane> <bare window> [RUNS]
#
# DISPLAY must name an X display on which the programs may open windows.
set -euo pipefail

trelvane=$(realpath "$1")
bare=$(realpath "$2")
runs=${3:-7}

if [[ $(id -u) -ne 0 ]] || ! command -v perf >/dev/null; then
    echo "startup-phases: needs root and perf (linux-perf); skipped" >&2
    exit 0
fi
if [[ ! -d /sys/kernel/tracing/events ]]; then
    mount -t tracefs nodev /sys/kernel/tracing 2>/dev/null || true
fi
if [[ ! -d /sys/kernel/tracing/events ]]; then
    echo "startup-phases: no tracefs; skipped" >&2
    exit 0
fi

work=$(mktemp -d)
added=()
cleanup() {
    for event in "${added[@]}"; do
        perf probe -q -d "$event" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# probe GROUP NAME BINARY SYMBOL [%return]
probe() {
    local group=$1 name=$2 binary=$3 symbol=$4 suffix=${5:-}
    local address
    # Libraries keep only their dynamic symbols, with a version after "@".
    address=$({ nm -C "$binary" 2>/dev/null; nm -D -C "$binary"; } \
        | awk -v s="$symbol" '$2 ~ /^[Tt]$/ { line = $0; sub(/^[0-9a-f]+ [Tt] /, "", line); sub(/@.*/, "", line); if (line == s && !found) { print $1; found = 1 } }')
    if [[ -z $address ]]; then
        echo "startup-phases: no symbol $symbol in $binary" >&2
        return
    fi
    if perf probe -q -x "$binary" -a "$group:$name=0x$address$suffix"; then
        [[ -n $suffix ]] && name="${name}__return"
        added+=("$group:$name")
    fi
}

probe tv_trelvane main "$trelvane" "main"
probe tv_trelvane qapp_made "$trelvane" "Application::configure()"
probe tv_trelvane configured "$trelvane" "Application::configure()" "%return"
probe tv_trelvane window "$trelvane" "TFormMain::TFormMain(PictureLibrary const&)"
probe tv_trelvane widgets "$trelvane" "TFormMain::buildComponents(int)"
probe tv_trelvane widgets_done "$trelvane" "TFormMain::buildComponents(int)" "%return"
probe tv_trelvane decode "$trelvane" "PictureLibrary::loadFrames(std::span<FrameSequence* const, 18446744073709551615ul>) const"
probe tv_trelvane decode_done "$trelvane" "PictureLibrary::loadFrames(std::span<FrameSequence* const, 18446744073709551615ul>) const" "%return"
probe tv_trelvane pictures_done "$trelvane" "TFormMain::loadPictures(PictureLibrary const&)" "%return"
probe tv_trelvane window_done "$trelvane" "TFormMain::TFormMain(PictureLibrary const&)" "%return"
gui=$(ldd "$trelvane" | awk '/libQt6Gui/ {print $3}')
gui=$(realpath "$gui")
probe tv_qt fonts "$gui" "QFontconfigDatabase::populateFontDatabase()"
probe tv_qt fonts_done "$gui" "QFontconfigDatabase::populateFontDatabase()" "%return"
probe tv_qt flush "$gui" "QBackingStore::flush(QRegion const&, QWindow*, QPoint const&)" "%return"

events=()
for event in "${added[@]}"; do events+=(-e "$event"); done
perf record -q -a -k CLOCK_MONOTONIC -o "$work/perf.data" -e sched:sched_process_exec "${events[@]}" \
    2>/dev/null &
perf_pid=$!
sleep 2
for ((i = 0; i < runs; i++)); do
    for program in "$trelvane" "$bare"; do
        "$program" >/dev/null 2>&1 &
        child=$!
        # Long enough for the first paint on a loaded machine.
        sleep 2.5
        kill "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    done
done
kill -INT "$perf_pid"
wait "$perf_pid" 2>/dev/null || true

perf script -i "$work/perf.data" -F comm,pid,time,event 2>/dev/null >"$work/events.txt"
awk -v runs="$runs" '
    function median(list, n,    i, j, t, a) {
        for (i = 1; i <= n; i++) a[i] = list[i]
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    {
        # Only the two programs: other processes on the machine may pass
        # through the probes in Qt too. The name is cut to 15 characters.
        if ($1 != "trelvane" && $1 != "trelvane-bench-") next
        pid = $2; time = $3 + 0; event = $4
        sub(/:$/, "", event); sub(/^.*:/, "", event); sub(/__return$/, "", event)
        if (event == "sched_process_exec") { exec[pid] = time; next }
        if (!(pid in exec)) next
        key = pid SUBSEP event
        if (!(key in first)) { first[key] = (time - exec[pid]) * 1000; seen[pid] = 1 }
        if (event == "window") kind[pid] = "trelvane"
        if (event == "main" && !(pid in kind)) kind[pid] = "?"
    }
    END {
        split("main qapp_made configured window widgets widgets_done decode decode_done pictures_done window_done fonts fonts_done flush", names, " ")
        for (pid in seen) {
            k = (pid SUBSEP "window") in first ? "trelvane" : "bare"
            count[k]++
            for (i in names) if ((pid SUBSEP names[i]) in first) at[k, names[i], count[k]] = first[pid, names[i]]
        }
        label["main"] = "exec to main(): loading Qt and the other libraries"
        label["qapp_made"] = "main() to QApplication made: platform plugin, X connection"
        label["configured"] = "style and font substitutes"
        label["fonts"] = "font database (fontconfig) read, from"
        label["window"] = "start-up checks and signals, up to the window constructor"
        label["widgets"] = "building the widgets, from"
        label["decode"] = "decoding the frames, from"
        label["pictures_done"] = "path picture, glyphs and icons"
        label["window_done"] = "rest of the window: tab order, handlers, first frame"
        label["flush"] = "show, window created and mapped, first paint flushed"
        split("main qapp_made configured fonts window widgets decode pictures_done window_done flush", rows, " ")
        for (r = 1; r <= 10; r++) {
            row = rows[r]
            line = "| Start-up step: " label[row] " |"
            for (kk = 1; kk <= 2; kk++) {
                k = kk == 1 ? "trelvane" : "bare"
                n = 0
                for (i = 1; i <= count[k]; i++) {
                    if (row == "fonts") { s = at[k, "fonts", i]; e = at[k, "fonts_done", i] }
                    else if (row == "widgets") { s = at[k, "widgets", i]; e = at[k, "widgets_done", i] }
                    else if (row == "decode") { s = at[k, "decode", i]; e = at[k, "decode_done", i] }
                    else if (row == "main") { s = 0; e = at[k, "main", i] }
                    else if (row == "qapp_made") { s = at[k, "main", i]; e = at[k, "qapp_made", i] }
                    else if (row == "configured") { s = at[k, "qapp_made", i]; e = at[k, "configured", i] }
                    else if (row == "window") { s = at[k, "configured", i]; e = at[k, "window", i] }
                    else if (row == "pictures_done") { s = at[k, "decode_done", i]; e = at[k, "pictures_done", i] }
                    else if (row == "window_done") { s = at[k, "pictures_done", i]; e = at[k, "window_done", i] }
                    else { s = (k == "trelvane") ? at[k, "window_done", i] : 0; e = at[k, "flush", i] }
                    if (s == "" || e == "") continue
                    d[++n] = e - s; st[n] = s
                }
                if (n == 0) { cell[kk] = "-"; continue }
                lo = d[1]; hi = d[1]; for (i = 2; i <= n; i++) { if (d[i] < lo) lo = d[i]; if (d[i] > hi) hi = d[i] }
                cell[kk] = sprintf("%.1f ms (%.1f to %.1f), from %.1f ms", median(d, n), lo, hi, median(st, n))
            }
            print line " " cell[1] " | " (row == "flush" ? "bare window, exec to first paint flushed: " : row == "fonts" ? "bare window: " : "") cell[2] " | median (range) of " runs " starts; \"from\": when the step began after the exec |"
        }
    }' "$work/events.txt"
