#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages twice from one source and expects the same bytes: two
# exports of the tree this test was configured from (no .git, no build
# folders; the second with other file dates), in two folders of other
# names, built under umask 002 and 022, in two time zones and two locales,
# without SOURCE_DATE_EPOCH. When they differ, diffoscope (where installed)
# or a comparison of the members says where.
#
#   builds-are-reproducible.sh <source-dir> deb <cmake-arguments>...
#       the Debian package (a release build of the program alone, cpack)
#   builds-are-reproducible.sh <source-dir> windows <cmake-arguments>...
#       Trelvane.exe, the setup and the zip (the arguments name Qt for
#       Windows' toolchain file and the host tools)
set -euo pipefail

source_dir=$1 kind=$2
shift 2
# shellcheck source=tests/packaging/prologue.sh
source "$(dirname "$0")/prologue.sh" "reproducible-$kind"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

case $kind in
    deb) artefacts=("trelvane_*.deb") ;;
    windows) artefacts=(Trelvane.exe "Trelvane-*-setup.exe" "Trelvane-*-windows.zip") ;;
    *)
        echo "usage: builds-are-reproducible.sh <source-dir> deb|windows <cmake-arguments>..." >&2
        exit 2
        ;;
esac

# export <folder>: the tree as a source tarball would hold it.
export_tree() {
    mkdir -p "$1"
    tar -C "$source_dir" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$1" -xf -
}

# build <folder> <umask> <time zone> <locale> <cmake-arguments>...: configures, builds and
# packages the export in <folder>/source into <folder>/out, in an
# environment that has only what a build needs and the given settings.
build() {
    local folder=$1 mask=$2 zone=$3 language=$4 status=0
    shift 4
    mkdir -p "$folder/out"
    # A subshell whose status is tested runs without errexit: each step is
    # chained.
    (
        umask "$mask"
        export TZ=$zone LC_ALL=$language LANG=$language
        unset SOURCE_DATE_EPOCH
        cmake -S "$folder/source" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DTRELVANE_BUILD_TESTS=OFF -DTRELVANE_BUILD_BENCHMARKS=OFF "$@" || exit
        if [[ $kind == deb ]]; then
            cmake --build "$folder/build" --parallel "$jobs" \
                && cpack --config "$folder/build/CPackConfig.cmake" -G DEB -B "$folder/cpack" \
                && cp "$folder"/cpack/*.deb "$folder/out/"
        else
            cmake --build "$folder/build" --parallel "$jobs" --target trelvane windows-installer windows-zip \
                && cp "$folder/build/Trelvane.exe" "$folder"/build/Trelvane-*-setup.exe \
                    "$folder"/build/Trelvane-*-windows.zip "$folder/out/"
        fi
    ) >"$folder.log" 2>&1 || status=$?
    if ((status != 0)); then
        tail -n 60 "$folder.log" >&2
        echo "FAIL: the build in $folder failed (umask $mask, TZ=$zone, LC_ALL=$language)" >&2
        exit 1
    fi
}

# explain <first> <second>: where two artefacts differ.
explain() {
    local first=$1 second=$2 a="$work/explain/a" b="$work/explain/b"
    if command -v diffoscope >/dev/null; then
        diffoscope --text - "$first" "$second" | head -n 200 || true
        return
    fi
    rm -rf "$work/explain"
    mkdir -p "$a" "$b"
    case $first in
        *.deb)
            (cd "$a" && ar x "$first" && ar tv "$first") >"$a.list"
            (cd "$b" && ar x "$second" && ar tv "$second") >"$b.list"
            diff "$a.list" "$b.list" || true
            for tarball in control.tar.gz data.tar.gz; do
                mkdir "$a/${tarball%%.*}" "$b/${tarball%%.*}"
                tar -C "$a/${tarball%%.*}" -xzf "$a/$tarball"
                tar -C "$b/${tarball%%.*}" -xzf "$b/$tarball"
                diff <(TZ=UTC tar -tvzf "$a/$tarball") <(TZ=UTC tar -tvzf "$b/$tarball") || true
                cmp "$a/$tarball" "$b/$tarball" || true
            done
            diff -r "$a/data" "$b/data" || true
            diff -r "$a/control" "$b/control" || true
            ;;
        *.zip)
            diff <(unzip -Zv "$first" | grep -v '^Archive:') <(unzip -Zv "$second" | grep -v '^Archive:') || true
            unzip -q "$first" -d "$a"
            unzip -q "$second" -d "$b"
            diff -r "$a" "$b" || true
            ;;
        *.exe)
            diff <(x86_64-w64-mingw32-objdump -p "$first" 2>&1) \
                <(x86_64-w64-mingw32-objdump -p "$second" 2>&1) | head -n 40 || true
            ;;
    esac
    echo "first differing bytes (offset, octal values):"
    cmp -l "$first" "$second" | head -n 20 || true
}

# The first build as an export keeps the tree's dates; the second's files
# are all a day older, as another checkout's would be.
export_tree "$work/one/source"
export_tree "$work/second build here/source"
find "$work/second build here/source" -exec touch -h -d '-1 day' {} +

build "$work/one" 002 UTC C "$@"
build "$work/second build here" 022 Pacific/Kiritimati C.UTF-8 "$@"

same=0
for pattern in "${artefacts[@]}"; do
    # shellcheck disable=SC2206 # the pattern is meant to be expanded
    firsts=("$work"/one/out/$pattern)
    [[ -f ${firsts[0]} ]] || { fail "the first build made no $pattern"; continue; }
    first=${firsts[0]}
    name=$(basename "$first")
    second="$work/second build here/out/$name"
    [[ -f $second ]] || { fail "the second build made no $name"; continue; }
    if cmp -s "$first" "$second"; then
        echo "$name: the same bytes in both builds, sha256 $(sha256sum <"$first" | cut -d' ' -f1)"
        same=$((same + 1))
    else
        echo "---- $name differs between the builds:" >&2
        explain "$first" "$second" >&2
        fail "$name is not the same bytes in both builds"
    fi
done

# The date every member carries is the changelog's, whatever the clock.
stamp=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Timestamp)
date=$(TZ=UTC date -d "@$stamp" '+%Y-%m-%d %H:%M')
if [[ $kind == deb ]]; then
    package=$(find "$work/one/out" -name '*.deb' -print -quit)
    if [[ -n $package ]]; then
        other=$(TZ=UTC dpkg-deb -c "$package" | awk -v date="$date" '$4 " " $5 != date')
        [[ -z $other ]] || fail "members of the package not dated $date (the changelog's):
$other"
        loose=$(TZ=UTC dpkg-deb -c "$package" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"')
        [[ -z $loose ]] || fail "folders of the package built under umask 002 are not 0755:
$loose"
        modes=$(ar tv "$package" | awk '$1 != "rw-r--r--"')
        [[ -z $modes ]] || fail "ar members of the package are not 0644: $modes"
    fi
else
    # The exe names no folder of the build machine's, neither a build's nor
    # that of the Qt it links (in ASCII or in UTF-16), so that another
    # folder gives the same bytes.
    exe=$work/one/out/Trelvane.exe
    qt_slot=
    for argument in "$@"; do
        if [[ $argument == -DCMAKE_TOOLCHAIN_FILE=*/prefix/lib/cmake/Qt6/* ]]; then
            qt_slot=${argument#-DCMAKE_TOOLCHAIN_FILE=}
            qt_slot=${qt_slot%/prefix/lib/cmake/Qt6/*}
        fi
    done
    if [[ -f $exe ]]; then
        for folder in "$work" ${qt_slot:+"$qt_slot"}; do
            if { strings -a "$exe" && strings -a -e l "$exe"; } | grep -qF "$folder"; then
                fail "Trelvane.exe names the build machine's folder $folder"
            fi
        done
    fi
    zip=$(find "$work/one/out" -name '*-windows.zip' -print -quit)
    if [[ -n $zip ]]; then
        dos_date=$(TZ=UTC date -d "@$stamp" '+%Y%m%d.%H%M')
        # Member lines start with the mode; the seventh field is the date.
        members=$(unzip -Z -T "$zip" | awk '$1 ~ /^[-d]r/')
        other=$(awk -v date="$dos_date" 'substr($7, 1, 13) != date' <<<"$members")
        [[ -z $other ]] || fail "members of the zip not dated $date UTC (the changelog's):
$other"
        modes=$(awk '!($1 == "drwxr-xr-x" || $1 == "-rw-r--r--" || ($1 == "-rwxr-xr-x" && $NF ~ /\.exe$/))' <<<"$members")
        [[ -z $modes ]] || fail "members of the zip built under umask 002 have other modes than 0755 and 0644:
$modes"
    fi
fi

finish
echo "$kind: $same artefacts the same bytes from two exports, two folders, umask 002 and 022," \
    "UTC and UTC+14, C and C.UTF-8, all dated $date UTC"
