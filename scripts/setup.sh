#!/usr/bin/env bash
# Installs what building, running and testing Trelvane needs on Debian 12,
# skipping what is already there. Safe to run again. Run as root.
set -euo pipefail

packages=(
    # Build
    g++ cmake ninja-build pkgconf clang-format qt6-base-dev qt6-base-dev-tools libgl-dev
    # Fonts that stand in for the Windows fonts of the window
    fonts-liberation2 fonts-comfortaa
    # A real X display for the end-to-end tests, and tools that drive and read it
    xvfb xauth x11-utils xdotool imagemagick libxcb1-dev
    # Installing and packaging checks
    desktop-file-utils appstream dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
        exit 1
    fi
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
