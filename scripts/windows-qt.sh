#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt for Windows that the cross build links, once, into a
# cache outside the build tree, and prints its prefix on the last line.
#
# The cache is keyed by Qt's version and everything that decides the build
# (this configure line, the toolchain file), so a changed line builds anew
# and an unchanged one is reused by later runs on the same machine. Qt's
# source is Debian's qt6-base source package, the same version as the
# Linux build; apt gets it, with deb-src entries added when apt has none.
#
#   scripts/windows-qt.sh           builds Qt when the cache lacks it
#   scripts/windows-qt.sh --slot    prints the cache slot's folder, builds nothing
#
#   TRELVANE_CACHE   where the cache lives (default ~/.cache/trelvane)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib.sh
source "$root/scripts/lib.sh"
qt_version=6.4.2
cache=$(trelvane_cache_dir)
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
    # The program looks up no MIME type, and Qt's build would gzip the
    # embedded database with the time of its configure in the header.
    -no-feature-mimetype-database
)
# Where Qt's paths point at run time. The exe looks for nothing there (it is
# static, and its platform and style are built in), but Qt records the
# prefix in the library: a fixed one, rather than the cache's folder, keeps
# the build machine's paths out of the exe. -extprefix installs into the
# cache all the same.
runtime_prefix=/usr/local/Qt-$qt_version

key=$( (
    echo "$qt_version"
    printf '%s\n' "${configure_options[@]}" "$runtime_prefix"
    cat "$toolchain_source"
) | sha256sum | cut -c1-12)
slot=$cache/qt-$qt_version-mingw-$key
prefix=$slot/prefix
case "${1:-}" in
    --slot)
        echo "$slot"
        exit 0
        ;;
    "") ;;
    *)
        echo "usage: scripts/windows-qt.sh [--slot]" >&2
        exit 2
        ;;
esac

fail() {
    echo "windows-qt: $*" >&2
    exit 1
}

# Qt's source is needed even when Qt is cached: the Windows packages take
# their licence notices from it.
tarball=qt6-base_$qt_version+dfsg.orig.tar.xz

# The exact version of Debian's qt6-base source for this Qt ("6.4.2+dfsg-10"),
# or nothing when apt offers none.
source_version() {
    { LC_ALL=C apt-cache showsrc qt6-base 2>/dev/null || true; } \
        | awk -v wanted="$qt_version+" '$1 == "Version:" && index($2, wanted) == 1 && !found { print $2; found = 1 }'
}

has_source_entries() {
    grep -Eqs '^deb-src |^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources
}

# Debian's images list only binary entries, in the deb822 file or the
# classic sources.list; the source entries are added beside them.
enable_source_entries() {
    local deb822=/etc/apt/sources.list.d/debian.sources
    if [[ -f $deb822 ]] && grep -q '^Types: deb$' "$deb822"; then
        sed -i 's/^Types: deb$/Types: deb deb-src/' "$deb822"
    elif [[ -f /etc/apt/sources.list ]] && grep -q '^deb ' /etc/apt/sources.list; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/trelvane-deb-src.list
    else
        fail "apt has no Debian entry to add deb-src beside; add a deb-src line for Debian 12 to apt's sources"
    fi
    echo "windows-qt: added deb-src entries to apt's sources, for Qt's source" >&2
}

fetch_source() {
    local version download log
    version=$(source_version)
    if [[ -z $version ]]; then
        [[ $(id -u) -eq 0 ]] \
            || fail "apt offers no source of qt6-base $qt_version; run this once as root, which adds deb-src entries to apt's sources"
        has_source_entries || enable_source_entries
        apt_get update -q >/dev/null || fail "apt-get update failed (see above); is the network up?"
        version=$(source_version)
        [[ -n $version ]] || fail "apt offers no source of qt6-base $qt_version, even with deb-src entries"
    fi
    download=$(mktemp -d)
    log=$(mktemp)
    if ! (cd "$download" && LC_ALL=C apt-get source --download-only -q "qt6-base=$version") >"$log" 2>&1; then
        cat "$log" >&2
        rm -rf "$download" "$log"
        fail "could not download the source of qt6-base $version (see above); is the network up?"
    fi
    [[ -f $download/$tarball ]] || fail "the source of qt6-base $version has no $tarball"
    mkdir -p "$cache"
    mv "$download/$tarball" "$cache/$tarball"
    rm -rf "$download" "$log"
}

[[ -f $cache/$tarball ]] || fetch_source

if [[ -f $slot/complete ]]; then
    echo "windows-qt: using the cached Qt in $slot" >&2
    echo "$prefix"
    exit 0
fi

mkdir -p "$slot"
# Qt's installed qt.toolchain.cmake loads this file by its absolute path,
# so the copy lives as long as the cache. It is written once: a newer copy
# would make a resumed build run Qt's configure again, which records its
# install paths otherwise than the first run did (plugins, not ./plugins).
cmp -s "$toolchain_source" "$slot/toolchain.cmake" || cp "$toolchain_source" "$slot/toolchain.cmake"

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
    (cd "$build_dir" && "$source_dir/configure" -prefix "$runtime_prefix" -extprefix "$prefix" \
        "${configure_options[@]}" \
        -qt-host-path /usr -- \
        -DCMAKE_TOOLCHAIN_FILE="$slot/toolchain.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake") >"$slot/configure.log" 2>&1 || {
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
