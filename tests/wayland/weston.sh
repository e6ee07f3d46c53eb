# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Wayland tests: a private weston compositor without a screen
# (headless backend, pixman renderer), optionally with XWayland, and the
# end of every test that uses one. weston has been seen to crash while a
# client was driven: each case gets a fresh compositor, and its death is a
# failure that shows its log.
# Needs XDG_RUNTIME_DIR (private, mode 700) and $scratch for its files.

# A flat desktop without a panel: a screenshot of the empty desktop is one
# colour, and anything a client shows differs from it.
UMR_DESKTOP_COLOUR="#204060"

# start_weston [--xwayland]: sets WAYLAND_DISPLAY, and DISPLAY with
# --xwayland; weston_pid and weston_log. Fails (with weston_failure) when
# the compositor does not come up within 10 s.
start_weston() {
  local socket="umr-weston-$$-${RANDOM}"
  weston_log="$scratch/weston-$socket.log"
  cat >"$scratch/weston.ini" <<INI
[core]
idle-time=0

[shell]
panel-position=none
background-image=
background-color=0xff${UMR_DESKTOP_COLOUR#\#}
locking=false
INI
  # XWayland puts its socket where every X server does; X servers create
  # that folder world-writable and sticky when it is missing.
  [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || true
  # --debug allows weston-screenshooter.
  weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1024 \
    --height=768 --idle-time=0 --config="$scratch/weston.ini" --debug "$@" >"$weston_log" 2>&1 &
  weston_pid=$!
  unset DISPLAY
  export WAYLAND_DISPLAY="$socket"
  local number=""
  for _ in $(seq 1 100); do
    if ! kill -0 "$weston_pid" 2>/dev/null; then
      weston_failure="weston ended at start"
      return 1
    fi
    if [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
      if [ "${1:-}" != --xwayland ]; then
        weston_failure=""
        return 0
      fi
      number="$(sed -n 's/.*xserver listening on display :\([0-9][0-9]*\).*/\1/p' "$weston_log")"
      if [ -n "$number" ]; then
        export DISPLAY=":$number"
        weston_failure=""
        return 0
      fi
    fi
    sleep 0.1
  done
  weston_failure="weston did not offer its socket${1:+ and X server} within 10 s"
  return 1
}

# open_weston [--xwayland]: start_weston, stopped when the script ends; a
# compositor that does not come up ends the script as a failure.
open_weston() {
  at_exit stop_weston
  if ! start_weston "$@"; then
    echo "FAIL weston${1:+ with XWayland} starts: $weston_failure"
    show_weston_log
    exit 1
  fi
}

stop_weston() {
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
  [ -n "${weston_pid:-}" ] && wait "$weston_pid" 2>/dev/null || true
  weston_pid=""
}

weston_alive() { kill -0 "$weston_pid" 2>/dev/null; }

show_weston_log() {
  echo "---- weston's log ($weston_log) ----"
  cat "$weston_log"
  echo "----"
}

# fail_with_weston_log MESSAGE: one FAIL line, weston's log when it died.
fail_with_weston_log() {
  fail "$1"
  if ! weston_alive; then
    echo "     weston has died:"
    show_weston_log
  fi
}

# window_on_screen PID SHOTS: waits (up to 20 s, while PID runs) until the
# screen differs from the empty desktop in at least a 458 x 414 client
# area; prints the count of differing pixels, fails when it stays smaller.
# Leaves that picture in SHOTS for later comparisons (screen_change.sh).
window_on_screen() {
  local shown=0
  for _ in $(seq 1 40); do
    kill -0 "$1" 2>/dev/null || break
    shown="$("$(dirname "${BASH_SOURCE[0]}")/screen_change.sh" "$2" "$UMR_DESKTOP_COLOUR" || echo 0)"
    [ "$shown" -ge $((458 * 414)) ] && break
    sleep 0.5
  done
  echo "$shown"
  [ "$shown" -ge $((458 * 414)) ]
}

# The end of every case: weston must have lived through it; on any failure
# its log follows (XWayland's crashes are reported there too).
finish_case() {
  weston_alive || fail "weston has died during the case"
  [ "$failures" -eq 0 ] || show_weston_log
  finish_checks
}
