#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bash_completion_test.sh COMPLETION: the completion offers the options, the
# pair numbers and unit words, after a unit word "in", "nach" and the units
# it converts into, and nothing among the values.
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
expect "umrechnen cel" 1 "celsius"
expect "umrechnen --back " 2 "1 2 3 4 5 6 7 8"
expect "umrechnen --back Kel" 2 ""
expect "umrechnen --separator , eu" 3 "euro"
expect "umrechnen euro " 2 "in nach sfr"
expect "umrechnen celsius " 2 "in nach fahrenheit °F kelvin K"
expect "umrechnen Celsius n" 2 "nach"
expect "umrechnen celsius in k" 3 "kelvin K"
expect "umrechnen -s , celsius nach " 5 "fahrenheit °F kelvin K"
expect "umrechnen celsius kelvin " 3 ""
expect "umrechnen kelvin 300 " 3 ""
expect "umrechnen 3 " 2 ""
expect "umrechnen --back kelvin " 3 ""
expect "umrechnen km " 2 "in nach meilen M"
expect "umrechnen km m" 2 "meilen"
expect "umrechnen km in M" 3 "meilen M"
expect "umrechnen m " 2 "in nach inches inch"
expect "umrechnen M " 2 "in nach kilometer km"
expect "umrechnen mi " 2 "in nach kilometer km"
expect "umrechnen zoll " 2 "in nach meter m"
expect "umrechnen CHF " 2 "in nach euro dollar \$ dm lire"
expect "umrechnen EUR in " 3 "sfr"
expect "umrechnen € " 2 "in nach sfr"
expect "umrechnen ℃ " 2 "in nach fahrenheit °F kelvin K"
expect "umrechnen ℉ in " 3 "celsius °C"
expect "umrechnen ºc in " 3 "fahrenheit °F kelvin K"
expect "umrechnen zo" 1 ""
expect "umrechnen m" 1 "meter m meilen"
expect "umrechnen M" 1 "meter meilen M"
expect "umrechnen --batch cel" 2 "celsius"
expect "umrechnen --batch kelvin " 3 "in nach celsius °C"
expect "umrechnen --batch kelvin in " 4 "celsius °C"
expect "umrechnen --batch 3 " 3 ""
expect "umrechnen --batch --" 2 "--separator --back"
expect "umrechnen --batch 3 --" 3 "--separator --back"
expect "umrechnen --batch kelvin --" 3 "--separator"
[ "$failures" -eq 0 ]
