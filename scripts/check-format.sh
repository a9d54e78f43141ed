#!/usr/bin/env bash
# Fails when a C++ file of the project is not laid out as .clang-format says.
# The files are found in the tree itself, so that a source tarball without
# git checks the same files as a clone; build folders and hidden folders are
# left out.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is not installed" >&2
    exit 1
fi
find . \( -path './build*' -o -path '*/.*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 \
    | sort -z | xargs -0 -r clang-format --dry-run -Werror
