#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows packages: the zip holds the staged files in one folder,
# and under Wine, in a fresh prefix, the installer's /S puts the files, the
# Start-menu shortcut and the Uninstall key in place, and the uninstaller's
# /S, started as the registry says, takes all of it away, folders it made
# and temporary files included. With Trelvane running from the install
# folder, neither the setup nor the uninstaller may exit with 0: they must
# fail and leave the installed copy as it was. A folder chosen with /D= is
# where the next setup goes; a setup into another folder moves the
# installation; a downgrade is refused unless asked for; an uninstaller of
# a copy that the entry does not name leaves the entry and the shortcut.
#
#   installer-installs-and-uninstalls.sh <setup.exe> <zip> <stage folder>
#       <installed README> <prefix folder> <version>
set -Eeuo pipefail
# A step that fails outside fail() says which one, rather than ending the
# test without a word.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" exited with $?" >&2' ERR

setup=$1
zip=$2
stage=$3
installed_readme=$4
prefix=$5
version=$6
here=$(dirname "$0")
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
    "src/3rdparty/pcre2" "src/3rdparty/double-conversion" "src/3rdparty/md4c" "qt6-base_" \
    "winpthreads (MinGW-w64" "Copyright (c) 2011-2016 mingw-w64 project" "Lockless Inc." \
    "Upstream-Name: mingw-w64" "License: ZPL-2.1" "License: Lucent" \
    "GCC RUNTIME LIBRARY EXCEPTION" "requirements of the license of GCC."; do
    grep -qF "$needle" "$notices" || fail "THIRD-PARTY-NOTICES.txt lacks '$needle'"
done
# GCC's runtime exception covers GCC's runtime libraries, not MinGW-w64's.
if tr -d '\r' <"$notices" | tr '\n' ' ' | grep -q "runtimes of MinGW-w64 and GCC"; then
    fail "THIRD-PARTY-NOTICES.txt puts MinGW-w64's runtime under GCC's runtime exception"
fi
grep -qF "GNU GENERAL PUBLIC LICENSE" "$stage/LICENSE.txt" || fail "LICENSE.txt is not the GPL"

# Text a Windows editor reads right: CRLF line ends throughout, and a
# UTF-8 byte-order mark wherever there is more than ASCII (the notices'
# copyright signs), without which Notepad takes the ANSI code page.
for text in "$stage"/*.txt "$installed_readme"; do
    name=${text#"$stage"/}
    if grep -qP '(?<!\r)$' "$text"; then
        fail "$name has a line that does not end in CRLF"
    fi
    if LC_ALL=C grep -qP '[\x80-\xff]' "$text" && [[ $(head -c 3 "$text" | od -An -tx1 | tr -d ' ') != efbbbf ]]; then
        fail "$name has characters beyond ASCII and no UTF-8 byte-order mark"
    fi
done
[[ $(head -c 3 "$notices" | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
    fail "THIRD-PARTY-NOTICES.txt has no UTF-8 byte-order mark"

# A prefix of its own, made anew, on an X server of the test's own, on
# which a copy of Trelvane runs while the setup and the uninstaller try to
# replace it. Wine's menu builder would copy the shortcut into the desktop
# of whoever runs the test, and the Mono and Gecko installers would ask for
# a display, so all three are left out.
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
work=$(mktemp -d)
program_pid=
# shellcheck disable=SC2317 # called by the trap
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    wineserver -k 2>/dev/null || true
    stop_own_display
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=tests/windows/own-display.sh
source "$here/own-display.sh"
start_own_display "$work"

rm -rf "$prefix"
echo "installer: making a Wine prefix in $prefix"
wineboot -i
wineserver -w

default_dir='C:\Program Files\Trelvane'
custom_dir='C:\Apps\Trelvane here'
moved_dir='C:\Moved\Trel vane'
orphan_dir='C:\Orphan'
repository=https://github.com/trelvane/trelvane
shortcut=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Trelvane.lnk
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trelvane'

# queried <command...>: the output of a Wine command that only reads. One
# that fails is tried twice more, and says so, so that a passing fault of
# Wine's is told apart from what the test checks; the third failure is the
# query's, so that no check goes on with nothing read.
queried() {
    local attempt output
    for attempt in 1 2 3; do
        if output=$("$@" 2>"$work/queried.err"); then
            printf '%s\n' "$output" | tr -d '\r'
            return 0
        fi
        echo "installer: '$*' failed (attempt $attempt): $(cat "$work/queried.err")" >&2
        sleep 1
    done
    return 1
}

# The Unix path of a Windows one; an empty one would make every check of
# what is left on disk pass.
unix_path() {
    local path
    if ! path=$(queried winepath -u "$1") || [[ -z $path ]]; then
        fail "winepath gave no path for $1"
    fi
    printf '%s\n' "$path"
}

# absent <Windows path>: true when nothing is there. Called where errexit
# does not hold (in a condition), so a path that cannot be resolved ends the
# test here rather than reading as absent.
absent() {
    local path
    path=$(unix_path "$1") || exit 1
    [[ ! -e $path ]]
}

# wait_for <seconds> <command...>: true once the command succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# run <program> <arguments...>: runs a Windows program to its end and sets
# code to its exit code.
run() {
    echo "installer: $*"
    code=0
    wine "$@" || code=$?
    echo "installer: exit code $code"
}

# unquoted <argument>: sets words to the argument split at its spaces. Wine
# quotes an argument that has a space, and NSIS takes /D= and _?= only
# unquoted, as the last thing on the command line.
unquoted() {
    read -ra words <<<"$1"
}

# Prints "<type> <data>" of one value of the Uninstall key.
value() {
    local listing
    listing=$(queried wine reg query "$key" /v "$1") || fail "$key\\$1 could not be read"
    sed -nE "s/^ +$1 +(REG_[A-Z_]+) +(.*)$/\\1 \\2/p" <<<"$listing"
}
check_value() {
    local actual
    actual=$(value "$1")
    [[ $actual == "$2" ]] || fail "$key\\$1 is '$actual', not '$2'"
}
key_exists() {
    wine reg query "$key" >/dev/null 2>&1
}

# check_installed <Windows folder> <version>: the staged files, the
# uninstaller, the shortcut and the Uninstall key, all of that folder.
check_installed() {
    local dir=$1 shown_version=$2 unix_dir file
    unix_dir=$(unix_path "$dir")
    for file in Trelvane.exe LICENSE.txt THIRD-PARTY-NOTICES.txt; do
        cmp -s "$unix_dir/$file" "$stage/$file" || fail "$file in $dir is not the staged one"
    done
    cmp -s "$unix_dir/README.txt" "$installed_readme" || fail "README.txt in $dir is not the installed copy's"
    [[ -f $unix_dir/uninstall.exe ]] || fail "no uninstall.exe in $dir"
    [[ -f $shortcut ]] || fail "no Start-menu shortcut at $shortcut"
    # A shortcut stores its target's path; NUL bytes are dropped so that
    # either of its encodings reads as text.
    tr -d '\0' <"$shortcut" | grep -qF "$dir\\Trelvane.exe" || fail "the shortcut does not point at $dir\\Trelvane.exe"
    check_value DisplayName "REG_SZ Trelvane"
    check_value DisplayVersion "REG_SZ $shown_version"
    check_value Publisher "REG_SZ Trelvane team"
    check_value DisplayIcon "REG_SZ $dir\\Trelvane.exe"
    check_value InstallLocation "REG_SZ $dir"
    check_value UninstallString "REG_SZ \"$dir\\uninstall.exe\" _?=$dir"
    check_value QuietUninstallString "REG_SZ \"$dir\\uninstall.exe\" /S _?=$dir"
    check_value NoModify "REG_DWORD 0x1"
    check_value NoRepair "REG_DWORD 0x1"
    check_value HelpLink "REG_SZ $repository/issues"
    check_value URLInfoAbout "REG_SZ $repository"
    echo "installer: installed in $dir, $shown_version as Apps and Features shows it"
}

# check_gone <Windows folder> [<parent the setup made>]: the folder (and
# that parent), the shortcut, the key and every temporary file are gone.
check_gone() {
    local unix_dir
    unix_dir=$(unix_path "$1")
    [[ ! -e $unix_dir ]] || fail "$1 is left: $(ls -A "$unix_dir")"
    if [[ -n ${2:-} ]] && ! absent "$2"; then
        fail "$2, which the setup made, is left: $(ls -A "$(unix_path "$2")")"
    fi
    [[ ! -e $shortcut ]] || fail "the shortcut is left"
    if key_exists; then
        fail "the Uninstall key is left"
    fi
    check_no_temporary_files
    echo "installer: nothing left of $1${2:+ or $2}, its shortcut, its Uninstall key or in %TEMP%"
}

check_no_temporary_files() {
    local left
    left=$(comm -13 <(echo "$temporary_files") <(temporary_files))
    [[ -z $left ]] || fail "left in %TEMP%: $left"
}
temporary_files() {
    (cd "$temp_dir" && find . | sort)
}

# What is on disk and in the registry, to compare before and after a
# failed attempt: every file's checksum, the shortcut's and the whole key.
snapshot() {
    local unix_dir
    # Run inside $(...), where errexit does not hold: without its folder the
    # snapshot stops short, and so differs from any whole one.
    unix_dir=$(unix_path "$1") || return 1
    (cd "$unix_dir" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
    sha256sum <"$shortcut"
    queried wine reg query "$key"
}

# uninstall_as <value>: the uninstaller as the command line in that value of
# the entry starts it (UninstallString as Apps and Features starts it, with
# /S added so that no dialog waits; QuietUninstallString has its own /S);
# its exit code is the outcome. wineserver -w is left to the caller, since
# it would wait for a running Trelvane too.
uninstall_as() {
    local listed uninstaller
    listed=$(value "$1")
    [[ $listed =~ ^REG_SZ\ \"([^\"]+)\"\ (/S\ )?_\?=(.+)$ ]] || fail "$1 is '$listed'"
    uninstaller=$(unix_path "${BASH_REMATCH[1]}")
    unquoted "_?=${BASH_REMATCH[3]}"
    run "$uninstaller" /S "${words[@]}"
}

window_is_mapped() {
    xdotool search --onlyvisible --name '^Trelvane$' >/dev/null 2>&1
}

# A running copy, started from the install folder as the shortcut starts it.
start_installed_copy() {
    wine "$1\\Trelvane.exe" >"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for 60 window_is_mapped || fail "the installed Trelvane showed no window within 60 s"
    echo "installer: Trelvane runs from $1"
}

program_has_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}

stop_installed_copy() {
    wine taskkill /im Trelvane.exe >/dev/null 2>&1 || true
    wait_for 30 program_has_ended || fail "Trelvane did not end within 30 s of taskkill"
    wait "$program_pid" || true
    program_pid=
    wineserver -w
}

temp_dir=$(unix_path "$(wine cmd /c echo %TEMP% | tr -d '\r')")
temporary_files=$(temporary_files)

echo "-- a first install"
run "$setup" /S
((code == 0)) || fail "the installer exited with $code"
wineserver -w
check_installed "$default_dir" "$version"

# The size is what the folder holds, in KB; each file may round on its own.
install_dir=$(unix_path "$default_dir")
size=$(value EstimatedSize)
[[ $size =~ ^REG_DWORD\ (0x[0-9a-f]+)$ ]] || fail "EstimatedSize is '$size'"
estimated=$((BASH_REMATCH[1]))
bytes=$(find "$install_dir" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
count=$(find "$install_dir" -type f | wc -l)
((estimated >= bytes / 1024 - count && estimated <= bytes / 1024 + count)) ||
    fail "EstimatedSize is $estimated KB, the folder holds $((bytes / 1024)) KB"
echo "installer: EstimatedSize = $estimated KB ($bytes bytes installed)"
if grep -qF "moved or deleted" "$install_dir/README.txt"; then
    fail "the installed README.txt is the zip's"
fi

echo "-- an upgrade and an uninstall while Trelvane runs"
# An older copy: bytes after the last section leave the program as it
# runs, and the key shows an older version, so that a replaced file or a
# rewritten key shows.
printf 'an older build' >>"$install_dir/Trelvane.exe"
wine reg add "$key" /v DisplayVersion /t REG_SZ /d 0.9.0 /f >/dev/null
start_installed_copy "$default_dir"
before=$(snapshot "$default_dir")
run "$setup" /S
((code != 0)) || fail "the installer exited with 0 while Trelvane ran"
[[ $(snapshot "$default_dir") == "$before" ]] || fail "the failed upgrade changed the installed copy"
echo "installer: the failed upgrade left every file, the shortcut and the key as they were"
uninstall_as QuietUninstallString
((code == 2)) || fail "the uninstaller exited with $code, not 2, while Trelvane ran"
[[ $(snapshot "$default_dir") == "$before" ]] || fail "the failed uninstall changed the installed copy"
echo "installer: the failed uninstall left every file, the shortcut and the key as they were"
# The entry's UninstallString, as Apps and Features starts it (with /S, so
# that no dialog waits): its exit code too is the outcome.
uninstall_as UninstallString
((code == 2)) || fail "UninstallString /S exited with $code, not 2, while Trelvane ran"
[[ $(snapshot "$default_dir") == "$before" ]] || fail "the failed uninstall changed the installed copy"
echo "installer: UninstallString failed as well and changed nothing"
stop_installed_copy

echo "-- the same upgrade once Trelvane has ended"
run "$setup" /S
((code == 0)) || fail "the installer exited with $code"
wineserver -w
check_installed "$default_dir" "$version"

echo "-- a remembered folder with a trailing backslash"
wine reg add "$key" /v InstallLocation /t REG_SZ /d "$default_dir\\" /f >/dev/null
run "$setup" /S
((code == 0)) || fail "the installer exited with $code"
wineserver -w
check_installed "$default_dir" "$version"

echo "-- a downgrade, refused unless asked for"
wine reg add "$key" /v DisplayVersion /t REG_SZ /d 99.0.0 /f >/dev/null
before=$(snapshot "$default_dir")
run "$setup" /S
((code == 3)) || fail "the silent downgrade exited with $code, not 3"
[[ $(snapshot "$default_dir") == "$before" ]] || fail "the refused downgrade changed the installed copy"
echo "installer: the silent downgrade was refused and changed nothing"
run "$setup" /S /ALLOWDOWNGRADE
((code == 0)) || fail "the downgrade with /ALLOWDOWNGRADE exited with $code"
wineserver -w
check_installed "$default_dir" "$version"

echo "-- the uninstaller of a copy that the entry does not name"
orphan=$(unix_path "$orphan_dir")
cp -r "$install_dir" "$orphan"
unquoted "_?=$orphan_dir"
run "$orphan/uninstall.exe" /S "${words[@]}"
((code == 0)) || fail "the other copy's uninstaller exited with $code"
wineserver -w
[[ ! -e $orphan ]] || fail "$orphan_dir is left: $(ls -A "$orphan")"
check_installed "$default_dir" "$version"
echo "installer: the other copy went; the entry and the shortcut of $default_dir stayed"

echo "-- uninstalling from the quiet command line"
uninstall_as QuietUninstallString
((code == 0)) || fail "the uninstaller exited with $code"
# The uninstaller cannot delete its own file while it runs; a command
# interpreter does once it has ended. wineserver -w waits for that.
wineserver -w
check_gone "$default_dir"

echo "-- a folder of one's own, remembered by the next setup"
unquoted "/D=$custom_dir"
run "$setup" /S "${words[@]}"
((code == 0)) || fail "the installer exited with $code"
wineserver -w
check_installed "$custom_dir" "$version"
run "$setup" /S
((code == 0)) || fail "the installer exited with $code"
wineserver -w
[[ ! -e $install_dir ]] || fail "the second setup installed into $default_dir instead"
check_installed "$custom_dir" "$version"

echo "-- an upgrade into another folder, while Trelvane runs from the old one"
start_installed_copy "$custom_dir"
before=$(snapshot "$custom_dir")
unquoted "/D=$moved_dir"
run "$setup" /S "${words[@]}"
((code == 2)) || fail "the move exited with $code, not 2, while Trelvane ran"
[[ $(snapshot "$custom_dir") == "$before" ]] || fail "the failed move changed the installed copy"
absent 'C:\Moved' || fail "the failed move left C:\\Moved"
echo "installer: the failed move left the installed copy as it was and made no folder"
stop_installed_copy

echo "-- an upgrade into another folder moves the installation"
run "$setup" /S "${words[@]}"
((code == 0)) || fail "the move exited with $code"
wineserver -w
check_installed "$moved_dir" "$version"
absent "$custom_dir" || fail "the old copy in $custom_dir is left"
absent 'C:\Apps' || fail "C:\\Apps, which the first setup made, is left"
echo "installer: the old copy and the folders its setup made are gone"

echo "-- uninstalling as Apps and Features does"
uninstall_as UninstallString
((code == 0)) || fail "the uninstaller exited with $code"
wineserver -w
check_gone "$moved_dir" 'C:\Moved'
echo "-- uninstall.exe started by hand, without _?="
# NSIS's stub then hands over to a copy of itself in %TEMP% and ends at
# once with 0, whatever the outcome; that copy, once it has ended, goes too.
run "$setup" /S
((code == 0)) || fail "the installer exited with $code"
wineserver -w
check_installed "$default_dir" "$version"
run "$install_dir/uninstall.exe" /S
((code == 0)) || fail "the uninstaller exited with $code"
wineserver -w
check_gone "$default_dir"
echo "installer: installed, refused while running, upgraded, refused a downgrade, moved and uninstalled without a trace"
