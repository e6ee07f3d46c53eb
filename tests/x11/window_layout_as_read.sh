#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the X tests read of the window's layout from form_layout.h
# (tests/lib/window_layout.sh) is what the compiler makes of the header and
# the radio group of its cells (print_window_layout): the same places under
# the same names, none more, none fewer.
# Usage: window_layout_as_read.sh PRINT-WINDOW-LAYOUT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/window_layout.sh"

compiled="$("$1")"
declare -A seen=()
while read -r name place; do
  seen[$name]=1
  expect "$name as read from the header" "${umr_layout[$name]:-<missing>}" "$place"
done <<<"$compiled"
for name in "${!umr_layout[@]}"; do
  [ -n "${seen[$name]:-}" ] || fail "$name is read from the header, but the compiled layout has none"
done
expect "places compiled" "$(wc -l <<<"$compiled")" "${#umr_layout[@]}"
finish_checks
