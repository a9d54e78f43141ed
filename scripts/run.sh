#!/usr/bin/env bash
# Sets up what is missing, builds Trelvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/trelvane
