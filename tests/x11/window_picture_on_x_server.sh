#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole window as a picture, pixel for pixel against the reference
# pictures in tests/x11/reference/: the client area and the frame apart, at
# 96 and 192 dpi (Xft.dpi), right after the start and after a conversion
# (1 m) followed by one that fails ("x") and whose error box was closed with
# Return. The window's fonts are its own bitmap strikes at 96 dpi and an
# unhinted scalable font at 192 dpi, which Debian 12, 13 and unstable draw
# alike, so no pixel may differ. The focused field's caret blinks (half a
# second on, half off): a picture is taken again, up to twelve times, until
# it matches (one phase of the blink is the reference's). The pauses between
# tries are random, because a fixed pause plus the time a try takes can add
# up to the blink's period and meet the same phase every time.
# On a mismatch the picture and a difference picture are kept in
# UMR_PICTURE_FAILURES (default: window-picture-failures in the folder the
# test runs in, in the build tree), and the log gets a map of where the
# pixels differ, for a CI that keeps only the log. With UMR_MAKE_REFERENCES=1
# the pictures are written to tests/x11/reference/ instead (scripts/screenshot
# does that), for a maintainer to check by eye and commit.
# Usage: window_picture_on_x_server.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
source "$tests/lib/pixels.sh"
require_tools dbus-run-session import convert
run_in_private_session "$@"
at_exit stop_x_server
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_FONT_DPI QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

references="$tests/x11/reference"
kept="${UMR_PICTURE_FAILURES:-$PWD/window-picture-failures}"
work="$(mktemp -d)"
at_exit "rm -rf '$work'"

# Layout coordinates at DPI: the window scales by its font's line height
# over 13 (13 px at 96 dpi, 25 px at 192 dpi), halves rounded up.
line_height_at() { case "$1" in 96) echo 13 ;; 192) echo 25 ;; esac; }
scaled() { echo $(((2 * $1 * $2 + 13) / 26)); }

# picture NAME WINDOW: compares WINDOW's picture with the reference NAME (or
# writes it).
picture() {
  local name="$1" id="$2" reference="$references/$1.png" try differing=""
  if [ "${UMR_MAKE_REFERENCES:-0}" = 1 ]; then
    import -window "$id" "$reference"
    echo "made $reference"
    return
  fi
  if [ ! -f "$reference" ]; then
    fail "$name: no reference picture $reference"
    return
  fi
  for try in $(seq 1 12); do
    import -window "$id" "$work/$name.png"
    differing="$(pixels_differing "$work/$name.png" "$reference")" || break
    [ "$differing" = 0 ] && break
    sleep "0.$((RANDOM % 900 + 100))"
  done
  if [ "$differing" = 0 ]; then
    echo "ok   $name: the same pixels as the reference"
    return
  fi
  mkdir -p "$kept"
  cp "$work/$name.png" "$kept/$name.png"
  compare "$work/$name.png" "$reference" "$kept/$name-difference.png" 2>/dev/null || true
  fail "$name: $differing pixels differ from the reference (the picture and a difference picture are kept in $kept)"
  difference_map "$work/$name.png" "$reference" || true
}

click_at() {  # click_at X Y: a left click at layout coordinates, scaled to $line
  xdotool mousemove --window "$window" "$(scaled "$1" "$line")" "$(scaled "$2" "$line")" click 1
}

run_case() {  # run_case DPI SCREEN
  local dpi="$1" line
  line=$(line_height_at "$dpi")
  echo "-- $dpi dpi"
  if ! UMR_X_SCREEN="$2" start_x_server; then
    fail "$dpi dpi: the X server with openbox starts: $x_failure"
    return
  fi
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"$'\n'
  if ! start_program; then
    fail "$dpi dpi: the window appears: $start_failure"
    stop_x_server
    return
  fi
  xdotool mousemove 0 0  # no control under the pointer
  sleep 0.5  # the window manager settles its place, the window paints
  picture "window-$dpi-start-client" "$window"
  picture "window-$dpi-start-frame" "$(frame_of "$window")"

  # 1 m converted, then "x": the error box, closed with Return.
  click_at "${source_field[@]}"
  xdotool type --delay 50 1
  click_at "${rechne[@]}"
  sleep 0.3
  click_at "${source_field[@]}"
  xdotool key ctrl+a
  xdotool type --delay 50 x
  click_at "${rechne[@]}"
  if ! wait_until 100 has_visible_window Fehler; then
    fail "$dpi dpi: the error box appears"
  else
    local box
    box=$(visible_window Fehler)
    wait_until 100 is_active "$box" || true
    xdotool key Return
    wait_until 100 is_gone "$box" || fail "$dpi dpi: Return closes the error box"
    wait_until 100 is_active "$window" || fail "$dpi dpi: the window is active again"
    xdotool mousemove 0 0
    sleep 0.5
    picture "window-$dpi-after-error-client" "$window"
    picture "window-$dpi-after-error-frame" "$(frame_of "$window")"
  fi
  kill_program
  stop_x_server
}

run_case 96 1024x768x24
run_case 192 1920x1200x24
finish_checks
