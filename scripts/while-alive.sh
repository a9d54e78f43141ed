#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command for as long as another process lives, and exits with the
# command's status. Started as the leader of a process group of its own
# (setsid), it ends the command and everything the command started once that
# process has gone, however it went: a SIGKILL, of it or of its group,
# leaves no trap to run, so this looks from outside, once a second.
#
#   setsid --wait scripts/while-alive.sh <pid> <command> [<argument>...] &
set -euo pipefail

if (($# < 2)) || [[ ! $1 =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/while-alive.sh <pid> <command> [<argument>...]" >&2
    exit 2
fi
watched=$1
shift

# The fields of /proc/<pid>/stat from the third (the state) on; the second,
# the command's name in parentheses, may hold spaces.
stat_fields() {
    local stat
    { stat=$(<"/proc/$1/stat"); } 2>/dev/null || return 1
    echo "${stat##*) }"
}

# A process is the one watched while its start time is the one it had at
# first: a pid that the system has given to another process since does not
# count, nor a process that has ended and waits to be reaped.
start_time() {
    local fields
    fields=$(stat_fields "$1") || return 1
    read -ra fields <<<"$fields"
    [[ ${fields[0]} != Z ]] || return 1
    echo "${fields[19]}"
}

read -ra own <<<"$(stat_fields $$)"
if [[ ${own[2]} != "$$" ]]; then
    echo "while-alive: not the leader of a process group of its own; start it with setsid" >&2
    exit 2
fi
if ! watched_start=$(start_time "$watched"); then
    echo "while-alive: process $watched is not running" >&2
    exit 1
fi

# The command and all it started: this process's group, never someone
# else's, since this process leads it and is alive.
end_all() {
    trap '' TERM
    kill -TERM -- -$$
    wait "$command" || true
    echo "while-alive: $1, and so has '$cmdline'" >&2
    exit 1
}

cmdline=$*
"$@" &
command=$!
command_start=$(start_time "$command" || true)
trap 'end_all "this process was asked to end"' TERM INT HUP
# Both are looked at by their start times, so that neither a pid given
# again nor a child that bash has reaped already can be mistaken for them.
while [[ $(start_time "$command" || true) == "$command_start" && -n $command_start ]]; do
    if [[ $(start_time "$watched" || true) != "$watched_start" ]]; then
        end_all "process $watched has ended"
    fi
    sleep 1
done
# Its exit status, which bash keeps once it has reaped it.
wait "$command"
