#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bash_completion_test.sh COMPLETION: the completion offers the options and
# the words that name a pair, and nothing after the pair.
set -uo pipefail
source "$1"
failures=0
expect() {  # expect "WORDS..." CURRENT_INDEX WANTED
  read -r -a COMP_WORDS <<<"$1"
  [ "${1: -1}" = " " ] && COMP_WORDS+=("")
  COMP_CWORD=$2
  COMPREPLY=()
  _umrechnen
  local got="${COMPREPLY[*]}"
  if [ "$got" = "$3" ]; then echo "ok   '$1' -> '$got'"; else echo "FAIL '$1' -> '$got', want '$3'"; failures=$((failures + 1)); fi
}
expect "umrechnen fahr" 1 "fahrenheit"
expect "umrechnen --se" 1 "--separator"
expect "umrechnen --b" 1 "--back --batch"
expect "umrechnen --back Kel" 2 "kelvin"
expect "umrechnen --separator , eu" 3 "euro"
expect "umrechnen euro " 2 ""
[ "$failures" -eq 0 ]
