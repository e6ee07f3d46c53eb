# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One ok/FAIL line per check, counted in $failures; finish_checks is the
# script's last line. Sourced by the tests' shell scripts.

failures=0
expect() {  # expect DESCRIPTION ACTUAL WANTED
  if [ "$2" = "$3" ]; then
    echo "ok   $1: $2"
  else
    fail "$1: got '$2', want '$3'"
  fi
}
fail() {  # fail DESCRIPTION: a check that failed on its own terms
  echo "FAIL $1"
  failures=$((failures + 1))
}
finish_checks() {
  [ "$failures" -eq 0 ] || exit 1
  echo "all checks passed"
}
