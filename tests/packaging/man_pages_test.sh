#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# man_pages_test.sh FOLDER: both manual pages render without a single groff
# warning in a plain terminal (C locale, ASCII) and in German UTF-8, as
# `man` renders them for a reader; and no character is lost on the way: the
# ellipsis that messages end a cut text with shows in each.
set -uo pipefail
folder="$1"
failures=0
check() {  # check WHAT COMMAND...: passes when COMMAND succeeds
  local what="$1"
  shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
for locale in C de_DE.UTF-8; do
  for page in umrechnen umrechnungsprogramm; do
    out=$(mktemp)
    warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings=all -l "$folder/$page.1" 2>&1 >"$out")
    check "$page(1) in $locale renders without warnings" test -z "$warnings"
    [ -n "$warnings" ] && sed 's/^/    /' <<<"$warnings"
    check "$page(1) in $locale renders some text" test -s "$out"
    if [ "$page" = umrechnen ]; then
      case $locale in
        C) ellipsis='>>...<<' ;;
        *) ellipsis='»…«' ;;
      esac
      # Justified lines may widen a blank (groff 1.23 does here).
      check "umrechnen(1) in $locale shows the ellipsis as $ellipsis" \
        grep -qF "dann $ellipsis" <(tr -s ' ' <"$out")
    fi
    rm -f "$out"
  done
done
[ "$failures" -eq 0 ]
