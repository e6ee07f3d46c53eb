#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as assistive technology sees it: on a private X server with a
# window manager, inside a private D-Bus session with its own accessibility
# bus switched on as a screen reader switches it on, accessibility_test.py
# reads and drives the program over AT-SPI.
# Usage: accessibility.sh PROGRAM [HOMEPAGE]
set -euo pipefail
program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3  # the interpreter Debian's python3-pyatspi belongs to

for tool in Xvfb openbox xprop xdpyinfo dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && { launcher="$candidate"; break; }
done
[ -n "$launcher" ] || { echo "skipped: at-spi-bus-launcher (at-spi2-core) is not installed"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null ||
  { echo "skipped: $python cannot import pyatspi (python3-pyatspi)"; exit 77; }

# The accessibility bus belongs to a session: run again inside a private one
# and throw its scratch home away afterwards.
if [ -z "${UMR_A11Y_IN_SESSION:-}" ]; then
  scratch="$(mktemp -d)"
  status=0
  UMR_A11Y_IN_SESSION=1 "$here/../platform/with_private_session.sh" "$scratch/home" \
    "${BASH_SOURCE[0]}" "$@" || status=$?
  rm -rf "$scratch"
  exit "$status"
fi

source "$here/../../scripts/lib/xserver.sh"
start_x_server

program_pid=""
launcher_pid=""
trap 'if [ -n "$program_pid" ]; then kill -KILL $program_pid 2>/dev/null || true; fi
      if [ -n "$launcher_pid" ]; then kill $launcher_pid 2>/dev/null || true; fi
      kill $UMR_WM_PID $UMR_XVFB_PID 2>/dev/null || true' EXIT

session_has() {  # session_has NAME: the name is owned on the session bus (asking activates nothing)
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# Started by us rather than by activation, so that it ends with this script.
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
for _ in $(seq 1 100); do
  session_has org.a11y.Bus && break
  sleep 0.1
done
session_has org.a11y.Bus || { echo "FAIL the accessibility bus did not start"; exit 1; }
# What a screen reader does on start: programs starting later take it as the
# signal to expose their accessibility tree.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >/dev/null

unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
"$program" &
program_pid=$!

status=0
"$python" "$here/accessibility_test.py" --pid "$program_pid" --homepage "${2:-}" || status=$?

# The test ends the program with its Schließen button; an ordinary end is 0.
if [ "$status" -eq 0 ]; then
  for _ in $(seq 1 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "FAIL the program is still running after 'Schließen'"
    status=1
  else
    exit_code=0
    wait "$program_pid" || exit_code=$?
    program_pid=""
    if [ "$exit_code" -eq 0 ]; then
      echo "ok   the program ended with 0"
    else
      echo "FAIL the program ended with $exit_code"
      status=1
    fi
  fi
fi
exit "$status"
