# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The opening of every script that drives the window program on a display
# server. Sourced first, with the script's arguments:
#   source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
# It sets strict mode, `program` (the first argument, the program under
# test), `here` (the calling script's folder) and `tests` (the tests
# folder), and a single EXIT trap that kills a program still running
# (`program_pid`), ends every other process the script started (and theirs)
# and waits until they are gone, and then runs what `at_exit` collected, in
# that order: no process still writes into a folder being removed.

set -euo pipefail
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)"
tests="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$tests/lib/pixels.sh"

program_pid=""
umr_exit_commands=()
at_exit() {  # at_exit COMMAND: run COMMAND (a string, for eval) when the script ends
  umr_exit_commands+=("$1")
}
umr_run_exit_commands() {
  kill_program
  umr_end_processes
  local command
  for command in "${umr_exit_commands[@]}"; do
    eval "$command" || true
  done
}
trap umr_run_exit_commands EXIT

# umr_descendants PID: every process below PID, parents before children.
umr_descendants() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    echo "$child"
    umr_descendants "$child"
  done
}
umr_alive() {  # umr_alive PID: the process exists and has not ended (a zombie has)
  local stat
  stat="$(cat /proc/"$1"/stat 2>/dev/null)" || return 1
  stat="${stat##*) }"
  [ "${stat:0:1}" != Z ]
}
# umr_end_processes: ends the script's processes (the whole tree, gathered
# before any parent ends and its children move away): TERM, up to 5 s to
# end, then KILL; reaps them. A process that outlives KILL is reported.
umr_end_processes() {
  local pids pid alive=""
  pids="$(umr_descendants $$ | sort -un)"
  for pid in $pids; do umr_alive "$pid" && alive+=" $pid"; done
  [ -n "$alive" ] || { wait 2>/dev/null || true; return 0; }
  pids="$alive"
  # shellcheck disable=SC2086
  kill -TERM $pids 2>/dev/null || true
  for _ in $(seq 1 50); do
    alive=""
    for pid in $pids; do umr_alive "$pid" && alive+=" $pid"; done
    [ -z "$alive" ] && break
    sleep 0.1
  done
  # shellcheck disable=SC2086
  [ -z "$alive" ] || kill -KILL $alive 2>/dev/null || true
  wait 2>/dev/null || true
  for pid in $alive; do
    umr_alive "$pid" && echo "note: clean-up: process $pid ($(cat /proc/"$pid"/comm 2>/dev/null)) did not end"
  done
  return 0
}

require_tools() {  # require_tools TOOL...: skips (77) unless each is installed
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

# require_qt_wayland_plugin: skips (77) unless Qt's Wayland platform plugin
# is installed, wherever the release puts it: libqwayland-generic.so and
# libqwayland-egl.so up to Qt 6.9, one libqwayland.so later; in the folder
# qtpaths6 names, or the multiarch one.
require_qt_wayland_plugin() {
  local dirs=(/usr/lib/*/qt6/plugins/platforms) dir
  if command -v qtpaths6 >/dev/null; then
    dirs+=("$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)/platforms")
  fi
  for dir in "${dirs[@]}"; do
    compgen -G "$dir/libqwayland*.so" >/dev/null && return 0
  done
  echo "skipped: Qt's Wayland plugin (qt6-wayland) is not installed"
  exit 77
}

# program_said FILE: what the program wrote to FILE (its standard error),
# less Qt's own note that its AT-SPI bridge lacks a method a newer AT-SPI
# asks for ("qt.accessibility.atspi: AtSpiAdaptor::applicationInterface
# does not implement "GetApplicationBusAddress"", Qt 6.11 with AT-SPI
# 2.62): a version gap between the two libraries, not the program's word;
# and less the bridge's warning that a client asked for an object that is
# gone, which a test's AT-SPI driver can do while a box closes.
program_said() {
  grep -v -e '^qt\.accessibility\.atspi: .* does not implement ' \
    -e '^qt\.accessibility\.atspi: Could not find accessible on path: ' "$1" || true
}

require_locales() {  # require_locales NAME...: skips (77) unless each NAME.UTF-8 is installed
  local locales wanted
  locales="$(locale -a)"
  for wanted in "$@"; do
    grep -qix "$wanted\.utf-\?8" <<<"$locales" ||
      { echo "skipped: the locale $wanted.UTF-8 is missing"; exit 77; }
  done
}

# The settings, buses and sockets a test makes must live in a private
# session, never in the user's: unless inside one already, this runs the
# calling script again inside one with a scratch home, throws the home
# away afterwards and ends with the script's status.
run_in_private_session() {  # run_in_private_session "$@"
  [ -n "${UMR_IN_PRIVATE_SESSION:-}" ] && return 0
  local outer status=0
  outer="$(mktemp -d)"
  UMR_IN_PRIVATE_SESSION=1 "$tests/platform/with_private_session.sh" "$outer/home" "$0" "$@" ||
    status=$?
  umr_remove_scratch "$outer"
  exit "$status"
}

# umr_remove_scratch DIR: removes DIR. Services the private session's bus
# started end with the bus, a moment later, and may still write there: a
# few tries over 5 s; what still cannot be removed is reported, and the
# checks' verdict stands.
umr_remove_scratch() {
  local error=""
  for _ in $(seq 1 25); do
    error="$(rm -rf "$1" 2>&1)" && return 0
    sleep 0.2
  done
  echo "note: clean-up: $1 was left behind: $error"
  return 0
}

source "$tests/lib/checks.sh"

# Waiting for states, not for time: each wait ends as soon as the state is
# there and gives up after its bound.
wait_until() {  # wait_until TENTHS COMMAND...: fails when COMMAND never succeeds
  local tries="$1"
  shift
  for _ in $(seq 1 "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

kill_program() {  # ends a program still running and forgets it
  if [ -n "$program_pid" ]; then
    { kill -KILL "$program_pid" && wait "$program_pid"; } 2>/dev/null || true
  fi
  program_pid=""
}

# await_program_end TENTHS: sets end_status to the program's exit status,
# or to "still running" when it has not ended in time (it is then killed,
# so that a next run is alone). Not in a subshell: only this shell can
# wait for its child.
await_program_end() {
  end_status="still running"
  if ! wait_until "$1" program_ended; then
    kill_program
    return 0
  fi
  end_status=0
  wait "$program_pid" || end_status=$?
  program_pid=""
}
