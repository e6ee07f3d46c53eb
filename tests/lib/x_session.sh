# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after display_test.sh by the scripts that drive the program on a
# private X server with a window manager: starting both, starting the
# program and waiting for its window, and what xdotool, xprop and xwininfo
# tell of windows. Clicks are in client coordinates of the main window,
# at the places the window's layout gives (window_layout.sh).

source "$tests/../scripts/lib/xserver.sh"
source "$tests/lib/window_layout.sh"
require_tools Xvfb openbox xdotool xwininfo xprop

open_x_session() {  # a private X server with openbox, stopped at the end
  at_exit stop_x_server
  start_x_server ||
    { echo "FAIL the private X server with its window manager did not start: $x_failure"; exit 1; }
}

visible_windows() {  # visible_windows TITLE: the ids of the visible windows titled exactly TITLE
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    is_frame_window "$id" || echo "$id"
  done
}
# mutter 44 and later draw their X11 frames in a client of their own
# (mutter-x11-frames): its frame windows carry the framed window's title and
# name that window in _MUTTER_FRAME_FOR. They are not the program's windows.
is_frame_window() { xprop -id "$1" _MUTTER_FRAME_FOR 2>/dev/null | grep -q 'window id'; }
visible_window() { visible_windows "$1" | head -n 1; }
has_visible_window() { [ -n "$(visible_window "$1")" ]; }
has_no_visible_window() { [ -z "$(visible_window "$1")" ]; }
count_visible_windows() { visible_windows "$1" | wc -l; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
is_framed() { grep -q '=' <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)"; }
is_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }  # destroyed or unmapped

# start_program [VARIABLE=VALUE...]: starts the program (in that
# environment) and waits until its window is shown, framed and active;
# sets program_pid, window, origin_x and origin_y, or start_failure.
start_program() {
  env "$@" "$program" &
  program_pid=$!
  window=""
  local bound started=$SECONDS
  bound="$(window_wait_bound)"
  if ! wait_until "$((bound * 10))" has_visible_window Umrechnungsprogramm; then
    if kill -0 "$program_pid" 2>/dev/null; then
      start_failure="no visible window titled Umrechnungsprogramm within $bound s"
      start_failure+=" ($(process_state "$program_pid"))"
    else
      start_failure="the program ended without a window"
    fi
    return 1
  fi
  [ $((SECONDS - started)) -lt 5 ] ||
    echo "note: the window took $((SECONDS - started)) s to show (a loaded machine?)"
  window="$(visible_window Umrechnungsprogramm)"
  start_failure="the window manager did not frame the window"
  wait_until 50 is_framed "$window" || return 1
  if ! wait_until 50 is_active "$window"; then
    start_failure="the window did not become active (active: $(xdotool getactivewindow 2>&1))"
    return 1
  fi
  read_origin
}

# How long to wait for the window: what the test's time-out (UMR_TEST_TIMEOUT,
# from its registration) leaves after 15 s for the rest, at least 20 s.
window_wait_bound() {
  local left=$(( ${UMR_TEST_TIMEOUT:-60} - SECONDS - 15 ))
  echo $(( left > 20 ? left : 20 ))
}
process_state() {  # process_state PID: what a running program is doing, for a report
  local state wchan
  state="$(sed -n 's/^State:[[:space:]]*//p' /proc/"$1"/status 2>/dev/null)"
  wchan="$(cat /proc/"$1"/wchan 2>/dev/null || true)"
  echo "it is running: ${state:-unknown}${wchan:+, waiting in $wchan}"
}

start_program_or_fail() {  # start_program_or_fail [VARIABLE=VALUE...]: ends the script when it fails
  start_program "$@" || { echo "FAIL the window appears: $start_failure"; exit 1; }
}

# set_selection SELECTION TEXT: puts TEXT (its exact bytes) on the X
# selection SELECTION (clipboard or primary) and returns once the selection
# gives it back. xclip serves the selection from a process of its own that
# takes ownership a moment after xclip returns: a paste right after it could
# still get the selection's previous owner's text.
set_selection() {
  printf '%s' "$2" | xclip -selection "$1" -i >/dev/null 2>&1
  wait_until 50 selection_is "$1" "$2" ||
    { echo "FAIL the $1 selection does not give back what was put on it"; exit 1; }
}
selection_is() {  # selection_is SELECTION TEXT
  local held
  held="$(xclip -o -selection "$1" 2>/dev/null; printf x)"
  [ "${held%x}" = "$2" ]
}

# What the clipboard holds when a copy did not happen: a copy of an empty
# selection leaves the clipboard as it was.
sentinel='<nothing was copied>'

# Reads a field as a user would: click into it, select all, copy. The copy
# reaches the clipboard a moment later, so the clipboard is polled; an
# empty field copies nothing and reads as "" once the polling gives up.
read_field() {  # read_field X Y: the text of the field at client coordinates X, Y
  set_selection clipboard "$sentinel"
  click "$1" "$2"
  xdotool key ctrl+a ctrl+c
  local value
  for _ in $(seq 1 20); do
    value="$(xclip -o -selection clipboard 2>/dev/null || true)"
    if [ "$value" != "$sentinel" ]; then
      printf '%s' "$value"
      return
    fi
    sleep 0.1
  done
}

# mutter_runs_on_x11: whether the installed mutter can be the window manager
# of an X server (--x11). GNOME 49's mutter dropped that: it is a Wayland
# compositor only, with Xwayland for X clients.
mutter_runs_on_x11() { mutter --help 2>&1 | grep -q -- '--x11'; }
mutter_without_x11() { echo "$(mutter --version 2>/dev/null | head -n 1) runs no X11 window manager"; }

window_manager() {  # the name the running window manager gives itself
  local id
  id="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '{print $5}')"
  [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"$/\1/p'
}

geometry() {  # geometry WINDOW: "X Y WIDTH HEIGHT" of its top-left corner on the screen and its size
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                           /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
read_origin() {  # the client area's top-left corner on the screen
  local place
  place="$(geometry "$window")" || return
  read -r origin_x origin_y _ <<<"$place"
}

# The controls' centres in the main window's client coordinates at 96 dpi.
centre_of ESource source_field
centre_of EResult result_field
centre_of BtRechne rechne
centre_of BtRechneBack rechne_back
centre_of BtClose close_button

frame_of() {  # frame_of WINDOW: the window manager's frame around a client window
  xwininfo -id "$1" -children | awk '/Parent window id/ {print $4}'
}

click() {  # click X Y: a left click at client coordinates of the main window
  xdotool mousemove $((origin_x + $1)) $((origin_y + $2)) click 1
}

# The radio items, numbered in their order from 0: the centre of item N's
# cell, and a click there. (An item the layout lacks leaves click no
# number, which ends the script.)
item_x() { local centre; centre_of "RadioItem$1" centre; echo "${centre[0]}"; }
item_y() { local centre; centre_of "RadioItem$1" centre; echo "${centre[1]}"; }
choose_item() { click "$(item_x "$1")" "$(item_y "$1")"; }  # choose_item N
