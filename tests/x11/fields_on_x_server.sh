#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two fields as a German user meets them, on a private X server with a
# window manager and the German keyboard layout: what a field shows after
# the program has written a long result into it (its pixels against the same
# field showing the start of that text typed by hand), editing, undo and the
# 15-character limit in such a field, pasting (over a long text, with a line
# break, with characters of more than one code unit), AltGr letters on the
# radio group, and the keypad's decimal key; edits within a long result, a
# paste or drop that does not fit or whose first line is empty (refused
# whole, caret, selection and redo kept, the bell rung once: XKB bell events
# counted by xkbevd), a drop from another program (a drag source of the
# test's own), the error box's quote (read off
# the screen by OCR) and a field reached by Tab or left (its pixels). Keys
# and clicks go in through xdotool; a field's text and caret come back
# through the clipboard (the text by Ctrl+A, Ctrl+C, the caret by
# Shift+Home, Ctrl+C: the text before the caret) or, with the selection,
# over AT-SPI as a screen reader reads them.
# Usage: fields_on_x_server.sh PROGRAM DRAG-SOURCE [WINDOW-MANAGER-COMMAND]
#   A window manager command (e.g. "mutter --x11 --replace") runs the same
#   checks under that window manager instead of openbox.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
require_tools xclip setxkbmap xkbevd import compare convert tesseract dbus-run-session
require_locales de_DE en_US
source "$tests/lib/accessibility_bus.sh"
require_accessibility_tools
drag_source="$2"
# The desktop's formats setting must be the private session's (unset), so
# that LANG alone decides the decimal separator.
run_in_private_session "$@"
unset LC_ALL LC_NUMERIC QT_QPA_PLATFORM

open_x_session
open_accessibility_bus
other_window_manager() { local name; name="$(window_manager)"; [ -n "$name" ] && [ "$name" != Openbox ]; }
if [ -n "${3:-}" ]; then
  require_tools "${3%% *}"
  if [ "${3%% *}" = mutter ] && ! mutter_runs_on_x11; then
    echo "skipped: $(mutter_without_x11)"
    exit 77
  fi
  kill "$UMR_WM_PID" 2>/dev/null || true
  # shellcheck disable=SC2086
  $3 >/dev/null 2>&1 &
  UMR_WM_PID=$!
  wait_until 100 other_window_manager || { echo "FAIL the window manager '$3' did not start"; exit 1; }
  echo "note: under the window manager $(window_manager)"
fi
setxkbmap -layout de
work="$(mktemp -d)"
at_exit 'rm -rf "$work"'

# The bell as the X server reports it (an XKB bell event), one line each in
# $work/bells, written by xkbevd; it rings once itself when it listens.
printf 'Bell() shell "echo bell >> %s"\n' "$work/bells" >"$work/xkbevd.cf"
: >"$work/bells"
xkbevd -cfg "$work/xkbevd.cf" >/dev/null 2>&1 &
wait_until 50 test -s "$work/bells" || { echo "FAIL xkbevd reports no bell event"; exit 1; }
bells_now() { wc -l <"$work/bells"; }
# bells_since COUNT EXPECTED: the bells rung since there were COUNT, once
# EXPECTED have come or 2 s have passed, and 0.5 s more for any extra one.
bells_since() {
  wait_until 20 test "$(bells_now)" -ge $(($1 + $2)) || true
  sleep 0.5
  echo $(($(bells_now) - $1))
}

# The fields by the role the checks give them: their centres (x_session.sh
# has them) and top-left corners in client coordinates.
field_at() {  # field_at source|result: the field's centre
  if [ "$1" = source ]; then echo "${source_field[@]}"; else echo "${result_field[@]}"; fi
}
place_of ESource source_place
place_of EResult result_place
field_corner() {  # field_corner source|result: "LEFT TOP" of the field
  if [ "$1" = source ]; then echo "${source_place[@]:0:2}"; else echo "${result_place[@]:0:2}"; fi
}
other_field() { if [ "$1" = source ]; then echo result; else echo source; fi; }

# Sets copied to the clipboard after COPY-KEYS in the focused field, line
# breaks and all; "" when nothing was copied (an empty selection copies
# nothing).
copy_with() {  # copy_with COPY-KEYS...
  set_selection clipboard "$sentinel"
  xdotool key "$@"
  copied=""
  for _ in $(seq 1 20); do
    copied="$(xclip -o -selection clipboard 2>/dev/null; printf x)"
    copied="${copied%x}"
    [ "$copied" != "$sentinel" ] && return
    sleep 0.1
  done
  copied=""
}
# Sets focused to the focused field as "TEXT|TEXT BEFORE THE CARET";
# reading leaves the whole text selected.
read_focused() {
  copy_with shift+Home ctrl+c
  local before="$copied"
  copy_with ctrl+a ctrl+c
  focused="$copied|$before"
}
read_field() {  # read_field source|result: the field's text
  # shellcheck disable=SC2046
  click $(field_at "$1")
  copy_with ctrl+a ctrl+c
  printf '%s' "$copied"
}
type_into() {  # type_into source|result TEXT: replaces the field's text
  # shellcheck disable=SC2046
  click $(field_at "$1")
  xdotool key ctrl+a BackSpace
  [ -z "$2" ] || xdotool type --delay 20 -- "$2"
}
put_on_clipboard() {  # put_on_clipboard SELECTION PRINTF-TEXT
  local text
  text="$(printf "$2"; printf x)"
  set_selection "$1" "${text%x}"
}
no_box_is_open() { has_no_visible_window Fehler && has_no_visible_window Information; }
close_boxes() {
  local box
  for title in Fehler Information; do
    box="$(visible_window "$title")"
    [ -z "$box" ] && continue
    wait_until 50 is_active "$box" || true
    xdotool key Escape
    wait_until 50 has_no_visible_window "$title" || true
  done
  wait_until 50 is_active "$window" || true
}

# Converts INPUT typed into the field FROM by the arrow pointing away from
# it, with the focus left in FROM: the program writes the other field.
convert_from() {  # convert_from source|result INPUT
  type_into "$1" "$2"
  if [ "$1" = source ]; then click "${rechne[@]}"; else click "${rechne_back[@]}"; fi
}

# The inside of a field (left part, below the border) as the screen shows it.
pixels_of() {  # pixels_of source|result FILE
  local left top
  read -r left top <<<"$(field_corner "$1")"
  sleep 0.3  # time to paint
  import -window "$window" -crop "80x18+$((left + 3))+$((top + 3))" +repage "$2"
}

# --- 1. A written result shows from its start: the field looks exactly as
# when the first 15 characters of that text are typed there, the caret put
# at the start by Home, and the focus moved to the other field.
LANG=de_DE.UTF-8 start_program_or_fail
#   pair | from   | input    | result (first 15 characters)
written_results=$(cat <<'EOF'
0      | source | 1        | 39,370078740157
0      | source | -0,00001 | -0,000393700787
0      | source | -12,5    | -492,1259842519
2      | result | 1        | -17,22222222222
EOF
)
while IFS='|' read -r pair from input start; do
  pair="$(echo $pair)" from="$(echo $from)" input="$(echo $input)" start="$(echo $start)"
  to="$(other_field "$from")"
  choose_item "$pair"
  convert_from "$from" "$input"
  pixels_of "$to" "$work/written.png"
  type_into "$to" "$start"
  xdotool key Home
  # shellcheck disable=SC2046
  click $(field_at "$from")
  pixels_of "$to" "$work/typed.png"
  differing="$(pixels_differing "$work/written.png" "$work/typed.png")"
  expect "$input converted: the $to field shows its start (pixels unlike the typed start)" \
    "$differing" 0
  # UMR_KEEP_PIXELS=FOLDER keeps the two pictures of each case there.
  if [ -n "${UMR_KEEP_PIXELS:-}" ]; then
    cp "$work/written.png" "$UMR_KEEP_PIXELS/written-${input}.png"
    cp "$work/typed.png" "$UMR_KEEP_PIXELS/typed-${input}.png"
  fi
done <<<"$written_results"

# --- 2, 3, 4, 5. Editing and pasting, each row from empty fields: the
# pair chosen and the source typed and converted (the result field then
# holds the program's text), the clipboard set, the field clicked and the
# keys pressed (click2: a middle click where the mouse is, with the primary
# selection set); then the field's text and the text before its caret ("*":
# not read; empty too while the whole text stays selected, as after a
# refused paste over it). Clipboard, text and caret are printf formats. A
# field's limit is 15 characters or the length of the program's text in it.
# A new start: no field holds a text of the program's yet, so both limits
# are 15.
kill_program
start_program_or_fail LANG=de_DE.UTF-8
set -f  # "*" in the table is a word, not a pattern
nines="$(printf '9%.0s' $(seq 1 300))"
acute_9="$(printf 'e\\xcc\\x81%.0s' $(seq 1 9))"
acute_15="$(printf 'e\\xcc\\x81%.0s' $(seq 1 15))"
acute_16="$(printf 'e\\xcc\\x81%.0s' $(seq 1 16))"
#   pair | source | clipboard       | field  | keys                                | text                 | before the caret
edits=$(cat <<EOF
0 | 1      | -                 | result | Home Delete                         | 9,3700787401575      | 
0 | 1      | -                 | result | Home Delete Delete                  | ,3700787401575       | 
0 | 1      | -                 | result | Home Delete ctrl+z                  | 39,3700787401575     | 
0 | 1      | -                 | result | Home Right Right Right BackSpace    | 393700787401575      | 39
0 | 1      | -                 | result | Home shift+Right shift+Right Delete | ,3700787401575       | 
0 | 1      | -                 | result | End 5                               | 39,3700787401575     | 39,3700787401575
0 | 1      | -                 | result | End BackSpace 5 6                   | 39,3700787401575     | 39,3700787401575
0 | 1      | -                 | result | Home shift+Right shift+Right 1 2 3  | 12,3700787401575     | 12
7 | 1e300  | $nines            | result | ctrl+a ctrl+v                       | 1,29032258064516E303 | 
0 | 1      | $nines            | result | ctrl+a ctrl+v                       | 39,3700787401575     | 
0 | 1      | 12                | result | End ctrl+v                          | 39,3700787401575     | 39,3700787401575
0 | 1      | $nines            | result | Home Delete Delete shift+Insert     | ,3700787401575       | 
7 | 1e300  | $nines            | result | ctrl+a ctrl+v ctrl+z Home           | 1,29032258064516E303 | 
0 | 1      | $nines            | result | click2                              | 39,3700787401575     | *
0 | 1      | 98765432109876543 | result | ctrl+a ctrl+v                       | 39,3700787401575     | 
0 | 1      | 9876543210987654  | result | ctrl+a ctrl+v                       | 9876543210987654     | 9876543210987654
0 | -0,00001 | -                | result | Home Right Right Right shift+Right shift+Right 4 | -0,40393700787401575 | -0,4
0 | -0,00001 | 55               | result | Home Right Right Right shift+Right shift+Right ctrl+v | -0,550393700787401575 | -0,55
0 | -0,00001 | -                | result | Home Right Right Right shift+Right shift+Right Delete 0 0 | -0,000393700787401575 | -0,00
0 | -0,00001 | 12\\n          | result | Home Right Right Right shift+Right shift+Right shift+Insert | -0,120393700787401575 | -0,12
0 | 1      | 39,3700787401575  | source | ctrl+a ctrl+v                       | 1                    | 
- | -      | 39,3700787401575  | source | ctrl+a ctrl+v                       |                      | 
- | -      | $nines            | source | click2                              |                      | 
- | -      | 12\\n             | source | ctrl+a ctrl+v                       | 12                   | 12
- | -      | 12\\r\\n34        | source | ctrl+a ctrl+v                       | 12                   | 12
- | -      | \\n12             | source | ctrl+a ctrl+v                       |                      | 
- | -      | 12\\n             | source | ctrl+a ctrl+v 3                     | 123                  | 123
- | -      | 12345678901234😀  | source | ctrl+a ctrl+v                       | 12345678901234😀     | 12345678901234😀
- | -      | 123456789012345😀 | source | ctrl+a ctrl+v                       |                      | 
- | -      | $acute_9          | source | ctrl+a ctrl+v                       | $acute_9             | $acute_9
- | -      | $acute_15         | source | ctrl+a ctrl+v                       | $acute_15            | $acute_15
- | -      | $acute_16         | source | ctrl+a ctrl+v                       |                      | 
- | -      | -                 | source | 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 Home Delete ctrl+z 7 ctrl+shift+z | 23456789012345 | 
- | -      | \\n5             | source | 1 2 3 Home shift+Right shift+Right ctrl+v | 123      | 
EOF
)
while IFS='|' read -r pair input clipboard field keys text before; do
  pair="$(echo $pair)" input="$(echo $input)" clipboard="$(echo $clipboard)" field="$(echo $field)"
  keys="$(echo $keys)" text="$(printf -- "$(echo $text)")" before="$(printf -- "$(echo $before)")"
  type_into result ""
  type_into source ""
  if [ "$pair" != - ]; then
    choose_item "$pair"
    convert_from source "$input"
  fi
  [ "$clipboard" = - ] || put_on_clipboard clipboard "$clipboard"
  # shellcheck disable=SC2046
  click $(field_at "$field")
  if [ "$keys" = click2 ]; then
    # Selecting text in a field takes the primary selection: it is set
    # just before the click.
    put_on_clipboard primary "$clipboard"
    xdotool click 2
  else
    # shellcheck disable=SC2086
    xdotool key --delay 30 $keys
  fi
  description="$keys in the $field field"
  [ "$input" = - ] || description+=" after $input converted"
  [ "$clipboard" = - ] || description+=" with '${clipboard:0:20}' on the clipboard"
  read_focused
  [ "$before" = "*" ] && focused="${focused%|*}|*"
  expect "$description: text|before the caret" "$focused" "$text|$before"
done <<<"$edits"
set +f

# An emoji after 14 digits is the 15th character: it goes in whole. The
# field, scrolled to its end by the paste while it has the focus, must look
# as it does with 13 digits and the emoji (15 UTF-16 code units, never
# cut), which end alike; the caret's column after the end is left out.
end_pixels() {  # end_pixels FILE: the right part of the left field's inside, 9 pixels short of its edge
  sleep 0.3  # time to paint
  local right=$((source_place[0] + source_place[2] - 9))
  import -window "$window" -crop "72x18+$((right - 72))+$((source_place[1] + 3))" +repage "$1"
}
put_on_clipboard clipboard '12345678901234😀'
type_into source ""
xdotool key ctrl+v
end_pixels "$work/pasted.png"
put_on_clipboard clipboard '2345678901234😀'
type_into source ""
xdotool key ctrl+v
end_pixels "$work/reference.png"
expect "an emoji pasted after 14 digits shows whole (pixels unlike 13 digits and the emoji)" \
  "$(pixels_differing "$work/pasted.png" "$work/reference.png")" 0
if [ -n "${UMR_KEEP_PIXELS:-}" ]; then
  cp "$work/pasted.png" "$work/reference.png" "$UMR_KEEP_PIXELS/"
fi

# Over AT-SPI, as a screen reader reads the focused field: text, caret and
# selection ("-": none) after an edit within the 21-character result of
# -0,00001 m, from "00" selected after "-0," (Home, Right x3, Shift+Right
# x2). An edit beyond the result's length is refused whole: the selection
# stays, undo still takes back the edit before it and redo what was undone,
# and the bell rings once. A paste whose first line is empty is refused.
field_state() { "$python" "$here/focused_field.py" "$program_pid"; }
# field_state_once WANT: the field's state once it is WANT, or as it is after
# about 25 readings. What the drag source learns is the answer the field
# gave while the drag moved; the drop itself may still be on its way to the
# program, and on a loaded machine the field can be read before it arrives.
field_shows() { field_shown="$(field_state)"; [ "$field_shown" = "$1" ]; }
field_state_once() {
  wait_until 25 field_shows "$1" || true
  echo "$field_shown"
}
long_result="-0,000393700787401575"
#   clipboard | keys                    | text|caret|selection        | bells
within=$(cat <<'EOF'
-             |                         | -0,000393700787401575|5|3-5 | 0
-             | 4                       | -0,40393700787401575|4|-    | 0
-             | 4 4                     | -0,440393700787401575|5|-   | 0
-             | 4 4 4                   | -0,440393700787401575|5|-   | 1
555           | ctrl+v                  | -0,000393700787401575|5|3-5 | 1
555           | shift+Insert            | -0,000393700787401575|5|3-5 | 1
555           | click2                  | -0,000393700787401575|5|3-5 | 1
-             | 4 4 4 ctrl+z            | -0,000393700787401575|5|3-5 | 1
\n5           | ctrl+v                  | -0,000393700787401575|5|3-5 | 1
\n5           | click2                  | -0,000393700787401575|5|3-5 | 1
-             | Delete ctrl+z End 4 ctrl+shift+z | -0,0393700787401575|3|- | 1
EOF
)
while IFS='|' read -r clipboard keys text caret selection bells; do
  clipboard="$(echo $clipboard)" keys="$(echo $keys)" bells="$(echo $bells)"
  type_into result ""
  choose_item 0
  convert_from source "-0,00001"
  [ "$clipboard" = - ] || put_on_clipboard clipboard "$clipboard"
  click "${result_field[@]}"
  xdotool key --delay 30 Home Right Right Right shift+Right shift+Right
  rung_before="$(bells_now)"
  if [ "$keys" = click2 ]; then
    # The selection made by keys is the primary selection; another program
    # takes it over just before the middle click.
    put_on_clipboard primary "$clipboard"
    xdotool click 2
  elif [ -n "$keys" ]; then
    # shellcheck disable=SC2086
    xdotool key --delay 30 $keys
  fi
  [ "$clipboard" = - ] && with="" || with=" with $clipboard on the clipboard"
  expect "'${keys:-nothing}' over '00' in $long_result$with: text|caret|selection, bells" \
    "$(field_state), $(bells_since "$rung_before" "$bells")" \
    "$(echo $text)|$(echo $caret)|$(echo $selection), $bells"
done <<<"$within"

# A drop from another program takes what a paste takes: the first line,
# or nothing where it does not fit (the drag source is told it was refused).
drag_onto() {  # drag_onto TEXT source|result: drags TEXT from the drag source onto the field
  local field_x field_y step
  read -r field_x field_y <<<"$(field_at "$2")"
  : >"$work/drag.out"
  "$drag_source" "$1" >"$work/drag.out" 2>/dev/null &
  local source_pid=$!
  wait_until 100 has_visible_window Ziehquelle || { fail "the drag source appears"; return; }
  sleep 0.3
  xdotool mousemove 760 530 mousedown 1
  sleep 0.3
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((760 + (origin_x + field_x - 760) * step / 8)) \
      $((530 + (origin_y + field_y - 530) * step / 8))
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup 1
  wait_until 50 test -s "$work/drag.out" || true
  dropped="$(cat "$work/drag.out")"
  kill "$source_pid" 2>/dev/null || true
  wait "$source_pid" 2>/dev/null || true
  wait_until 20 is_active "$window" || xdotool windowactivate "$window" 2>/dev/null || true
}
# Each row: the fields emptied, a value converted (the result field then
# holds the program's text), the field clicked and keys pressed, then the
# drag; read over AT-SPI before anything else touches the field: a refused
# drop leaves caret and selection as they were, and rings the bell once.
#   dragged        | field  | convert | keys                       | text|caret|selection    | the drag source learns | bells
drops=$(cat <<'EOF'
12\n              | source | -       | -                          | 12|2|-                   | copy   | 0
12\r\n34          | source | -       | -                          | 12|2|-                   | copy   | 0
1234567890123456  | source | -       | -                          | |0|-                     | ignore | 1
123456789012345   | source | -       | -                          | 123456789012345|15|-     | copy   | 0
1                 | result | 1       | End                        | 39,3700787401575|16|-    | ignore | 1
12345678901234    | result | 1       | ctrl+a                     | 39,3700787401575|16|0-16 | ignore | 1
\n5               | source | -       | 1 2 3 Home shift+Right     | 123|1|0-1                | ignore | 1
EOF
)
while IFS='|' read -r dragged field convert keys text caret selection learns bells; do
  dragged="$(printf "$(echo $dragged)")" field="$(echo $field)" convert="$(echo $convert)"
  keys="$(echo $keys)" bells="$(echo $bells)"
  type_into result ""
  type_into source ""
  [ "$convert" = - ] || convert_from source "$convert"
  # shellcheck disable=SC2046
  click $(field_at "$field")
  # shellcheck disable=SC2086
  [ "$keys" = - ] || xdotool key --delay 30 $keys
  rung_before="$(bells_now)"
  drag_onto "$dragged" "$field"
  want="$(echo $text)|$(echo $caret)|$(echo $selection)"
  expect "'$(printf '%q' "$dragged")' dropped on the $field field after ${keys}: text|caret|selection, drag source, bells" \
    "$(field_state_once "$want"), $dropped, $(bells_since "$rung_before" "$bells")" \
    "$want, $(echo $learns), $bells"
done <<<"$drops"

# --- 6. Tabbed into, a long result is selected whole and shows its start;
# left, it shows its start. Its pixels against the left field holding the
# first 10 characters typed and selected by Home, Shift+End (all of them in
# view): the selection's colours over the same characters.
front_pixels() {  # front_pixels source|result FILE: the field's inside, its caret's column left out
  local left top
  read -r left top <<<"$(field_corner "$1")"
  sleep 0.3  # time to paint
  import -window "$window" -crop "36x18+$((left + 6))+$((top + 3))" +repage "$2"
}
choose_item 0
convert_from source "-0,00001"
type_into source "-0,0003937"
xdotool key Home shift+End
front_pixels source "$work/selected-start.png"
xdotool key Tab
expect "Tab into the long result: text|caret|selection" "$(field_state)" "$long_result|0|0-21"
front_pixels result "$work/tabbed.png"
expect "Tab into the long result shows its start, selected (pixels unlike the selected start)" \
  "$(pixels_differing "$work/selected-start.png" "$work/tabbed.png")" 0
xdotool key End Tab  # the caret put at the end, then the focus moves on
type_into source "-0,0003937"
xdotool key Home
choose_item 0  # the focus to a radio item, away from both fields
front_pixels source "$work/plain-start.png"
front_pixels result "$work/left.png"
expect "the long result left shows its start (pixels unlike the start typed)" \
  "$(pixels_differing "$work/plain-start.png" "$work/left.png")" 0
if [ -n "${UMR_KEEP_PIXELS:-}" ]; then
  cp "$work/selected-start.png" "$work/tabbed.png" "$work/plain-start.png" "$work/left.png" \
    "$UMR_KEEP_PIXELS/"
fi

# --- The error box quotes a text isolated from its message: a
# right-to-left override in the quote turns no word of it round, and it and
# the other invisible format characters (a soft hyphen, a word joiner) show
# as \u{HHHH}. Read off the screen by OCR.
box_text_on_screen() {  # the open error box's text, read by OCR, on one line
  local box
  box="$(visible_window Fehler)"
  import -window "$box" "$work/box-raw.png"
  convert "$work/box-raw.png" -colorspace Gray -resize 400% "$work/box.png"
  tesseract "$work/box.png" - -l deu+eng --psm 6 2>/dev/null | tr -s ' \n' ' ' || true
}
#   pasted (printf)  | shown in the box
quoted_cases=$(cat <<'EOF'
1\u202ex          | u{202e}
1\u00ad2          | u{00ad}
1\u20602          | u{2060}
EOF
)
while IFS='|' read -r pasted escape; do
  pasted="${pasted%"${pasted##*[![:space:]]}"}"
  escape="${escape// /}"
  put_on_clipboard clipboard "$pasted"
  type_into source ""
  xdotool key ctrl+v
  click "${rechne[@]}"
  if wait_until 50 has_visible_window Fehler; then
    sleep 0.5
    shown="$(box_text_on_screen)"
    echo "note: the box for '$pasted' reads: $shown"
    expect "the box's message with '$pasted' quoted reads in order" \
      "$(grep -c 'kann nicht umgewandelt werden' <<<"$shown" || true)" 1
    expect "'$pasted' shows as \\$escape" "$(grep -ciF "$escape" <<<"$shown" || true)" 1
  else
    fail "an error box for '$pasted'"
  fi
  close_boxes
done <<<"$quoted_cases"

# --- 7. AltGr letters on the radio group type other characters and press
# no button; the plain letters still do.
#   keys                        | what follows
altgr_keys=$(cat <<'EOF'
ISO_Level3_Shift+s             | nothing
ISO_Level3_Shift+shift+s       | nothing
ISO_Level3_Shift+shift+i       | nothing
ISO_Level3_Shift+i             | nothing
i                              | Information
EOF
)
while IFS='|' read -r keys effect; do
  keys="$(echo $keys)" effect="$(echo $effect)"
  choose_item 0  # the focus on the item "Meter - Inches"
  xdotool key "$keys"
  xdotool keyup ISO_Level3_Shift Shift_L 2>/dev/null || true
  sleep 0.5
  seen=nothing
  program_ended && seen="the program ended"
  has_visible_window Information && seen=Information
  has_visible_window Fehler && seen=Fehler
  expect "$keys on a radio item" "$seen" "$effect"
  [ "$seen" = "the program ended" ] && break
  close_boxes
done <<<"$altgr_keys"
xdotool key alt+s
await_program_end 100
expect "Alt+S ends the program" "$end_status" 0

# --- 8. The keypad's decimal key types the separator in use; the comma
# key types its comma.
#   LANG        | layout | keys                         | text
keypad=$(cat <<'EOF'
en_US.UTF-8   | de     | 1 2 KP_Separator 5           | 12.5
en_US.UTF-8   | de     | 1 2 comma 5                  | 12,5
de_DE.UTF-8   | us     | 1 2 KP_Decimal 5             | 12,5
de_DE.UTF-8   | us     | 1 2 period 5                 | 12.5
de_DE.UTF-8   | de     | 1 2 KP_Separator 5           | 12,5
EOF
)
while IFS='|' read -r lang layout keys text; do
  lang="$(echo $lang)" layout="$(echo $layout)" keys="$(echo $keys)" text="$(echo $text)"
  setxkbmap -layout "$layout"
  start_program_or_fail LANG="$lang"
  type_into source ""
  # shellcheck disable=SC2086
  xdotool key --delay 30 $keys
  expect "$keys with $layout keys and $lang" "$(read_field source)" "$text"
  kill_program
done <<<"$keypad"

finish_checks
