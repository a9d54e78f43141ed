#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt for Windows that the cross build links, once, into a
# cache outside the build tree, and prints its prefix on the last line.
#
# The cache is keyed by Qt's version and everything that decides the build
# (this configure line, the toolchain file), so a changed line builds anew
# and an unchanged one is reused by later runs on the same machine. Qt's
# source is Debian's qt6-base source package, the same version as the
# Linux build; apt gets it, with deb-src enabled for it when absent.
#
#   TRELVANE_CACHE   where the cache lives (default ~/.cache/trelvane)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
qt_version=6.4.2
cache=${TRELVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trelvane}
toolchain_source=$root/cmake/toolchains/x86_64-w64-mingw32.cmake

# Static and release; only the modules and features the program and its
# tests use. Network, SQL, XML, printing, OpenGL, Vulkan and D-Bus are off;
# the libraries the +dfsg tarball still bundles are used, and no system
# library of the build machine can leak in. Wintab is not in that tarball,
# hence no tablet events. Text is drawn through GDI: the Direct2D platform
# and the DirectWrite font engine are not used by the program.
configure_options=(
    -static -static-runtime -release -xplatform win32-g++
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-pkg-config
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-vulkan -no-feature-tabletevent
    -no-feature-direct2d -no-feature-directwrite
    -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
)

key=$( (
    echo "$qt_version"
    printf '%s\n' "${configure_options[@]}"
    cat "$toolchain_source"
) | sha256sum | cut -c1-12)
slot=$cache/qt-$qt_version-mingw-$key
prefix=$slot/prefix

if [[ -f $slot/complete ]]; then
    echo "windows-qt: using the cached Qt in $slot" >&2
    echo "$prefix"
    exit 0
fi

mkdir -p "$slot"
# Qt's installed qt.toolchain.cmake loads this file by its absolute path,
# so the copy lives as long as the cache.
cp "$toolchain_source" "$slot/toolchain.cmake"

tarball=qt6-base_$qt_version+dfsg.orig.tar.xz
# apt gives sources only from deb-src entries; Debian's images list only
# binary ones, in the deb822 file or the classic sources.list.
enable_deb_src() {
    if [[ $(id -u) -ne 0 ]]; then
        echo "windows-qt: Qt's source needs deb-src entries in apt's sources; run this once as root" >&2
        exit 1
    fi
    local deb822=/etc/apt/sources.list.d/debian.sources
    if [[ -f $deb822 ]] && grep -q '^Types: deb$' "$deb822"; then
        sed -i 's/^Types: deb$/Types: deb deb-src/' "$deb822"
    elif [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/trelvane-deb-src.list
    fi
    apt-get update -q >/dev/null
}

fetch_source() {
    (cd "$1" && apt-get source --download-only -q "qt6-base=$qt_version*" >/dev/null 2>&1)
}

if [[ ! -f $cache/$tarball ]]; then
    download=$(mktemp -d)
    if ! fetch_source "$download"; then
        enable_deb_src
        fetch_source "$download" || {
            rm -rf "$download"
            echo "windows-qt: could not get Qt's source with 'apt-get source qt6-base'" >&2
            exit 1
        }
    fi
    mv "$download/$tarball" "$cache/$tarball"
    rm -rf "$download"
fi

source_dir=$slot/src
if [[ ! -f $source_dir/configure ]]; then
    rm -rf "$source_dir"
    mkdir -p "$source_dir"
    tar -xJf "$cache/$tarball" -C "$source_dir" --strip-components=1
fi

build_dir=$slot/build
mkdir -p "$build_dir"
started=$SECONDS
if [[ ! -f $build_dir/build.ninja ]]; then
    (cd "$build_dir" && "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" \
        -qt-host-path /usr -- \
        -DCMAKE_TOOLCHAIN_FILE="$slot/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$slot/configure.log" 2>&1 || {
        tail -n 40 "$slot/configure.log" >&2
        echo "windows-qt: Qt's configure failed; the log is $slot/configure.log" >&2
        exit 1
    }
fi
cmake --build "$build_dir" --parallel >"$slot/build.log" 2>&1 || {
    tail -n 40 "$slot/build.log" >&2
    echo "windows-qt: Qt's build failed; the log is $slot/build.log" >&2
    exit 1
}
cmake --install "$build_dir" >"$slot/install.log" 2>&1
echo "windows-qt: Qt $qt_version for Windows built in $((SECONDS - started)) s" >&2

# The sources and objects are not needed once installed: 2 GB back.
rm -rf "$build_dir" "$source_dir"
touch "$slot/complete"
echo "$prefix"
