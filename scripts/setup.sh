#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Trelvane needs on Debian 12, skipping what is already there.
# Safe to run again. Installing needs root; when nothing is missing it does
# nothing, as any user.
#
#   scripts/setup.sh            what building and running the program needs
#   scripts/setup.sh --tests    that, and what the tests need as well
#   scripts/setup.sh --bench    that, what the tests need and what the benchmarks need
#   scripts/setup.sh --windows  that, and what the Windows build and its tests need
#   scripts/setup.sh --desktops that, and GNOME Shell and KWin for the Wayland
#                               tests' rows on them (TRELVANE_TEST_DESKTOPS=1)
#
# The options add up: `--tests --windows` installs both sets.
set -euo pipefail

# What building and running the program needs.
run_packages=(
    g++ cmake ninja-build pkgconf qt6-base-dev qt6-base-dev-tools libgl-dev
    # The window's close request under an open report is read from X itself,
    # and on Wayland from Qt's window-system events, which only Qt's private
    # headers declare
    libxcb1-dev qt6-base-private-dev
    # Fonts that stand in for the Windows fonts of the window
    fonts-liberation2 fonts-comfortaa
)

# What the tests need besides. One group a line; add new ones where they fit.
test_packages=(
    # A real X display for the end-to-end tests, and tools that drive and read it
    xvfb xauth x11-utils xdotool imagemagick
    # dbus-launch, which the no-session-bus test makes sure is never started
    dbus-x11
    # The layout check of the C++ files and the check of the shell scripts
    clang-format shellcheck
    # The desktop themes the style tests run the window under
    qt6-gtk-platformtheme gnome-themes-extra qt6ct
    # Installing and packaging checks; cpack's dependency scan needs dpkg-dev and file
    desktop-file-utils appstream dpkg-dev file lintian man-db
    # A Wayland compositor the end-to-end tests run the window under natively
    # and through Xwayland, and Qt's Wayland platform
    weston xwayland qt6-wayland
    # The benchmark of the real program on a desktop compiles with the tests
    libxcb-xtest0-dev libxcb-damage0-dev
)

# What scripts/build-windows.sh needs besides: the cross compiler (posix
# threads), Qt's host tools of the same version (in the run list), Wine and a
# display and a window manager for the Windows tests, NSIS and zip for the
# downloads; dpkg-architecture names the build machine's library folder.
windows_packages=(
    g++-mingw-w64-x86-64-posix xz-utils dpkg-dev
    wine wine64 fonts-wine xvfb xauth x11-utils xdotool imagemagick openbox
    nsis zip unzip
)

# The desktops whose compositors close the window natively on Wayland in
# their own way, for tst_WaylandWaysOut's GNOME Shell and KWin rows, which run
# where TRELVANE_TEST_DESKTOPS=1 is set; gdbus takes GNOME Shell out of its
# start-up overview. 290 packages, 560 MB.
desktop_packages=(mutter gnome-shell kwin-wayland kwin-style-breeze libglib2.0-bin)

# What scripts/bench.sh needs besides: a window manager, and perf for the
# start-up phases.
bench_packages=(openbox x11-utils linux-perf)

cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
source scripts/lib.sh

packages=("${run_packages[@]}")
for option in "$@"; do
    case "$option" in
        --tests) packages+=("${test_packages[@]}") ;;
        --bench) packages+=("${test_packages[@]}" "${bench_packages[@]}") ;;
        --windows) packages+=("${windows_packages[@]}") ;;
        --desktops) packages+=("${desktop_packages[@]}") ;;
        *)
            echo "usage: scripts/setup.sh [--tests] [--bench] [--windows] [--desktops]" >&2
            exit 2
            ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

if [[ $(id -u) -ne 0 ]]; then
    echo "setup: these packages are missing: ${missing[*]}" >&2
    echo "setup: install them as root with 'sudo scripts/setup.sh${*:+ $*}', then run this again as yourself" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
