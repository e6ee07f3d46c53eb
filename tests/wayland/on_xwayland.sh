#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# In a Wayland session with XWayland (a private headless weston with
# --xwayland), started as a desktop starts it, with both WAYLAND_DISPLAY
# and DISPLAY set: the program is an X11 client of XWayland, converts both
# ways there, shows both boxes, each transient for its window, and ends
# with 0 when "Schließen" is pressed. It is driven over
# AT-SPI: the headless compositor has no input devices, and XWayland has
# crashed on xdotool's XTEST input there.
# Usage: on_xwayland.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
require_tools weston weston-screenshooter Xwayland xdotool xprop compare convert identify dbus-run-session
source "$tests/lib/accessibility_bus.sh"
require_accessibility_tools
# A private session: its own runtime folder (weston's socket), D-Bus and
# accessibility bus.
run_in_private_session "$@"
scratch="$HOME"
source "$here/weston.sh"
unset QT_QPA_PLATFORM

open_accessibility_bus

program_window() {  # the program's visible X11 window, found by its process
  xdotool search --all --pid "$program_pid" --onlyvisible --name '^Umrechnungsprogramm$' 2>/dev/null |
    head -n 1
}
has_program_window() { [ -n "$(program_window)" ]; }

open_weston --xwayland
echo "ok   weston with XWayland on $WAYLAND_DISPLAY and $DISPLAY"

"$program" 2>"$scratch/program.err" &
program_pid=$!
if ! wait_until 200 has_program_window; then
  if kill -0 "$program_pid" 2>/dev/null; then
    fail_with_weston_log "the program has no window on XWayland ($DISPLAY) within 20 s"
  else
    fail_with_weston_log "the program ended without a window"
  fi
  echo "     its standard error: $(tr '\n' ' ' <"$scratch/program.err")"
  exit 1
fi
window="$(program_window)"
echo "ok   the program is an X11 client of XWayland: window $window"

shots="$scratch/shots"
if shown="$(window_on_screen "$program_pid" "$shots")"; then
  echo "ok   the window is on the screen: $shown pixels differ from the empty desktop"
else
  fail_with_weston_log "the window should cover a 458 x 414 client area, $shown pixels differ"
fi
"$python" "$here/drive_over_atspi.py" --pid "$program_pid" --close \
  --shot "$here/screen_change.sh $shots" \
  --box-check "$here/x11_transient_for.sh $program_pid $window" || failures=$((failures + 1))

await_program_end 100
expect "the program has ended with status 0" "$end_status" 0
expect "nothing on standard error" "$(program_said "$scratch/program.err")" ""

finish_case
