#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The message boxes of the real program on an X server with a window
# manager: the error box after a failed conversion, centred on the screen,
# left out of the taskbar, transient for the main window, closed by Return
# and by Escape; the information box by Alt+I; afterwards the main window
# takes input again, and Alt+S ends the program with exit status 0.
# Usage: message_box_on_x_server.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
# A session bus of the test's own: without one, D-Bus would start a bus
# for the X display (dbus-launch --autolaunch) on the program's first call.
require_tools dbus-run-session
run_in_private_session "$@"
open_x_session
expect_near() {  # expect_near DESCRIPTION ACTUAL WANTED: within one pixel
  local difference=$(($2 - $3))
  if [ "${difference#-}" -le 1 ]; then
    echo "ok   $1: $2 (want $3)"
  else
    fail "$1: got $2, want $3 (+-1)"
  fi
}
give_up() {  # also from within $(...): the message goes to stderr
  echo "FAIL $1" >&2
  exit 1
}
await() {  # await DESCRIPTION COMMAND...: gives up when COMMAND fails for 10 s
  local description="$1"
  shift
  wait_until 100 "$@" || give_up "$description"
}

start_program_or_fail

open_box() {  # open_box TITLE: waits for the box, framed and focused; prints its id
  await "no box titled '$1' appeared" has_visible_window "$1"
  local box
  box=$(visible_window "$1")
  await "the box '$1' was not framed" is_framed "$box"
  await "the box '$1' did not get the focus" is_active "$box"
  echo "$box"
}
close_box() {  # close_box WINDOW KEY: KEY closes the box, the main window is active again
  xdotool key "$2"
  await "$2 did not close the box" is_gone "$1"
  await "the main window did not get the focus back after $2" is_active "$window"
}
click_rechne() { click "${rechne[@]}"; }
click_source() { click "${source_field[@]}"; }

# An empty field cannot be converted: the error box.
click_rechne
box=$(open_box Fehler)
expect "title" "$(xdotool getwindowname "$box")" "Fehler"
frame=$(frame_of "$box")
frame_info=$(xwininfo -id "$frame")
border=$(echo "$frame_info" | awk '/Border width:/ {print $3}')
frame_x=$(echo "$frame_info" | awk '/Absolute upper-left X/ {print $4}')
frame_y=$(echo "$frame_info" | awk '/Absolute upper-left Y/ {print $4}')
frame_w=$(($(echo "$frame_info" | awk '/Width:/ {print $2}') + 2 * border))
frame_h=$(($(echo "$frame_info" | awk '/Height:/ {print $2}') + 2 * border))
expect_near "left edge of ${frame_w}x$frame_h" "$((frame_x - border))" "$(((1024 - frame_w) / 2))"
expect_near "top edge of ${frame_w}x$frame_h" "$((frame_y - border))" "$(((768 - frame_h) / 2))"
has_state() { xprop -id "$box" _NET_WM_STATE | grep -q "$1" && echo yes || echo no; }
expect "no taskbar entry" "$(has_state _NET_WM_STATE_SKIP_TASKBAR)" yes
expect "modal" "$(has_state _NET_WM_STATE_MODAL)" yes
transient_for=$(xprop -id "$box" WM_TRANSIENT_FOR | awk '/window id/ {print $NF}')
expect "transient for the main window" "$((transient_for))" "$((window))"
close_box "$box" Return
echo "ok   Return closed it"

click_rechne
close_box "$(open_box Fehler)" Escape
echo "ok   Escape closed it"

xdotool key alt+i
box=$(open_box Information)
expect "information title" "$(xdotool getwindowname "$box")" "Information"
close_box "$box" Return
echo "ok   Return closed the information box"

# The main window takes input again: "1" typed into ESource converts without
# an error box. Events arrive in order, so Alt+I after the click shows the
# information box only if the click opened no error box first (a modal one
# would also take the Alt+I).
click_source
xdotool type 1
click_rechne
xdotool key alt+i
box=$(open_box Information)
expect "no error box for 1" "$(count_visible_windows Fehler)" 0
close_box "$box" Return
echo "ok   the main window took the typing and the click"

xdotool key alt+s
await_program_end 100
expect "exit status after Alt+S" "$end_status" 0

finish_checks
