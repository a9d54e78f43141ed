#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A source tarball has no .git, and a fresh machine may have no git at all:
# the format check and a configure must work from such a tree. Copies the
# tree as an export would have it (no .git, no build folders) into a
# temporary folder, hides git behind a stand-in that records every call, and
# runs there the format check (which must find a badly laid-out file and
# leave build folders alone) and the configure of the dev preset.
#
# usage: exported-tree-checks-and-configures.sh <source-dir>
set -euo pipefail

source_dir=$1
# shellcheck source=tests/packaging/prologue.sh
source "$(dirname "$0")/prologue.sh" export

tree="$work/trelvane-source"
mkdir "$tree"
tar -C "$source_dir" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$tree" -xf -
[[ -e $tree/.git ]] && { echo "FAIL: the copy has a .git" >&2; exit 1; }

mkdir "$work/bin"
cat >"$work/bin/git" <<STANDIN
#!/bin/sh
echo "git \$*" >>"$work/git-calls"
echo "git is not installed" >&2
exit 127
STANDIN
chmod +x "$work/bin/git"
export PATH="$work/bin:$PATH"

# The format check, once on the tree as it is, once with a badly laid-out
# file in a source folder and one in a build folder.
(cd "$tree" && scripts/check-format.sh) >"$work/format.log" 2>&1 \
    || { cat "$work/format.log" >&2; fail "check-format fails on the exported tree"; }
printf 'int  badlyLaidOut( ){return 1 ;}\n' >"$tree/platform/BadlyLaidOut.cpp"
mkdir -p "$tree/build-extra"
printf 'int  alsoBadlyLaidOut( ){return 1 ;}\n' >"$tree/build-extra/Generated.cpp"
if (cd "$tree" && scripts/check-format.sh) >"$work/format-bad.log" 2>&1; then
    fail "check-format passes a badly laid-out file"
fi
grep -q "platform/BadlyLaidOut.cpp" "$work/format-bad.log" \
    || { cat "$work/format-bad.log" >&2; fail "check-format does not name platform/BadlyLaidOut.cpp"; }
grep -q "Generated.cpp" "$work/format-bad.log" && fail "check-format looks into a build folder"
rm -rf "$tree/platform/BadlyLaidOut.cpp" "$tree/build-extra"

# The configure that scripts/test.sh starts with.
(cd "$tree" && cmake --preset dev) >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log" >&2; fail "the dev preset does not configure in the exported tree"; }

if [[ -s $work/git-calls ]]; then
    fail "git was called: $(tr '\n' ';' <"$work/git-calls")"
fi
finish
echo "exported tree without .git and git: format check and configure work"
