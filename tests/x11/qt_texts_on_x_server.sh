#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own texts, read off the screen as a user sees them: on a private X
# server with a window manager, in an English session, a right click into
# the left field opens its context menu; a screenshot of it, greyed, cut at
# a threshold and scaled up 4 times, is read by OCR. Every entry, enabled
# or greyed out, must be German.
# (ImageMagick's import and tesseract with German: tesseract-ocr-deu.)
# Usage: qt_texts_on_x_server.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
require_tools import convert tesseract
tesseract --list-langs 2>/dev/null | grep -qx deu ||
  { echo "skipped: tesseract has no German (tesseract-ocr-deu)"; exit 77; }
# A session bus of the test's own: without one, D-Bus would start a bus
# for the X display (dbus-launch --autolaunch) on the program's first call.
require_tools dbus-run-session
run_in_private_session "$@"
open_x_session

work="$(mktemp -d)"
at_exit 'rm -rf "$work"'
# Whatever the user's language, the window is German.
start_program_or_fail LANG=C.UTF-8 LANGUAGE=en LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

# A right click into the left field, left of its middle.
point_in ESource 20 12 into_field
xdotool mousemove $((origin_x + into_field[0])) $((origin_y + into_field[1])) click 3

# The menu is a second window of the program; it is read once it shows.
menu_window() {
  xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window" | head -n 1
}
has_menu() { menu="$(menu_window)"; [ -n "$menu" ]; }
wait_until 50 has_menu || { echo "FAIL the context menu did not open"; exit 1; }
text=""
for _ in 1 2 3; do
  sleep 0.3  # time to paint
  import -window "$menu" "$work/menu-raw.png"
  # The menu's face is #efefef (94 %), its text black, greyed-out entries
  # #bebebe (75 %) with a white emboss: below 85 % is text, enabled or not.
  convert "$work/menu-raw.png" -colorspace Gray -threshold 85% -resize 400% "$work/menu.png"
  text="$(tesseract "$work/menu.png" - -l deu+eng --psm 6 2>/dev/null || true)"
  grep -qiE 'kopieren|copy' <<<"$text" && break
done
echo "read from the screen:"
sed 's/^/  | /' <<<"$text"

shows() { grep -qwF "$1" <<<"$text" && echo yes || echo no; }
for entry in "Rückgängig" "Wiederherstellen" "Ausschneiden" "Kopieren" "Einfügen" "Löschen" \
  "Alles auswählen"; do
  expect "menu shows \"$entry\"" "$(shows "$entry")" yes
done
for entry in "Undo" "Redo" "Cut" "Copy" "Paste" "Delete" "Select All"; do
  expect "menu does not show \"$entry\"" "$(shows "$entry")" no
done

finish_checks
