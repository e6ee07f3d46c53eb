#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run as root in a fresh Debian root by scripts/test_in_debian: installs
# what building and testing need from that release, makes the test build
# (warnings as errors), runs every test, then builds the Debian package from
# it and installs it as a user would.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

stage "packages of $(. /etc/os-release && echo "$PRETTY_NAME")"
ensure_packages "${UMR_BUILD_PACKAGES[@]}" "${UMR_TEST_PACKAGES[@]}"
# The scripts that stay on the first machine (the ARM64 cross build, the
# benchmarks) install these; this release must know every name as well.
as_root apt-get install --simulate -qq "${UMR_CROSS_PACKAGES[@]}" "${UMR_BENCH_PACKAGES[@]}" >/dev/null

stage "build and test suite"
build_and_run_suite

stage "the Debian package, built and installed"
# From the test build: the package holds what the suite has just tested.
build=$(preset_folder test)
rm -rf "$build/deb"
(cd "$build" && cpack -G DEB -B "$build/deb" >/dev/null)
deb=$(ls "$build"/deb/umrechnungsprogramm_*.deb)
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
dpkg-query -W -f='${Package} ${Version} ${Status}\n' umrechnungsprogramm | grep 'install ok installed'
test "$(/usr/bin/umrechnen 1 1)" = "39.3700787401575"
missing=$(ldd /usr/bin/umrechnungsprogramm | grep 'not found' || true)
if [ -n "$missing" ]; then
  echo "FAIL: the installed window program lacks libraries: $missing" >&2
  exit 1
fi
echo "installed: /usr/bin/umrechnungsprogramm, /usr/bin/umrechnen"
stage "done"
