#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run as root in a fresh Debian root by scripts/test_in_debian: installs
# what building and testing need from that release, makes the test build
# (warnings as errors) and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

stage "packages of $(. /etc/os-release && echo "$PRETTY_NAME")"
ensure_packages git
git config --global --add safe.directory "$UMR_ROOT"
ensure_build_depends
ensure_packages "${UMR_TEST_PACKAGES[@]}"
# The scripts that stay on the first machine (the ARM64 cross build, the
# benchmarks) install these; this release must know every name as well.
apt_get install --simulate -qq "${UMR_CROSS_PACKAGES[@]}" "${UMR_BENCH_PACKAGES[@]}" >/dev/null

stage "build and test suite"
build_and_run_suite
stage "done"
