#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project is not laid out as .clang-format says,
# when a source, script or CMake file does not say its licence in an
# SPDX-License-Identifier line near its top, or when a shell script does not
# pass shellcheck. The files are found in the tree itself, so that a source
# tarball without git checks the same files as a clone; build folders and
# hidden folders are left out.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in clang-format shellcheck; do
    if ! command -v "$tool" >/dev/null; then
        echo "check-format: $tool is not installed" >&2
        exit 1
    fi
done

project_files() {
    find . \( -path './build*' -o -path '*/.*' \) -prune -o -type f \( "$@" \) -print0 | sort -z
}

project_files -name '*.cpp' -o -name '*.h' | xargs -0 -r clang-format --dry-run -Werror

# A file that cannot be read counts as unlicensed, not as licensed.
unlicensed=()
while IFS= read -r -d '' file; do
    grep -q -m 1 'SPDX-License-Identifier: GPL-3.0-or-later' "$file" || unlicensed+=("$file")
done < <(
    project_files -name '*.cpp' -o -name '*.h' -o -name '*.h.in' -o -name '*.sh' \
        -o -name '*.cmake' -o -name 'CMakeLists.txt'
    printf '%s\0' .ci/run
)
if ((${#unlicensed[@]} > 0)); then
    echo "check-format: these files have no SPDX-License-Identifier line:" >&2
    printf '%s\n' "${unlicensed[@]}" >&2
    exit 1
fi

{
    project_files -name '*.sh'
    printf '%s\0' .ci/run
} | xargs -0 -r shellcheck -x
