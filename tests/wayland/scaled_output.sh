#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On Wayland the compositor owns the scale: on a weston output of scale 2
# the window is the size it has on an X screen of 192 dpi (881 x 796, the
# layout times 25/13), to within one logical pixel, and sharp: drawn at the
# output's own resolution, not a picture of half the size doubled. The frame
# Qt draws around it is measured at scale 1 and taken off twice over.
# Usage: scaled_output.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
require_tools weston weston-screenshooter compare convert identify dbus-run-session
require_qt_wayland_plugin
run_in_private_session "$@"
scratch="$HOME"
source "$here/weston.sh"
unset QT_QPA_PLATFORM DISPLAY QT_SCALE_FACTOR QT_FONT_DPI QT_SCREEN_SCALE_FACTORS

shots="$scratch/shots"
window_box=""
# show_at SCALE: the program on a fresh weston of that output scale; sets
# window_box to "WIDTH HEIGHT X Y" of what differs from the empty desktop
# (the window with Qt's frame) and keeps that screenshot as $shots/window.png.
show_at() {
  window_box=""
  if ! start_weston "--scale=$1"; then
    fail "weston with output scale $1 starts: $weston_failure"
    return 1
  fi
  # The shell paints the desktop a moment after the socket appears.
  local empty
  for _ in $(seq 1 20); do
    empty="$("$here/screen_change.sh" "$shots" "$UMR_DESKTOP_COLOUR" || echo "no picture")"
    [ "$empty" = 0 ] && break
    sleep 0.5
  done
  expect "at scale $1 the empty desktop differs from its colour in no pixel" "$empty" 0
  "$program" 2>"$scratch/program.err" &
  program_pid=$!
  local shown
  if ! shown="$(window_on_screen "$program_pid" "$shots")"; then
    fail_with_weston_log "at scale $1 the window should be on the screen, $shown pixels differ"
  else
    cp "$shots/previous.png" "$shots/window.png"
    window_box="$(convert "$shots/window.png" -fill black -opaque "$UMR_DESKTOP_COLOUR" -trim \
      -format '%w %h %X %Y' info:)"
  fi
  kill_program
  weston_alive || fail "weston with output scale $1 lived through the case"
  stop_weston
  [ -n "$window_box" ]
}

show_at 1 || finish_checks
read -r width_1 height_1 _ _ <<<"$window_box"
frame_w=$((width_1 - 458)) frame_h=$((height_1 - 414))
echo "ok   at scale 1 the window with its frame is ${width_1}x$height_1: a frame of ${frame_w}x$frame_h"

show_at 2 || finish_checks
read -r width_2 height_2 x_2 y_2 <<<"$window_box"
client_w=$((width_2 - 2 * frame_w)) client_h=$((height_2 - 2 * frame_h))
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
expect "at scale 2 the client area is 881 x 796 device pixels, as on X11 at 192 dpi, to within 2" \
  "$(near "$client_w" 881 && near "$client_h" 796 && echo yes || echo "no: ${client_w}x$client_h")" yes

# A window drawn at half the resolution and doubled is made of 2 x 2 blocks:
# sampled down and up again it stays the same, in one of the four ways of
# laying the blocks over it. Sharp text and lines do not.
blocky=""
for offset in 0+0 1+0 0+1 1+1; do
  convert "$shots/window.png" -crop "$((width_2 - 2))x$((height_2 - 2))+$((x_2 + ${offset%+*}))+$((y_2 + ${offset#*+}))" \
    +repage "$shots/client.png"
  convert "$shots/client.png" -sample 50% -sample 200% "$shots/doubled.png"
  off="$(pixels_differing "$shots/client.png" "$shots/doubled.png")"
  [ -z "$blocky" ] || [ "$off" -lt "$blocky" ] && blocky="$off"
done
expect "at scale 2 the window is drawn at the output's resolution (pixels off 2 x 2 blocks > 1000)" \
  "$([ "$blocky" -gt 1000 ] && echo yes || echo "no: $blocky")" yes

finish_checks
