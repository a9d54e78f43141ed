#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package as a distribution would take it: lintian finds no
# error, no warning and no hardening tag; the copyright, the changelog and the
# manual page are where Debian looks for them, compressed reproducibly; the
# manual page renders without a warning; and the licence is the same in the
# repository's LICENSE, the copyright file and the metadata.
#
# usage: deb-package-lintian-clean.sh <package-dir> <source-dir> <app-id>
set -euo pipefail

package_dir=$1 source_dir=$2 app_id=$3

# shellcheck source=tests/packaging/prologue.sh
source "$(dirname "$0")/prologue.sh" lintian

shopt -s nullglob
packages=("$package_dir"/*.deb)
shopt -u nullglob
((${#packages[@]} == 1)) || { echo "FAIL: expected one .deb in $package_dir" >&2; exit 1; }
package=${packages[0]}

# lintian -------------------------------------------------------------------
# Info tags are shown too, since the hardening tags for fortification and
# immediate binding are among them.
# Its own exit status is left to what it could not do (a package it cannot
# read); the tags are judged here.
lintian_status=0
lintian --display-info --tag-display-limit 0 --fail-on none "$package" >"$work/lintian.log" 2>&1 \
    || lintian_status=$?
echo "---- lintian --display-info $(basename "$package")"
cat "$work/lintian.log"
echo "----"
((lintian_status == 0)) || fail "lintian could not check the package (exit status $lintian_status)"
grep -q '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"
grep -q '^[A-Z]: [^ ]*: hardening-' "$work/lintian.log" && fail "lintian reports missing hardening"

# The documents Debian looks for ---------------------------------------------
doc=usr/share/doc/trelvane
dpkg-deb --contents "$package" | awk '{print $NF}' | sed 's|^\./||' >"$work/contents"
for path in "$doc/copyright" "$doc/changelog.gz" usr/share/man/man1/trelvane.1.gz; do
    grep -qx "$path" "$work/contents" || fail "the package has no $path"
done
root="$work/root"
dpkg-deb -x "$package" "$root"

# Without a file name or time in the gzip header, the same sources give the
# same bytes. Byte 3 holds the flags (8: a name follows), bytes 4 to 7 the time.
for compressed in "$doc/changelog.gz" usr/share/man/man1/trelvane.1.gz; do
    [[ -f $root/$compressed ]] || continue
    header=$(od -An -tu1 -j3 -N5 "$root/$compressed" | tr -s ' ')
    [[ $header == " 0 0 0 0 0" ]] || fail "$compressed has a file name or time in its header ($header)"
    gzip -t "$root/$compressed" || fail "$compressed is not a valid gzip file"
done

changelog_version=$(dpkg-parsechangelog -l "$root/$doc/changelog.gz" -S Version 2>"$work/parse.log") \
    || { cat "$work/parse.log" >&2; fail "the changelog does not parse"; }
package_version=$(dpkg-deb --field "$package" Version)
[[ $changelog_version == "$package_version" ]] \
    || fail "the changelog's newest entry is '$changelog_version', the package is $package_version"

# The manual page renders without a warning ------------------------------------
man_page="$root/usr/share/man/man1/trelvane.1.gz"
if [[ -f $man_page ]]; then
    MANWIDTH=80 man --warnings -l "$man_page" >"$work/man.txt" 2>"$work/man.log" \
        || fail "man could not render the manual page"
    [[ -s $work/man.log ]] && { cat "$work/man.log" >&2; fail "man warns about the manual page"; }
    # The sections a reader looks for; a page that lost one by a broken macro
    # still renders.
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES "EXIT STATUS" "REPORTING BUGS"; do
        grep -qx "$section" "$work/man.txt" || fail "the manual page has no section $section"
    done
    grep -q "https://.*/issues" "$work/man.txt" || fail "the manual page does not say where to report problems"
fi

# One licence everywhere ------------------------------------------------------
common_gpl3=/usr/share/common-licenses/GPL-3
if [[ -f $common_gpl3 ]]; then
    cmp -s "$source_dir/LICENSE" "$common_gpl3" || fail "LICENSE is not the text of $common_gpl3"
else
    if ! grep -q "GNU GENERAL PUBLIC LICENSE" "$source_dir/LICENSE" \
        || ! grep -q "Version 3, 29 June 2007" "$source_dir/LICENSE"; then
        fail "LICENSE is not the GNU GPL version 3"
    fi
fi
copyright="$root/$doc/copyright"
grep -qx "License: GPL-3+" "$copyright" || fail "the copyright file does not give GPL-3+"
grep -q "/usr/share/common-licenses/GPL-3" "$copyright" || fail "the copyright file does not point to the GPL's text"
grep -qx "Copyright: © Trelvane team, 2026" "$copyright" || fail "the copyright file names another holder"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" \
    || fail "the metadata's project_license is not GPL-3.0-or-later"

finish
echo "$(basename "$package"): lintian clean; copyright, changelog and manual page in place; one licence"
