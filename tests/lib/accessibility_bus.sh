# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after display_test.sh by the tests that read or drive the
# program over AT-SPI, as assistive technology does: the accessibility bus
# of a private D-Bus session, switched on as a screen reader switches it
# on. Driving over AT-SPI also needs no input device, which weston's
# headless backend lacks (XWayland has crashed on XTEST input there).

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
  require_tools dbus-send
}

session_has() {  # session_has NAME: the name is owned on the session bus
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# Programs started afterwards expose their objects. Started by us rather
# than by activation, so that the bus ends with the script; a bus that does
# not come up ends the script as a failure.
open_accessibility_bus() {
  "$launcher" --launch-immediately >/dev/null 2>&1 &
  launcher_pid=$!
  at_exit 'kill $launcher_pid 2>/dev/null'
  wait_until 100 session_has org.a11y.Bus || { echo "FAIL the accessibility bus did not start"; exit 1; }
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
}
