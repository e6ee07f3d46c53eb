# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the Wayland tests: the accessibility bus of a private D-Bus
# session, switched on as a screen reader switches it on. Driving over
# AT-SPI needs no input device, which weston's headless backend lacks
# (XWayland has crashed on XTEST input there).

python=/usr/bin/python3  # the interpreter Debian's python3-pyatspi belongs to

require_accessibility_tools() {  # skips (77) without them
  launcher=""
  local candidate
  for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && { launcher="$candidate"; break; }
  done
  [ -n "$launcher" ] || { echo "skipped: at-spi-bus-launcher (at-spi2-core) is not installed"; exit 77; }
  "$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "skipped: $python cannot import pyatspi (python3-pyatspi)"; exit 77; }
  command -v dbus-send >/dev/null || { echo "skipped: dbus-send is not installed"; exit 77; }
}

session_has() {  # session_has NAME: the name is owned on the session bus
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# Sets launcher_pid; programs started afterwards expose their objects.
start_accessibility_bus() {
  "$launcher" --launch-immediately >/dev/null 2>&1 &
  launcher_pid=$!
  for _ in $(seq 1 100); do
    session_has org.a11y.Bus && break
    sleep 0.1
  done
  session_has org.a11y.Bus || return 1
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
}
