#!/usr/bin/env bash
# Sets up what is missing for building and testing, builds Trelvane with its
# tests and runs every test, the end-to-end ones under their own Xvfb
# included. With --sanitize it also builds and runs the whole suite with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=false
[[ "${1:-}" == "--sanitize" ]] && sanitize=true

scripts/setup.sh --tests
# A build folder that root made cannot be built in as anyone else.
if [[ $(id -u) -ne 0 && -d build ]] && [[ -n $(find build -maxdepth 2 ! -user "$(id -u)" -print -quit) ]]; then
    echo "$(basename "$0" .sh): build/ holds folders of another user (root?); take them over with" \
        "'sudo chown -R $(id -un): build' or remove them" >&2
    exit 1
fi
jobs=$(nproc)

cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
scripts/check-format.sh
ctest --preset dev -j "$jobs"

# No test runs the benchmarks, but they must keep compiling.
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs"

if $sanitize; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
fi
