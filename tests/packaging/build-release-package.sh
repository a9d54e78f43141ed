#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package the way it is meant to be shipped: from an
# optimised build of the program alone, so that the hardening a package
# checker looks for (fortified functions among it) is what it examines. The
# build folder is kept between runs, so that only what changed is rebuilt.
#
# usage: build-release-package.sh <source-dir> <build-dir> <package-dir> \
#            <generator> <werror> [<cmake-arguments>...]
set -euo pipefail

source_dir=$1 build_dir=$2 package_dir=$3 generator=$4 werror=$5
shift 5

cmake -S "$source_dir" -B "$build_dir" -G "$generator" \
    -DCMAKE_BUILD_TYPE=Release -DTRELVANE_BUILD_TESTS=OFF -DTRELVANE_BUILD_BENCHMARKS=OFF \
    -DTRELVANE_WERROR="$werror" "$@" >"$build_dir.configure.log" 2>&1 \
    || { cat "$build_dir.configure.log" >&2; echo "FAIL: the release build does not configure" >&2; exit 1; }
cmake --build "$build_dir" >"$build_dir.build.log" 2>&1 \
    || { tail -n 60 "$build_dir.build.log" >&2; echo "FAIL: the release build fails" >&2; exit 1; }

rm -rf "$package_dir"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$package_dir" >"$build_dir.cpack.log" 2>&1 \
    || { cat "$build_dir.cpack.log" >&2; echo "FAIL: cpack could not build the package" >&2; exit 1; }
rm -rf "$package_dir/_CPack_Packages"
ls "$package_dir"/*.deb
