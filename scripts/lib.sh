# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: what more than one of them needs.

# The folder that keeps what is slow to make again (Qt for Windows and its
# source). This is the one place the rule is written: an empty variable
# counts as unset. The Windows packaging finds the folder beside the Qt it
# links (<cache>/<slot>/prefix) rather than working it out again.
trelvane_cache_dir() {
    echo "${TRELVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/trelvane}"
}

# A build folder that root made cannot be built in as anyone else: say so
# before anything writes into it.
require_own_build_folder() {
    if [[ $(id -u) -ne 0 && -d build ]] && [[ -n $(find build -maxdepth 2 ! -user "$(id -u)" -print -quit) ]]; then
        echo "$(basename "$0" .sh): build/ holds folders of another user (root?); take them over with" \
            "'sudo chown -R $(id -un): build' or remove them" >&2
        exit 1
    fi
}

# apt_get <arguments...>: apt-get, tried again while the only failure is a
# lock that another package manager holds, for up to five minutes. Just after
# a desktop starts, its automatic updates hold apt's and dpkg's locks for
# minutes, and apt-get update does not wait for its lock at all
# (DPkg::Lock::Timeout covers only dpkg's). apt's messages are read in
# English, whatever the user's language.
apt_get() {
    local lock_wait_seconds=300 told=false log status
    local deadline=$((SECONDS + lock_wait_seconds))
    log=$(mktemp)
    until LC_ALL=C apt-get -o DPkg::Lock::Timeout=10 "$@" 2>"$log"; do
        status=$?
        if ! grep -q "Could not get lock\|Unable to lock\|Unable to acquire" "$log" \
            || ((SECONDS >= deadline)); then
            cat "$log" >&2
            rm -f "$log"
            ((SECONDS < deadline)) \
                || echo "$(basename "$0" .sh): apt is still busy after $((lock_wait_seconds / 60)) minutes; try again later" >&2
            return "$status"
        fi
        if ! $told; then
            echo "$(basename "$0" .sh): another package manager holds apt's lock" \
                "($(grep -m 1 -o 'held by process .*' "$log" || echo 'probably automatic updates'));" \
                "waiting up to $((lock_wait_seconds / 60)) minutes for it to finish" >&2
            told=true
        fi
        sleep 5
    done
    cat "$log" >&2
    rm -f "$log"
}
