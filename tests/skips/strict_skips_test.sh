#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# strict_skips_test.sh FIXTURE BUILD COMPILER
# Builds the fixture project FIXTURE in BUILD with COMPILER and runs its
# tests: with plain ctest, which must let all of them pass or skip but for
# the ones that fail in any ctest, and with the ctest of the scripts
# (scripts/lib/common.sh), each test alone and then all together, where
# exactly the undeclared skips and the skips for another reason than the
# declared one must fail as skips, and the failures as failures.
set -euo pipefail
fixture="$1" build="$2" compiler="$3"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

rm -rf "$build"
cmake -S "$fixture" -B "$build" -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
cmake --build "$build" >/dev/null

source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"

# Each test of the fixture and what the scripts' ctest makes of it alone:
# pass, pass as a declared skip, fail as an undeclared skip (fail), or
# fail as any ctest fails a failing test (failure).
cases=(
  "fixture.passes                              pass"
  "fixture.skips_as_declared                   declared"
  "fixture.skips_undeclared                    fail"
  "fixture.skips_for_another_reason            fail"
  "fixture.needs_a_missing_tool                fail"
  "fixture.needs_a_missing_tool_declared       declared"
  "fixture.display_skips_as_declared           declared"
  "fixture.display_skips_undeclared            fail"
  "fixture.Cases.Passes                        pass"
  "fixture.Cases.SkipsAsDeclared               declared"
  "fixture.Cases.SkipsUndeclared               fail"
  "fixture.Cases.SkipsForEitherReason          declared"
  "fixture.qtest_passes                        pass"
  "fixture.qtest_skips_as_declared             declared"
  "fixture.qtest_skips_undeclared              fail"
  "fixture.qtest_skips_in_another_case         fail"
  "fixture.qtest_skips_twice_one_declared      fail"
  "fixture.qtest_skips_as_declared_and_fails   failure"
)
# ctest's list of the tests that failed in a run's OUTPUT, not as skips.
failed_in() {
  sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Failed)$/\1/p' <<<"$1" | sort
}
rows_expecting() {  # the names of the table's rows that expect $1
  printf '%s\n' "${cases[@]}" | awk -v want="$1" '$2 == want {print $1}' | sort
}
listed=$(command ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort)
[ "$listed" = "$(printf '%s\n' "${cases[@]}" | awk '{print $1}' | sort)" ] ||
  fail "the fixture's tests are not the table's: $listed"

# Plain ctest lets every test skip, and fails the failures alone.
output=$(command ctest --test-dir "$build" 2>&1) || true
[ "$(failed_in "$output")" = "$(rows_expecting failure)" ] ||
  fail "plain ctest fails other tests than the failures:"$'\n'"$output"
skipped=$(grep -c '\*\*\*Skipped' <<<"$output" || true)
skips=$(printf '%s\n' "${cases[@]}" | grep -cEv ' (pass|failure)$')
[ "$skipped" -eq "$skips" ] || fail "plain ctest reports $skipped skips, not $skips:"$'\n'"$output"

expected_failures=()
for row in "${cases[@]}"; do
  read -r name expected <<<"$row"
  [ "$expected" = fail ] && expected_failures+=("$name")
  status=0
  output=$(strict_ctest --test-dir "$build" -R "^${name//./\\.}\$" 2>&1) || status=$?
  if { [ "$expected" = pass ] || [ "$expected" = declared ]; } && [ "$status" -ne 0 ]; then
    fail "$name: the scripts' ctest fails it:"$'\n'"$output"
  elif [ "$expected" = declared ] && ! grep -qF "$name skipped, as declared" <<<"$output"; then
    fail "$name: not reported as a declared skip:"$'\n'"$output"
  elif [ "$expected" = fail ] && [ "$status" -eq 0 ]; then
    fail "$name: the scripts' ctest passes it:"$'\n'"$output"
  elif [ "$expected" = fail ] && ! grep -qF "FAIL $name skipped, " <<<"$output"; then
    fail "$name: the failure does not name the test:"$'\n'"$output"
  elif [ "$expected" = failure ] && [ "$status" -eq 0 ]; then
    fail "$name: the scripts' ctest passes a failure:"$'\n'"$output"
  elif [ "$expected" = failure ] && [ "$(failed_in "$output")" != "$name" ]; then
    fail "$name: not reported as failed:"$'\n'"$output"
  elif [ "$expected" = failure ] && grep -qF "$name skipped" <<<"$output"; then
    fail "$name: a failure reported as a skip:"$'\n'"$output"
  fi
done

# All together: the run fails, naming the undeclared skips and no other.
status=0
output=$(strict_ctest --test-dir "$build" -j 2 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "the scripts' ctest passes the whole fixture:"$'\n'"$output"
named=$(sed -n 's/^FAIL \([^ ]*\) skipped, .*/\1/p' <<<"$output" | sort)
[ "$named" = "$(printf '%s\n' "${expected_failures[@]}" | sort)" ] ||
  fail "the whole run names these skips as failures:"$'\n'"$named"$'\n'"$output"
[ "$(failed_in "$output")" = "$(rows_expecting failure)" ] ||
  fail "the whole run fails other tests than the failures:"$'\n'"$output"

echo "${#cases[@]} tests alone and together"
finish_checks
