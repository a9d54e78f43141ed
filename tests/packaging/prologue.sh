# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging tests, after `set -euo pipefail`: a temporary
# folder that goes when the test ends, however it ends, and a count of the
# failed checks, so that one run names every fault rather than the first.
#
#   source prologue.sh <name>
#
# sets $work (a new folder, named after <name>), `fail <message>` (says
# FAIL: and counts) and `finish` (exits 1 when a check failed). A test that
# has more to undo at the end adds a function to `at_exit`.

work=$(mktemp -d "${TMPDIR:-/tmp}/trelvane-${1:?the prologue needs a name}.XXXXXX")
failures=0
at_exit=()

# shellcheck disable=SC2317 # called by the trap
run_at_exit() {
    local step
    for step in "${at_exit[@]}"; do
        "$step" || true
    done
    rm -rf "$work"
}
trap run_at_exit EXIT

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

finish() {
    ((failures == 0)) || exit 1
}
