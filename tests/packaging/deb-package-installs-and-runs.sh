#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the Debian package into a temporary root the way dpkg would install
# it, and checks what a user gets:
# the control fields, the installed files, the metadata as installed, and a
# program that starts from that root (with the system's Qt), shows its window
# on an X display of its own and exits with 0 when the window is closed.
#
# usage: deb-package-installs-and-runs.sh <package-dir> <x11-close-window> \
#            <app-id> <icon-name> <version> <icon-sizes...>
set -euo pipefail

package_dir=$1 close_window=$2 app_id=$3 icon_name=$4 version=$5
shift 5
icon_sizes=("$@")

work=$(mktemp -d "${TMPDIR:-/tmp}/trelvane-package.XXXXXX")
xvfb_pid=""
app_pid=""

stop() {
    [[ -n $1 ]] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    stop "$app_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Prints a log of the run when a step fails, so that CTest's output says why.
show_log() {
    echo "---- $1" >&2
    cat "$2" >&2 || true
}

# Is the one package ------------------------------------------------------
shopt -s nullglob
packages=("$package_dir"/*.deb)
shopt -u nullglob
((${#packages[@]} == 1)) || fail "expected one .deb in $package_dir, found: ${packages[*]:-none}"
package=${packages[0]}
[[ $(basename "$package") == "trelvane_${version}_"*.deb ]] \
    || fail "package file $(basename "$package") is not named trelvane_${version}_<arch>.deb"

# Declares what it is and what it needs ------------------------------------
field() { dpkg-deb --field "$package" "$1"; }
[[ $(field Package) == trelvane ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', the project's is $version"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] \
    || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
[[ -n $(field Section) ]] || fail "no Section"
[[ -n $(field Description) ]] || fail "no Description"
depends=$(field Depends)
# Found by dpkg-shlibdeps from what the executable links, and the fonts named
# by hand: a package without them installs but cannot start or looks wrong.
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 fonts-comfortaa; do
    [[ ",$depends," =~ [,\ ]"$needed"[\ ,\(] ]] || fail "Depends lacks $needed: $depends"
done

# Installs the files a desktop looks for -----------------------------------
root="$work/root"
dpkg-deb -x "$package" "$root"
executable="$root/usr/bin/trelvane"
[[ -x $executable ]] || fail "no executable usr/bin/trelvane"
[[ -f $root/usr/share/applications/$app_id.desktop ]] || fail "no desktop entry $app_id.desktop"
[[ -f $root/usr/share/metainfo/$app_id.metainfo.xml ]] || fail "no metadata $app_id.metainfo.xml"
for size in "${icon_sizes[@]}"; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
    [[ -f $icon ]] || fail "no ${size}x${size} icon"
    file --brief "$icon" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" \
        || fail "the ${size}x${size} icon is $(file --brief "$icon")"
done
# Checks the metadata together with the desktop entry it launches.
appstreamcli validate-tree --no-net --strict "$root" >"$work/validate-tree.log" 2>&1 \
    || { show_log "appstreamcli validate-tree" "$work/validate-tree.log"; fail "the installed metadata does not validate"; }

# Runs from the unpacked root ----------------------------------------------
# A display of its own, on a number the server picks so that parallel runs
# cannot collide.
# shellcheck source=tests/support/xvfb-display.sh
source "$(dirname "$0")/../support/xvfb-display.sh"
start_xvfb_display "$work" || { show_log "Xvfb" "$work/xvfb.log"; fail "Xvfb did not start"; }
xvfb_pid=$xvfb_display_pid
DISPLAY=$xvfb_display
export DISPLAY

# A home and runtime folder of its own, so that nothing of the user's
# settings takes part and nothing is left behind.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
env -u WAYLAND_DISPLAY HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$executable" >"$work/trelvane.log" 2>&1 &
app_pid=$!

window=""
deadline=$((SECONDS + 60))
until [[ -n $window ]]; do
    if ! kill -0 "$app_pid" 2>/dev/null; then
        show_log "trelvane" "$work/trelvane.log"
        fail "the installed program ended before its window appeared"
    fi
    ((SECONDS < deadline)) || { show_log "trelvane" "$work/trelvane.log"; fail "no window 'Trelvane' within 60 s"; }
    window=$(xdotool search --onlyvisible --name '^Trelvane$' 2>/dev/null | head -n 1) || true
    [[ -n $window ]] || sleep 0.2
done

"$close_window" "$window" || fail "could not ask window $window to close"

deadline=$((SECONDS + 30))
while kill -0 "$app_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || { show_log "trelvane" "$work/trelvane.log"; fail "the program did not end within 30 s of closing its window"; }
    sleep 0.1
done
status=0
wait "$app_pid" || status=$?
app_pid=""
if ((status != 0)); then
    show_log "trelvane" "$work/trelvane.log"
    fail "the program exited with $status after its window was closed"
fi
echo "trelvane_${version} package: fields, files and metadata right; window shown and closed, exit 0"
