#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a fresh Wine prefix for the Windows tests, once per test run: the
# first start of Wine in a prefix takes half a minute, which no single test
# should pay. The fonts a Windows desktop has and Wine lacks stand in as on
# Linux: Tahoma from Wine's own fonts, the free stand-ins for Times New Roman
# and Comic Sans MS copied into the prefix's Fonts folder.
#
#   wine-prefix.sh <prefix>         makes it
#   wine-prefix.sh --end <prefix>   ends its wineserver, once the run is over
set -euo pipefail
if [[ ${1:-} == --end ]]; then
    WINEPREFIX=$2 wineserver -k 2>/dev/null || true
    exit 0
fi
prefix=$1

rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# wineboot needs no display: it only writes the prefix.
DISPLAY='' wineboot -i >"$prefix.log" 2>&1 || {
    cat "$prefix.log" >&2
    exit 1
}
wineserver -w
fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
cp /usr/share/wine/fonts/*.ttf "$fonts/"
cp /usr/share/fonts/truetype/liberation2/LiberationSerif-*.ttf \
    /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf \
    /usr/share/fonts/truetype/comfortaa/Comfortaa-*.ttf "$fonts/"
echo "wine-prefix: $prefix is ready"
