#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing for building and testing, builds Trelvane with its
# tests and runs every test, the end-to-end ones under their own Xvfb
# included, then the builds with every per-OS part from its fallback and
# without the X11 parts, each with the tests that apply. With --sanitize it also builds and runs the whole suite with
# AddressSanitizer and UndefinedBehaviorSanitizer; with --windows it then
# builds Trelvane for Windows and runs the Windows tests under Wine
# (scripts/build-windows.sh --tests).
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=false
windows=false
for option in "$@"; do
    case "$option" in
        --sanitize) sanitize=true ;;
        --windows) windows=true ;;
        *)
            echo "usage: scripts/test.sh [--sanitize] [--windows]" >&2
            exit 2
            ;;
    esac
done

# shellcheck source=scripts/lib.sh
source scripts/lib.sh
require_own_build_folder

setup_options=(--tests)
$windows && setup_options+=(--windows)
scripts/setup.sh "${setup_options[@]}"
qt_build=
if $windows; then
    # Qt for Windows takes most of an hour the first time: it builds at the
    # lowest priority while the Linux suite runs, on the time that suite
    # leaves idle; a cached one is ready at once. However this script ends,
    # a SIGKILL included, that build ends with it: while-alive.sh, in a
    # process group of its own, ends it within a second of this script.
    # Nothing here signals it, so no signal can reach a process or group
    # that has been reaped and whose number went to someone else.
    mkdir -p build
    setsid --wait nice -n 19 scripts/while-alive.sh $$ scripts/windows-qt.sh \
        >build/windows-qt.log 2>&1 &
    qt_build=$!
fi
jobs=$(nproc)

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
scripts/check-format.sh
ctest --preset dev -j "$jobs"

# No test runs the benchmarks, but they must keep compiling.
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"
# The builds that the options give: every per-OS part from its fallback, as a
# port starts, and one without the X11 parts. Each builds the program and
# runs the tests that apply to it.
for preset in fallbacks noxcb; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

if $sanitize; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
fi

if $windows; then
    if ! wait "$qt_build"; then
        cat build/windows-qt.log >&2
        exit 1
    fi
    scripts/build-windows.sh --tests
fi
