#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as assistive technology sees it: on a private X server with a
# window manager, inside a private D-Bus session with its own accessibility
# bus switched on as a screen reader switches it on, accessibility_test.py
# reads and drives the program over AT-SPI.
# Usage: accessibility.sh PROGRAM [HOMEPAGE]
source "$(dirname "${BASH_SOURCE[0]}")/../lib/display_test.sh" "$@"
source "$tests/lib/x_session.sh"
require_tools dbus-run-session
source "$tests/lib/accessibility_bus.sh"
require_accessibility_tools
# The accessibility bus belongs to a session.
run_in_private_session "$@"

open_x_session
open_accessibility_bus

unset QT_QPA_PLATFORM
"$program" &
program_pid=$!

status=0
"$python" "$here/accessibility_test.py" --pid "$program_pid" --homepage "${2:-}" || status=$?

# The test ends the program with its Schließen button; an ordinary end is 0.
if [ "$status" -eq 0 ]; then
  await_program_end 50
  expect "the program's exit status after 'Schließen'" "$end_status" 0
  [ "$failures" -eq 0 ] || status=1
fi
exit "$status"
