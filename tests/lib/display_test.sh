# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The opening of every script that drives the window program on a display
# server. Sourced first, with the script's arguments:
#   source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
# It sets strict mode, `program` (the first argument, the program under
# test), `here` (the calling script's folder) and `tests` (the tests
# folder), and a single EXIT trap that kills a program still running
# (`program_pid`) and then runs what `at_exit` collected, in that order.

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
  local command
  for command in "${umr_exit_commands[@]}"; do
    eval "$command" || true
  done
}
trap umr_run_exit_commands EXIT

require_tools() {  # require_tools TOOL...: skips (77) unless each is installed
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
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
  rm -rf "$outer"
  exit "$status"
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
