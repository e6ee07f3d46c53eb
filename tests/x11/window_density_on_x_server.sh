#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on X screens of 96, 120, 144 and 192 dpi (Xft.dpi, and the
# Qt variables a user sets for the same), each on a fresh X server with
# openbox: the frame's top-left corner stays where the window's layout puts
# it, the client area is the layout's size times the window font's line
# height over 13, the whole frame fits where the screen has room for it
# (144 dpi on a 1366 x 768 screen), and AT-SPI reports the window, its
# buttons, the information box and its OK button exactly where the X server
# has them and the screen shows them (density_extents_test.py).
# Usage: window_density_on_x_server.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
require_tools dbus-run-session import
source "$tests/lib/accessibility_bus.sh"
require_accessibility_tools
run_in_private_session "$@"
open_accessibility_bus
at_exit stop_x_server
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_FONT_DPI QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

# The window font's line height at each density: the classic strikes give
# 13 px at 96 dpi and 16 px at 120 dpi; at 144 and 192 dpi the scalable
# fallback's (DejaVu Sans) 17 and 22 px characters are 20 and 25 px lines.
cases=(
  # density set by              screen         line height
  "Xft.dpi=96                   1024x768x24    13"
  "Xft.dpi=120                  1024x768x24    16"
  "Xft.dpi=144                  1366x768x24    20"
  "Xft.dpi=192                  1920x1200x24   25"
  "QT_FONT_DPI=144              1366x768x24    20"
  "QT_SCALE_FACTOR=1.5          1366x768x24    20"
)

scaled() { echo $(((2 * $1 * $2 + 13) / 26)); }  # scaled VALUE LINE_HEIGHT, halves up

run_case() {  # run_case SETTING SCREEN LINE_HEIGHT
  local setting="$1" screen="$2" line="$3" environment=()
  echo "-- $setting on a ${screen%x*} screen"
  if ! UMR_X_SCREEN="$screen" start_x_server; then
    fail "$setting: the X server with openbox starts: $x_failure"
    return
  fi
  case "$setting" in
    Xft.dpi=*) xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	${setting#*=}"$'\n' ;;
    *) environment=("$setting") ;;
  esac
  if ! start_program "${environment[@]}"; then
    fail "$setting: the window appears: $start_failure"
    stop_x_server
    return
  fi
  sleep 0.3  # the window manager settles its place

  local frame frame_x frame_y frame_w frame_h client_x client_y client_w client_h
  frame=$(frame_of "$window")
  read -r frame_x frame_y frame_w frame_h <<<"$(geometry "$frame")"
  read -r client_x client_y client_w client_h <<<"$(geometry "$window")"
  expect "$setting: frame top-left corner, not scaled" "$frame_x,$frame_y" "$window_left,$window_top"
  expect "$setting: client size, ${client_width} x $client_height times $line/13" \
    "${client_w}x$client_h" "$(scaled "$client_width" "$line")x$(scaled "$client_height" "$line")"
  local screen_w=${screen%%x*} screen_h=${screen#*x}
  screen_h=${screen_h%x*}
  expect "$setting: the whole frame lies on the ${screen_w}x$screen_h screen" \
    "$((frame_x + frame_w <= screen_w && frame_y + frame_h <= screen_h))" 1

  "$python" "$here/density_extents_test.py" --pid "$program_pid" \
    --client "$client_x,$client_y,$client_w,$client_h" --line-height "$line" ||
    fail "$setting: what AT-SPI reports matches the X server and the screen"
  kill_program
  stop_x_server
}

for row in "${cases[@]}"; do
  # shellcheck disable=SC2086
  run_case $row
done
finish_checks
