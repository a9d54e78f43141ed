#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A plain configure, as a distribution's build does it, must not turn
# warnings into errors, or the next compiler's new warning breaks the
# package; every preset of the project must. The warnings themselves are on
# in both. Configures into temporary folders and reads the compile commands;
# nothing is built.
#
# usage: werror-only-in-presets.sh <source-dir>
set -euo pipefail

source_dir=$1
# shellcheck source=tests/packaging/prologue.sh
source "$(dirname "$0")/prologue.sh" werror

# Prints the compile command of the program's entry point.
entry_point_command() {
    grep -o '"command": "[^"]*/app/main\.cpp"' "$1/compile_commands.json" || true
}

# Configures with the given arguments into <folder> and checks its commands;
# <werror> says whether -Werror is expected.
check() {
    local name=$1 werror=$2 folder="$work/${1// /-}" failures_before=$failures
    shift 2
    if ! cmake "$@" -B "$folder" >"$folder.log" 2>&1; then
        cat "$folder.log" >&2
        fail "$name: configure failed"
        return
    fi
    local command
    command=$(entry_point_command "$folder")
    [[ -n $command ]] || { fail "$name: no compile command for app/main.cpp"; return; }
    for warning in -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast; do
        [[ " $command " == *" $warning "* ]] || fail "$name: $warning missing"
    done
    if $werror; then
        [[ " $command " == *" -Werror "* ]] || fail "$name: no -Werror"
    else
        grep -q -- '-Werror' "$folder/compile_commands.json" \
            && fail "$name: -Werror in a plain configure"
    fi
    ((failures > failures_before)) || echo "$name: -Werror $($werror && echo on || echo off), the warnings on"
}

check "plain configure" false -S "$source_dir"
cd "$source_dir"
presets=$(cmake --list-presets | sed -n 's/^ *"\([^"]*\)".*/\1/p')
[[ -n $presets ]] || fail "no configure presets listed"
for preset in $presets; do
    # The cross build needs Qt for Windows and the host tools built first;
    # scripts/build-windows.sh configures it, with -Werror, in its own run.
    [[ $preset == windows ]] && continue
    check "preset $preset" true --preset "$preset"
done

finish
