# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server with a window manager, for screenshots, benchmarks and
# tests: start_x_server sets DISPLAY, UMR_XVFB_PID and UMR_WM_PID;
# stop_x_server ends both. The caller decides when (an EXIT trap, say).
# The screen is 1024 x 768 unless UMR_X_SCREEN names another
# (WIDTHxHEIGHTxDEPTH).

# start_x_server: fails, with the reason in x_failure, when no server with
# openbox managing it came up in two tries.
start_x_server() {
  if ! umr_start_x_server_once; then
    echo "note: the first X server start failed: $x_failure" >&2
    stop_x_server
    umr_start_x_server_once || { stop_x_server; return 1; }
  fi
}

stop_x_server() {
  kill ${UMR_WM_PID:-} ${UMR_XVFB_PID:-} 2>/dev/null || true
  UMR_WM_PID="" UMR_XVFB_PID=""
  if [ -n "${UMR_X_LOGS:-}" ]; then rm -rf "$UMR_X_LOGS"; fi
  UMR_X_LOGS=""
}

umr_start_x_server_once() {
  # The server takes a free display itself and names it once it accepts
  # connections: servers started at the same moment (tests run in
  # parallel) never end up sharing one. Without -noreset it would reset
  # whenever its last client leaves, and might refuse the window manager
  # connecting in that moment.
  UMR_X_LOGS="$(mktemp -d)"
  local number=""
  Xvfb -displayfd 3 -screen 0 "${UMR_X_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    3>"$UMR_X_LOGS/display" >"$UMR_X_LOGS/xvfb.log" 2>&1 &
  UMR_XVFB_PID=$!
  for _ in $(seq 1 100); do
    number="$(head -n 1 "$UMR_X_LOGS/display")"
    [[ "$number" =~ ^[0-9]+$ ]] && break
    sleep 0.1
  done
  if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    x_failure="Xvfb named no display: $(tr '\n' ' ' <"$UMR_X_LOGS/xvfb.log")"
    return 1
  fi
  export DISPLAY=":$number"
  openbox --sm-disable >"$UMR_X_LOGS/openbox.log" 2>&1 &
  UMR_WM_PID=$!
  # Ready when our openbox, not some other one, says it manages the display.
  for _ in $(seq 1 100); do
    [ "$(xprop -root _OPENBOX_PID 2>/dev/null | awk '{print $3}')" = "$UMR_WM_PID" ] && return 0
    sleep 0.1
  done
  x_failure="openbox did not take $DISPLAY ($(xprop -root _OPENBOX_PID 2>&1), ours $UMR_WM_PID,"
  x_failure+=" $(kill -0 "$UMR_WM_PID" 2>/dev/null && echo alive || echo ended):"
  x_failure+=" $(tr '\n' ' ' <"$UMR_X_LOGS/openbox.log"))"
  x_failure+=" Xvfb $(kill -0 "$UMR_XVFB_PID" 2>/dev/null && echo alive || echo ended):"
  x_failure+=" $(tr '\n' ' ' <"$UMR_X_LOGS/xvfb.log")"
  return 1
}
