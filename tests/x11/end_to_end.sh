#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program used as a user uses it, on a private X server with a window
# manager and inside a private D-Bus session with dconf: mouse clicks and
# key presses go in through xdotool, field texts come back through the
# clipboard (select all, copy), as a user would read them.
# Usage: end_to_end.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
require_tools xclip gsettings dbus-run-session
require_locales de_DE en_US
# The settings must live in a private session, never in the user's.
run_in_private_session "$@"

keys="$(gsettings list-keys org.gnome.system.locale 2>/dev/null || true)"
grep -qx region <<<"$keys" ||
  { echo "skipped: the schema org.gnome.system.locale is not installed"; exit 77; }
# The separator is to start as the full stop and follow the desktop's key.
unset LC_ALL LC_NUMERIC QT_QPA_PLATFORM
export LANG=en_US.UTF-8
gsettings reset org.gnome.system.locale region

open_x_session
is_hidden() { grep -q _NET_WM_STATE_HIDDEN <<<"$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)"; }

type_into() {  # type_into X Y TEXT: replaces the field's text
  click "$1" "$2"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 20 "$3"
}

# Closes the box titled NAME with KEY once it has the focus; fails when it
# does not appear, take the focus or go away.
close_box_with() {  # close_box_with NAME KEY
  wait_until 50 has_visible_window "$1" || return 1
  local box
  box="$(visible_window "$1")"
  wait_until 50 is_active "$box" || return 1
  xdotool key "$2"
  wait_until 50 has_no_visible_window "$1" || return 1
  wait_until 50 is_active "$window"
}

# The setting reaches the program at some moment after gsettings returns:
# Rechne is pressed until the result field reads WANTED (for at most 20 s);
# tries before that moment end in the error box, which is closed. Prints
# what the field read last.
convert_until() {  # convert_until WANTED
  local value="" deadline=$((SECONDS + 20))
  while [ "$SECONDS" -lt "$deadline" ]; do
    click "${rechne[@]}"
    # Either the error box comes up or the field gets its result.
    for _ in $(seq 1 10); do
      if has_visible_window Fehler; then
        close_box_with Fehler Return || true
        value="(error box)"
        break
      fi
      value="$(read_field "${result_field[@]}")"
      [ -n "$value" ] && break
    done
    [ "$value" = "$1" ] && break
    sleep 0.2
  done
  printf '%s' "$value"
}

# --- one program run for the conversions, the boxes and the separator ---
start_program_or_fail
echo "ok   the window appears"

# 1. Celsius - Fahrenheit, both ways.
choose_item 2
type_into "${source_field[@]}" 100
click "${rechne[@]}"
expect "100 Celsius converts to 212 Fahrenheit" "$(read_field "${result_field[@]}")" 212
type_into "${source_field[@]}" ""
click "${rechne_back[@]}"
expect "212 Fahrenheit converts back to 100 Celsius" "$(read_field "${source_field[@]}")" 100

# 2. A text that is no number: the error box, then the Info box by its
# access key; afterwards the keyboard is back in the left field.
type_into "${source_field[@]}" abc
click "${rechne[@]}"
if close_box_with Fehler Return; then
  echo "ok   'abc' brings up the box 'Fehler', which Return closes"
else
  fail "'abc' should bring up the box 'Fehler', active, closed by Return"
fi
xdotool key alt+i
if close_box_with Information Escape; then
  echo "ok   Alt+I brings up the box 'Information', which Escape closes"
else
  fail "Alt+I should bring up the box 'Information', active, closed by Escape"
fi
# No click here: the keys must reach the left field because it got the
# focus back.
xdotool key ctrl+a BackSpace
xdotool type --delay 20 42
expect "typing after the boxes goes into the left field" "$(read_field "${source_field[@]}")" 42
expect "the right field is empty after the error" "$(read_field "${result_field[@]}")" ""

# 3. The separator follows the desktop's formats setting while running;
# the text typed before the change is read as it stands, never rewritten.
choose_item 4
type_into "${source_field[@]}" 1.5
click "${rechne[@]}"
expect "at first 1.5 SFr converts with a full stop" \
  "$(read_field "${result_field[@]}")" 0.968616815187912
type_into "${source_field[@]}" 1,5
gsettings set org.gnome.system.locale region de_DE.UTF-8
expect "with the formats set to de_DE, 1,5 SFr converts with a comma" \
  "$(convert_until 0,968616815187912)" 0,968616815187912
expect "the text typed before the change stays as typed" \
  "$(read_field "${source_field[@]}")" 1,5
type_into "${source_field[@]}" 1.5
gsettings set org.gnome.system.locale region en_US.UTF-8
expect "with the formats set back to en_US, 1.5 SFr converts with a full stop" \
  "$(convert_until 0.968616815187912)" 0.968616815187912

# 4. Minimised and restored, the window gives the focus back to the field
# that had it.
type_into "${source_field[@]}" ""
xdotool windowminimize "$window"
if wait_until 50 is_hidden "$window"; then
  xdotool windowactivate --sync "$window" 2>/dev/null
  wait_until 50 is_active "$window" || true
  xdotool type --delay 20 77
  expect "after minimise and restore, typing goes into the left field" \
    "$(read_field "${source_field[@]}")" 77
else
  fail "the window did not minimise"
fi

# 5. A click beside the controls that take the focus leaves it where it
# was: typing goes on in the field that had it. (On the group as a whole, a
# digit would be lost and an S would end the program.) The point clicked is
# DX, DY from the top-left corner of a control or radio item's cell.
#   what is clicked                     | from         | dx  | dy  | field with the focus
clicks_beside=$(cat <<'EOF'
the radio group's left frame            | RGChoice     | 2   | 80  | source
the radio group's top frame             | RGChoice     | 152 | 5   | source
the strip above the first item          | RadioItem0   | 87  | -5  | result
the strip below the last items          | RadioItem7   | 87  | 41  | source
the heading "Einheiten"                 | LEinheiten   | 16  | 6   | result
the unit label beside the left field    | LA           | 4   | 7   | source
the separator line                      | Bevel1       | 100 | 0   | result
the window's background                 | ESource      | -20 | -38 | source
the right arrow                         | BtRechne     | 14  | 13  | source
the left arrow                          | BtRechneBack | 14  | 13  | result
EOF
)
while IFS='|' read -r what from dx dy field; do
  what="$(echo $what)" from="$(echo $from)" dx="$(echo $dx)" dy="$(echo $dy)" field="$(echo $field)"
  point_in "$from" "$dx" "$dy" point
  if [ "$field" = source ]; then at=("${source_field[@]}"); else at=("${result_field[@]}"); fi
  type_into "${at[@]}" 1
  click "${point[@]}"
  xdotool type 2
  expect "after a click on $what, typing goes on in the $field field" "$(read_field "${at[@]}")" 12
done <<<"$clicks_beside"

# 6. Pressing a button runs its handler within the key event, not later:
# keys and clicks sent at once behind it (no delay between them, so that
# they reach the main window before any box can be mapped) find the box
# open and are refused.
# A second box of a deferred press would come a fraction of a second later;
# none may come for a whole second.
no_second_box() {  # no_second_box TITLE: fails as soon as a second one shows
  for _ in $(seq 1 10); do
    [ "$(count_visible_windows "$1")" -le 1 ] || return 1
    sleep 0.1
  done
}
keys_at_once() {  # keys_at_once DESCRIPTION BOX OTHER XDOTOOL-ARGS...: one box BOX, no box OTHER
  local description="$1" box="$2" other="$3"
  shift 3
  xdotool "$@"
  if ! wait_until 50 has_visible_window "$box"; then
    fail "$description: no box '$box' came"
    return
  fi
  local seen=ok
  no_second_box "$box" || seen="a second box '$box'"
  [ "$(count_visible_windows "$other")" -eq 0 ] || seen="a box '$other' as well"
  expect "$description open one box '$box' only" "$seen" ok
  while has_visible_window "$box" || has_visible_window "$other"; do
    close_box_with "$box" Escape || close_box_with "$other" Escape || break
  done
  wait_until 50 is_active "$window" || true
}
type_into "${source_field[@]}" ""
xdotool key Tab Tab  # from the left field over the right one to Info
keys_at_once "I then Return on the focused Info button" Information Fehler key --delay 0 i Return
keys_at_once "Alt+I then a click on the right arrow with the left field empty" Information Fehler \
  key --delay 0 alt+i mousemove $((origin_x + rechne[0])) $((origin_y + rechne[1])) click 1

# 7. Arrow keys with Shift or Ctrl held step through the pairs in their
# order as without, never to the neighbour on the screen; which pair was
# reached shows in what 100 converts to.
#   start item | keys                    | 100 converts to
arrows_with_modifiers=$(cat <<'EOF'
0 | shift+Right shift+Right | 212
1 | ctrl+Right              | 212
4 | shift+Left              | 373.16
4 | ctrl+Up                 | 373.16
EOF
)
while IFS='|' read -r start keys wanted; do
  start="$(echo $start)" keys="$(echo $keys)" wanted="$(echo $wanted)"
  choose_item "$start"
  xdotool key $keys
  type_into "${source_field[@]}" 100
  click "${rechne[@]}"
  expect "$keys from item $start: 100 converts to $wanted" "$(read_field "${result_field[@]}")" "$wanted"
done <<<"$arrows_with_modifiers"

# Alt+S ends this run too, after all the use above.
xdotool key alt+s
await_program_end 100
expect "Alt+S after all this ends the program with status 0" "$end_status" 0

# 5. Every way of closing ends the process with status 0.
close_route() {  # close_route DESCRIPTION ACTION...
  local description="$1"
  shift
  if ! start_program; then
    fail "$description: $start_failure"
    return
  fi
  "$@"
  await_program_end 100
  expect "$description ends the program with status 0" "$end_status" 0
}
close_route "Alt+S" xdotool key alt+s
close_route "Alt+F4 (the window manager's close)" xdotool key alt+F4
close_route "a click on Schließen" click "${close_button[@]}"
close_route "SIGTERM" eval 'kill -TERM $program_pid'

finish_checks
