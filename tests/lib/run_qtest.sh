#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# run_qtest.sh PROGRAM [ARGUMENT...]: runs the QtTest program PROGRAM as a
# ctest test (umr_window_test). A QtTest program exits with 0 when its cases
# passed or skipped (QSKIP), so ctest would count a skip as a pass; here a
# program that passed with a skipped case exits with 77, which ctest counts
# as skipped and the scripts' ctest then fails unless the registration
# declares that skip (MAY_SKIP). A failure stays a failure: any other status
# is passed on as it is, skip or no skip. (ctest's SKIP_REGULAR_EXPRESSION
# would turn a run that skipped one case and failed another into a skip.)
#
# The program logs to the terminal, as always, and to a file for the look
# for "SKIP   :" lines afterwards.
set -u
program="$1"
shift
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
"$program" "$@" -o "$log,txt" -o -,txt
status=$?
if [ "$status" -eq 0 ] && grep -q '^SKIP   : ' "$log"; then
  echo "run_qtest.sh: $(grep -c '^SKIP   : ' "$log") skipped case(s): counted as a skip"
  exit 77
fi
exit "$status"
