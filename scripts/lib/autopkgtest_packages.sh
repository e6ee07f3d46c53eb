#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# autopkgtest_packages.sh PACKAGES
# Run as root by scripts/package_in_debian in a fresh minimal root: the
# package's own tests (debian/tests) against the packages in PACKAGES (the
# .dsc and the binary packages), installed with what the tests declare
# they need and nothing of the build. autopkgtest's null runner installs
# them into this root itself, which is new for this run and thrown away
# after it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
packages=$1

stage "autopkgtest"
apt_get update -qq
# dpkg-dev: autopkgtest unpacks the .dsc with dpkg-source.
apt_get install -y -qq --no-install-recommends autopkgtest dpkg-dev >/dev/null
debs=()
for deb in "$packages"/*.deb; do
  case "$deb" in *-dbgsym_*) ;; *) debs+=("$deb") ;; esac
done
status=0
autopkgtest --output-dir "$packages/autopkgtest" --summary-file "$packages/autopkgtest-summary" \
  "$packages"/*.dsc "${debs[@]}" -- null >"$packages/autopkgtest.log" 2>&1 || status=$?
echo "autopkgtest $(dpkg-query -W -f='${Version}' autopkgtest), exit status $status:"
sed 's/^/    /' "$packages/autopkgtest-summary" 2>/dev/null || true
if ((status != 0)); then
  tail -n 80 "$packages/autopkgtest.log"
  echo "FAIL the package's tests did not all pass" >&2
  exit 1
fi
# The suite that may follow in this root tests the build tree, not these.
apt_get purge -y -qq umrechnen umrechnungsprogramm >/dev/null
