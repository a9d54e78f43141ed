#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows packages: the zip holds the staged files in one folder,
# and under Wine, in a fresh prefix, the installer's /S puts the files, the
# Start-menu shortcut and the Uninstall key in place, and the uninstaller's
# /S, started as Apps and Features would start it, takes all of it away.
#
#   installer-installs-and-uninstalls.sh <setup.exe> <zip> <stage folder> <prefix folder> <version>
set -euo pipefail

setup=$1
zip=$2
stage=$3
prefix=$4
version=$5
files=(Trelvane.exe LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The zip: one folder with the four files, each the staged one.
folder="Trelvane-$version"
expected=$(printf '%s\n' "$folder/" "${files[@]/#/$folder/}" | sort)
listing=$(unzip -Z1 "$zip" | sort)
[[ $listing == "$expected" ]] || fail "the zip holds
$listing
instead of
$expected"
for file in "${files[@]}"; do
    unzip -p "$zip" "$folder/$file" | cmp -s - "$stage/$file" || fail "$file in the zip is not the staged one"
done
unzip -l "$zip"

# The notices carry each licence the program's build links in.
notices=$stage/THIRD-PARTY-NOTICES.txt
for needle in "GNU LESSER GENERAL PUBLIC LICENSE" "src/3rdparty/zlib" "src/3rdparty/libpng" \
    "src/3rdparty/freetype" "Portions of this software are copyright" "src/3rdparty/harfbuzz-ng" \
    "src/3rdparty/pcre2" "src/3rdparty/double-conversion" "src/3rdparty/md4c" "qt6-base_"; do
    grep -qF "$needle" "$notices" || fail "THIRD-PARTY-NOTICES.txt lacks '$needle'"
done
grep -qF "GNU GENERAL PUBLIC LICENSE" "$stage/LICENSE.txt" || fail "LICENSE.txt is not the GPL"

# A prefix of its own, made anew. Wine's menu builder would copy the
# shortcut into the desktop of whoever runs the test, and the Mono and Gecko
# installers would ask for a display, so all three are left out.
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
rm -rf "$prefix"
echo "installer: making a Wine prefix in $prefix"
wineboot -i
wineserver -w

echo "installer: $setup /S"
wine "$setup" /S || fail "the installer exited with $?"
wineserver -w

install_dir=$prefix/drive_c/Program\ Files/Trelvane
shortcut=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Trelvane.lnk
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trelvane'
windows_dir='C:\Program Files\Trelvane'

for file in "${files[@]}"; do
    cmp -s "$install_dir/$file" "$stage/$file" || fail "$file was not installed as staged"
done
[[ -f $install_dir/uninstall.exe ]] || fail "no uninstall.exe"
[[ -f $shortcut ]] || fail "no Start-menu shortcut at $shortcut"
# A shortcut stores its target's path; NUL bytes are dropped so that either
# of its encodings reads as text.
tr -d '\0' <"$shortcut" | grep -qF "$windows_dir\\Trelvane.exe" ||
    fail "the shortcut does not point at Trelvane.exe"

# Prints "<type> <data>" of one value of the Uninstall key.
value() {
    wine reg query "$key" /v "$1" | tr -d '\r' | sed -nE "s/^ +$1 +(REG_[A-Z_]+) +(.*)$/\\1 \\2/p"
}
check_value() {
    local actual
    actual=$(value "$1")
    [[ $actual == "$2" ]] || fail "$key\\$1 is '$actual', not '$2'"
    echo "installer: $1 = $2"
}
check_value DisplayName "REG_SZ Trelvane"
check_value DisplayVersion "REG_SZ $version"
check_value Publisher "REG_SZ Trelvane team"
check_value DisplayIcon "REG_SZ $windows_dir\\Trelvane.exe"
check_value UninstallString "REG_SZ \"$windows_dir\\uninstall.exe\""
check_value QuietUninstallString "REG_SZ \"$windows_dir\\uninstall.exe\" /S"
check_value NoModify "REG_DWORD 0x1"
check_value NoRepair "REG_DWORD 0x1"

# The size is what the folder holds, in KB; each file may round on its own.
size=$(value EstimatedSize)
[[ $size =~ ^REG_DWORD\ (0x[0-9a-f]+)$ ]] || fail "EstimatedSize is '$size'"
estimated=$((BASH_REMATCH[1]))
bytes=$(find "$install_dir" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
count=$(find "$install_dir" -type f | wc -l)
((estimated >= bytes / 1024 - count && estimated <= bytes / 1024 + count)) ||
    fail "EstimatedSize is $estimated KB, the folder holds $((bytes / 1024)) KB"
echo "installer: EstimatedSize = $estimated KB ($bytes bytes installed)"

# The uninstaller is started from the quiet command line as written in the
# registry. It copies itself to a temporary folder, starts that copy and
# returns at once; wineserver -w waits until every process of the prefix,
# the copy included, has ended.
quiet=$(value QuietUninstallString)
[[ $quiet =~ ^REG_SZ\ \"([^\"]+)\"\ /S$ ]] || fail "QuietUninstallString is '$quiet'"
uninstaller=$(winepath -u "${BASH_REMATCH[1]}" | tr -d '\r')
echo "installer: $uninstaller /S"
wine "$uninstaller" /S || fail "the uninstaller exited with $?"
wineserver -w

[[ ! -e $install_dir ]] || fail "$install_dir is left: $(ls -A "$install_dir")"
[[ ! -e $shortcut ]] || fail "the shortcut is left"
if wine reg query "$key" >/dev/null 2>&1; then
    fail "the Uninstall key is left"
fi
echo "installer: installed, checked and uninstalled without a trace"
