#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# apt_lock_wait_test.sh SOURCE
# The scripts wait for the package manager when another process holds one
# of its locks, and say who holds it, where apt-get alone fails at once. A
# process of this test holds each lock in turn for a few seconds, as
# unattended-upgrades would; apt-get check, which takes dpkg's lock and
# changes nothing, stands in for the scripts' installs.
set -uo pipefail
source_dir="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
[ "$(id -u)" -eq 0 ] || { echo "skipped: holding the package manager's locks needs root"; exit 77; }
source "$source_dir/scripts/lib/common.sh"

hold_seconds=4
# hold_lock FILE: holds FILE's fcntl lock, as apt and dpkg take it, for
# hold_seconds; returns once it is held.
hold_lock() {
  python3 -c '
import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o640)
fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
print("held", flush=True)
time.sleep(float(sys.argv[2]))' "$1" "$hold_seconds" >"$scratch/held" &
  holder=$!
  for _ in $(seq 1 50); do grep -q held "$scratch/held" 2>/dev/null && return 0; sleep 0.1; done
  fail "the test could not take $1"
}
scratch=$(mktemp -d)
trap 'kill "${holder:-}" 2>/dev/null; rm -rf "$scratch"' EXIT

# The fixture: apt-get alone gives up at once.
hold_lock /var/lib/dpkg/lock-frontend
status=0
apt-get check >/dev/null 2>"$scratch/plain" || status=$?
expect "apt-get alone fails while the lock is held" "$status" 100
wait "$holder"

for lock in /var/lib/dpkg/lock-frontend /var/lib/apt/lists/lock; do
  hold_lock "$lock"
  started=$SECONDS status=0
  UMR_APT_LOCK_WAIT=60 apt_get check >"$scratch/out" 2>&1 || status=$?
  waited=$((SECONDS - started))
  expect "the scripts' apt_get succeeds once $lock is free" "$status" 0
  expect "it waited for the holder ($lock)" "$([ "$waited" -ge $((hold_seconds - 2)) ] && echo yes)" yes
  expect "it says that it waits and who holds the lock" \
    "$(grep -c "waiting for the package manager.*$lock, held by process $holder (python3)" "$scratch/out")" 1
  wait "$holder"
done

# A lock held for longer than the scripts may wait ends in an error that
# names the holder, not in a hang.
hold_seconds=8
hold_lock /var/lib/dpkg/lock-frontend
status=0
UMR_APT_LOCK_WAIT=2 apt_get check >"$scratch/out" 2>&1 || status=$?
expect "gives up after UMR_APT_LOCK_WAIT" "$status" 1
expect "and says why" "$(grep -c "stayed locked for 2 s: /var/lib/dpkg/lock-frontend, held by process $holder" "$scratch/out")" 1
kill "$holder" 2>/dev/null
finish_checks
