#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Trelvane for Windows on Debian 12: build/windows/Trelvane.exe, the
# installer and the zip. The first run builds Qt for Windows from Debian's
# source (about an hour on two cores) into a cache that later runs reuse
# (scripts/windows-qt.sh). With --tests it then runs the Windows tests under
# Wine, each end-to-end one on its own Xvfb.
#
#   scripts/build-windows.sh [--tests]
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=false
case "${1:-}" in
    --tests) run_tests=true ;;
    "") ;;
    *)
        echo "usage: scripts/build-windows.sh [--tests]" >&2
        exit 2
        ;;
esac

scripts/setup.sh --windows
started=$SECONDS
TRELVANE_QT_WINDOWS=$(scripts/windows-qt.sh | tail -n 1)
export TRELVANE_QT_WINDOWS
qt_seconds=$((SECONDS - started))

jobs=$(nproc)
started=$SECONDS
# The tools that run during the build, built for this machine.
cmake --preset host-tools >/dev/null
cmake --build --preset host-tools -j "$jobs"
# A build folder configured against another Qt for Windows (an older cache
# slot, from before the configure line or the toolchain file changed)
# would go on linking that Qt, or fail once that slot is gone: it is made
# afresh. CMake records the toolchain file it was first configured with.
toolchain=$TRELVANE_QT_WINDOWS/lib/cmake/Qt6/qt.toolchain.cmake
if compgen -G 'build/windows/CMakeFiles/*/CMakeSystem.cmake' >/dev/null \
    && ! grep -qsF "include(\"$toolchain\")" build/windows/CMakeFiles/*/CMakeSystem.cmake; then
    echo "build-windows: build/windows was configured against another Qt for Windows; building it afresh" >&2
    rm -rf build/windows
fi
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
cmake --build --preset windows -j "$jobs" --target windows-installer windows-zip
build_seconds=$((SECONDS - started))

echo "build-windows: Qt ready in ${qt_seconds} s, Trelvane built in ${build_seconds} s:"
ls -l build/windows/Trelvane.exe build/windows/Trelvane-*-setup.exe build/windows/Trelvane-*-windows.zip

if $run_tests; then
    started=$SECONDS
    ctest --preset windows -j "$jobs"
    echo "build-windows: the Windows tests ran in $((SECONDS - started)) s"
fi
