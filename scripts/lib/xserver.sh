# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server with a window manager, for screenshots and tests:
# start_x_server sets DISPLAY and arranges for both to stop when the
# calling shell exits.

start_x_server() {
  # The server takes a free display itself and names it once it accepts
  # connections: servers started at the same moment (tests run in
  # parallel) never end up sharing one. Without -noreset it would reset
  # when xdpyinfo, its only client, leaves, and refuse the window manager
  # connecting in that moment.
  local display_file waited
  display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  UMR_XVFB_PID=$!
  for waited in $(seq 1 100); do
    grep -q '^[0-9][0-9]*$' "$display_file" && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
  for waited in $(seq 1 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  openbox --sm-disable >/dev/null 2>&1 &
  UMR_WM_PID=$!
  for waited in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  trap 'kill $UMR_WM_PID $UMR_XVFB_PID 2>/dev/null || true' EXIT
}
