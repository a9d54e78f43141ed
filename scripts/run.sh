#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Trelvane's release build and starts it. Installs what building and
# running needs when something is missing, which needs root; the test tools
# are left out (scripts/test.sh installs those).
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=scripts/lib.sh
source scripts/lib.sh

scripts/setup.sh
require_own_build_folder
if [[ $(id -u) -eq 0 && ! -d build/release ]]; then
    echo "run: building as root, so build/release will belong to root; to build as yourself" \
        "later, see 'As yourself' in README.md" >&2
fi
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/trelvane
