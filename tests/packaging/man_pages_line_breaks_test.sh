#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# man_pages_line_breaks_test.sh FOLDER: both manual pages, as `man` renders
# them at 80, 70 and 60 columns in the C locale (ASCII), C.UTF-8 and German
# UTF-8, break lines only where the text has a blank or a hyphen of its own:
# no word is hyphenated (groff's patterns are English, which split German
# words wrongly: "dazwis-chen") and no option name is split across lines
# ("--sep-" / "arator").
#
# How a break is told apart: the same page rendered so wide that no
# paragraph needs a break is the reference. A line that ends in a hyphen
# (ASCII, or U+2010 as groff's UTF-8 output writes it) is fine where the
# reference has the line's last word and the next line's first word with a
# blank between them ("Groß- und", "Meter - Inches"), or joined as they are
# ("80-Bit-" + "Genauigkeit") unless they join into an option name; any
# other such line is a word broken by hyphenation.
set -uo pipefail
folder="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# render LOCALE WIDTH PAGE: the page as man-db renders it for a reader,
# plain text (a MAN_KEEP_FORMATTING of the caller would keep overstrikes).
render() {
  env -u MAN_KEEP_FORMATTING LC_ALL="$1" MANWIDTH="$2" man -l "$3" 2>/dev/null
}

# bad_breaks NARROW REFERENCE: one line for each break of NARROW that the
# reference does not explain, "word LAST/FIRST" or "option LAST/FIRST";
# nothing when every break is fine. Byte-wise (LC_ALL=C), so that U+2010 is
# matched as its three bytes by any awk.
bad_breaks() {
  LC_ALL=C awk '
    NR == FNR { gsub(/ +/, " "); reference = reference " " $0 " \n"; next }
    { line[++n] = $0 }
    END {
      for (i = 1; i < n; i++) {
        current = line[i]
        sub(/ +$/, "", current)
        if (current !~ /(-|\342\200\220)$/) continue
        if (split(line[i + 1], next_words, " ") == 0) continue  # a paragraph ends
        words = split(current, these_words, " ")
        last = these_words[words]
        first = next_words[1]
        if (index(reference, " " last " " first " ")) continue
        joined = last first
        option = joined ~ /^[[(]*--?[A-Za-z]/
        if (index(reference, " " joined " ") && !option) continue
        print (option ? "option " : "word ") last "/" first
      }
    }' "$2" "$1"
}

# check_page NAME PAGE: every rendering of PAGE breaks only where it may.
check_page() {
  local name="$1" page="$2" locale width found
  for locale in C C.UTF-8 de_DE.UTF-8; do
    render "$locale" 5000 "$page" >"$work/reference"
    for width in 80 70 60; do
      render "$locale" "$width" "$page" >"$work/narrow"
      if [ ! -s "$work/narrow" ]; then
        fail "$name in $locale at $width columns renders some text"
        continue
      fi
      found=$(bad_breaks "$work/narrow" "$work/reference")
      if [ -z "$found" ]; then
        echo "ok   $name in $locale at $width columns: no word hyphenated, no option split"
      else
        fail "$name in $locale at $width columns breaks a word or an option:"
        sed 's/^/       /' <<<"$found"
      fi
    done
  done
}

# The check itself, on a page that lets groff hyphenate by its English
# patterns: at some width between 30 and 79 columns it must report a
# hyphenated word, and at some width an option split, or it could not see
# what it is here to catch.
cat >"$work/hyphenating.1" <<'EOF'
.TH PROBE 1 2026 probe Probe
.hy 4
.SH BESCHREIBUNG
Eine zweite Einheit nennt das Ziel, auf Wunsch mit in oder nach dazwischen.
Gehört eine Einheit zu mehreren Paaren, braucht es die zweite Einheit oder die
Nummer; allein ist sie ein Aufruffehler, dessen Meldung die Paare nennt.
Eine Option nennen die Meldungen so, wie sie geschrieben wurde (\-s oder
\-\-separator), und \-\-separator nimmt ein Zeichen, \-\-separator auch
eines aus Windows-1252, \-\-separator jedes, das nicht zu Zahlen gehört.
EOF
seen_word=0 seen_option=0
render C.UTF-8 5000 "$work/hyphenating.1" >"$work/reference"
for width in $(seq 79 -1 30); do
  render C.UTF-8 "$width" "$work/hyphenating.1" >"$work/narrow"
  found=$(bad_breaks "$work/narrow" "$work/reference")
  grep -q '^word ' <<<"$found" && seen_word=1
  grep -q '^option ' <<<"$found" && seen_option=1
  [ "$seen_word$seen_option" = 11 ] && break
done
expect "the check finds a hyphenated word in a hyphenating page" "$seen_word" 1
expect "the check finds a split option name in a hyphenating page" "$seen_option" 1

check_page "umrechnen(1)" "$folder/umrechnen.1"
check_page "umrechnungsprogramm(1)" "$folder/umrechnungsprogramm.1"
finish_checks
