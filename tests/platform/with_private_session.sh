#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# with_private_session.sh SCRATCH COMMAND...: runs COMMAND inside a private
# D-Bus session whose dconf keeps its settings under SCRATCH, so that the
# settings daemon and the program under test agree on one place and the
# user's own settings and screen are never touched. Without
# dbus-run-session (Debian package dbus) it exits with 77, which the tests
# count as skipped.
set -euo pipefail
if ! command -v dbus-run-session >/dev/null; then
  echo "skipped: dbus-run-session not found (package dbus)" >&2
  exit 77
fi
scratch="$1"
shift
rm -rf "$scratch"
mkdir -p "$scratch/config" "$scratch/cache" "$scratch/run"
chmod 700 "$scratch/run"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/run" GSETTINGS_BACKEND=dconf
unset DBUS_SESSION_BUS_ADDRESS
# The caller's display servers are out of reach as well: a test starts its
# own. A service started before them would take the caller's: with the
# caller's DISPLAY set (even one whose server is gone), the accessibility
# registry of a bus opened before the test's X server left the bus
# without answering, in every test that opened it so.
unset DISPLAY WAYLAND_DISPLAY
exec dbus-run-session -- "$@"
