#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# strict_skips_test.sh FIXTURE BUILD COMPILER
# Builds the fixture project FIXTURE in BUILD with COMPILER and runs its
# tests: with plain ctest, which must pass all of them, and with the ctest
# of the scripts (scripts/lib/common.sh), each test alone and then all
# together, where exactly the undeclared skips and the skips for another
# reason than the declared one must fail.
set -euo pipefail
fixture="$1" build="$2" compiler="$3"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

rm -rf "$build"
cmake -S "$fixture" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build "$build" >/dev/null

source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

# Each test of the fixture and what the scripts' ctest makes of it alone:
# pass, pass as a declared skip, or fail.
cases=(
  "fixture.passes                           pass"
  "fixture.skips_as_declared                declared"
  "fixture.skips_undeclared                 fail"
  "fixture.skips_for_another_reason         fail"
  "fixture.needs_a_missing_tool             fail"
  "fixture.needs_a_missing_tool_declared    declared"
  "fixture.display_skips_as_declared        declared"
  "fixture.display_skips_undeclared         fail"
  "fixture.Cases.Passes                     pass"
  "fixture.Cases.SkipsAsDeclared            declared"
  "fixture.Cases.SkipsUndeclared            fail"
  "fixture.Cases.SkipsForEitherReason       declared"
)
listed=$(command ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort)
[ "$listed" = "$(printf '%s\n' "${cases[@]}" | awk '{print $1}' | sort)" ] ||
  fail "the fixture's tests are not the table's: $listed"

# Plain ctest lets every test skip.
if ! output=$(command ctest --test-dir "$build" 2>&1); then
  fail "plain ctest fails the skips:"$'\n'"$output"
fi
skipped=$(grep -c '\*\*\*Skipped' <<<"$output" || true)
skips=$(printf '%s\n' "${cases[@]}" | grep -cv ' pass$')
[ "$skipped" -eq "$skips" ] || fail "plain ctest reports $skipped skips, not $skips:"$'\n'"$output"

expected_failures=()
for row in "${cases[@]}"; do
  read -r name expected <<<"$row"
  [ "$expected" = fail ] && expected_failures+=("$name")
  status=0
  output=$(strict_ctest --test-dir "$build" -R "^${name//./\\.}\$" 2>&1) || status=$?
  if [ "$expected" != fail ] && [ "$status" -ne 0 ]; then
    fail "$name: the scripts' ctest fails it:"$'\n'"$output"
  elif [ "$expected" = declared ] && ! grep -qF "$name skipped, as declared" <<<"$output"; then
    fail "$name: not reported as a declared skip:"$'\n'"$output"
  elif [ "$expected" = fail ] && [ "$status" -eq 0 ]; then
    fail "$name: the scripts' ctest passes it:"$'\n'"$output"
  elif [ "$expected" = fail ] && ! grep -qF "FAIL $name skipped, " <<<"$output"; then
    fail "$name: the failure does not name the test:"$'\n'"$output"
  fi
done

# All together: the run fails, naming the undeclared skips and no other.
status=0
output=$(strict_ctest --test-dir "$build" -j 2 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "the scripts' ctest passes the whole fixture:"$'\n'"$output"
named=$(sed -n 's/^FAIL \([^ ]*\) skipped, .*/\1/p' <<<"$output" | sort)
[ "$named" = "$(printf '%s\n' "${expected_failures[@]}" | sort)" ] ||
  fail "the whole run names these skips as failures:"$'\n'"$named"$'\n'"$output"

echo "${#cases[@]} tests alone and together"
finish_checks
