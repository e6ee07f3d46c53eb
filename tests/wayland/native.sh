#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On Wayland alone (a private headless weston without XWayland) the program
# runs as a Wayland client: it loads Qt's Wayland plugin, its window shows
# on the compositor's screen, it converts both ways and opens and closes
# both boxes, each made transient for the main window (driven over AT-SPI,
# since nothing outside a Wayland client can type into it), ends with 0 on
# SIGTERM, and says nothing on standard error. Started with a DISPLAY whose
# X server is gone, it still comes up on Wayland.
# Usage: native.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
require_tools weston weston-screenshooter compare convert identify dbus-run-session dbus-send
require_qt_wayland_plugin
source "$tests/lib/accessibility_bus.sh"
require_accessibility_tools
# A private session: its own runtime folder (weston's socket), D-Bus and
# accessibility bus.
run_in_private_session "$@"
scratch="$HOME"
source "$here/weston.sh"
unset QT_QPA_PLATFORM DISPLAY
open_accessibility_bus
open_weston
echo "ok   weston without XWayland on $WAYLAND_DISPLAY"

shots="$scratch/shots"
screen_change() { "$here/screen_change.sh" "$shots" "$@"; }
# The shell paints the desktop a moment after the socket appears.
empty="no picture"
for _ in $(seq 1 20); do
  empty="$(screen_change "$UMR_DESKTOP_COLOUR" || echo "no picture")"
  [ "$empty" = 0 ] && break
  sleep 0.5
done
expect "the empty desktop differs from its colour in no pixel" "$empty" 0

# The client's protocol log shows what it asks of the compositor; it goes
# to standard error with whatever else the program says there.
WAYLAND_DEBUG=client "$program" 2>"$scratch/program.err" &
program_pid=$!

if shown="$(window_on_screen "$program_pid" "$shots")"; then
  echo "ok   the window is on the screen: $shown pixels differ from the empty desktop"
else
  fail_with_weston_log "the window should cover a 458 x 414 client area, $shown pixels differ"
fi

plugins="$(grep -o 'platforms/libq[a-z-]*\.so' "/proc/$program_pid/maps" 2>/dev/null | sort -u | tr '\n' ' ')"
expect "the program runs on Qt's Wayland plugin" \
  "$(grep -c 'libqwayland' <<<"$plugins" || true),$(grep -c 'libqxcb' <<<"$plugins" || true)" "1,0"

"$python" "$here/drive_over_atspi.py" --pid "$program_pid" \
  --shot "$here/screen_change.sh $shots" || failures=$((failures + 1))

kill -TERM "$program_pid"
await_program_end 100
expect "SIGTERM ends the program" "$end_status" 0

# Each box is an xdg toplevel of its own whose parent is the main window,
# the first toplevel the program made: the compositor keeps it with that.
# The protocol log names an object xdg_toplevel@N (libwayland up to 1.22)
# or xdg_toplevel#N (1.23 on).
main_toplevel="$(sed -n 's/.*get_toplevel(new id \(xdg_toplevel[@#][0-9]*\)).*/\1/p' \
  "$scratch/program.err" | head -n 1)"
parents="$(grep -c "xdg_toplevel[@#][0-9]*\.set_parent(${main_toplevel:-none})" "$scratch/program.err" || true)"
expect "both boxes were made transient for the main window (${main_toplevel:-none})" "$parents" 2
# Apart from the protocol log, nothing goes to standard error.
said="$(program_said "$scratch/program.err" | grep -v '^\[[0-9:. ]*\] ' || true)"
expect "nothing on standard error mentions X11" \
  "$(grep -ciE 'x11|xcb|xlib|x server|DISPLAY' <<<"$said" || true)" 0
expect "nothing else on standard error either" "$said" ""

# A DISPLAY left over from elsewhere, naming an X server that is gone:
# the program falls back to Wayland, as Qt alone would have done.
dead=90
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
DISPLAY=":$dead" "$program" 2>"$scratch/dead-display.err" &
program_pid=$!
if shown="$(window_on_screen "$program_pid" "$shots")"; then
  echo "ok   with DISPLAY=:$dead naming no X server, the window is on the screen: $shown pixels differ"
else
  fail_with_weston_log "with DISPLAY=:$dead naming no X server, the window should be on the screen,\
 $shown pixels differ; standard error: $(tr '\n' ' ' <"$scratch/dead-display.err")"
fi
kill -TERM "$program_pid" 2>/dev/null || true
await_program_end 100
expect "... and SIGTERM ends it with status 0" "$end_status" 0

finish_case
